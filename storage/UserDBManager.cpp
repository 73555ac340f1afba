#include "storage/UserDBManager.h"

#include <cassert>
#include <optional>
#include <utility>

#include "engine/core/Debug.h"
#include "platform/DataFolder.h"
#include "storage/TransactionScope.h"
#include "storage/UserCompleteLevelTable.h"
#include "storage/UserDeviceTable.h"
#include "storage/UserHelpLevelTable.h"
#include "storage/UserTable.h"

void UserDBManager::Init(Behaviour* host) {
  assert(host);
  if (_wasInit) return;
  _wasInit = true;
  initScript = host;
  host->StartRoutine(InitWithDelay());
}

Routine UserDBManager::InitWithDelay() {
  database = std::make_shared<SQLiteDB2>();
  try {
    database->Open((DataFolder::Path() / UserDBFilename).string(), true);
  } catch (const SQLiteError&) {
    Debug::LogError("Error open user DB");
    co_return;
  }
  _wasOpened = true;
  _loadingTableCount = 0;
  _loadingTableTotalCount = 4;
  loadingProgress = 0;

  userDevice = WriteableDBTable2::Create<UserDeviceTable>(database);
  OnTableLoaded(*userDevice);
  co_await NextFrame{};
  user = WriteableDBTable2::Create<UserTable>(database);
  OnTableLoaded(*user);
  co_await NextFrame{};
  userCompleteLevel = WriteableDBTable2::Create<UserCompleteLevelTable>(database);
  OnTableLoaded(*userCompleteLevel);
  co_await NextFrame{};
  userHelpLevel = WriteableDBTable2::Create<UserHelpLevelTable>(database);
  OnTableLoaded(*userHelpLevel);
  co_await NextFrame{};

  if (_loadingTableTotalCount != static_cast<int>(initedTables.size()))
    Debug::LogError("Error table count after load");
  // A copy: the list is the tables', and a table that goes away leaves it.
  std::vector<WriteableDBTable2*> tables = initedTables;
  for (WriteableDBTable2* table : tables) {
    table->OnLoadComplete();
    co_await NextFrame{};
  }
  _wasInited = true;
  if (_isCheckChangeData) {
    UserRecord& current = user->Current();
    if (!current.isLocalBan) {
      current.isLocalBan = true;
      current.Save();
    }
  }
}

void UserDBManager::OnTableLoaded(WriteableDBTable2& table) {
  _loadingTableCount += 1;
  loadingProgress = static_cast<float>(_loadingTableCount) / static_cast<float>(_loadingTableTotalCount);
  if (table.WasAbuseChange()) _isCheckChangeData = true;
}

void UserDBManager::Shutdown() {
  if (!database || !_wasOpened) return;
  _wasOpened = false;
  database->Close();
  database.reset();
}

nlohmann::ordered_json UserDBManager::ExportToJSON() {
  auto document = nlohmann::ordered_json::object();
  for (WriteableDBTable2* table : initedTables) document[table->TableName()] = table->ExportToJSON();
  return document;
}

bool UserDBManager::ImportFromJSON(const nlohmann::ordered_json& allTableNode) {
  // The whole document is checked before any table changes.
  if (!allTableNode.is_object()) {
    Debug::LogError("Profile import refused: expected an object with one member per table");
    return false;
  }
  std::vector<std::pair<WriteableDBTable2*, const nlohmann::ordered_json*>> imports;
  for (WriteableDBTable2* table : initedTables) {
    if (table->TableName() == UserDeviceTable::TABLE_NAME) continue;
    auto member = allTableNode.find(table->TableName());
    if (member == allTableNode.end()) continue;
    if (auto problem = table->CheckImport(*member)) {
      Debug::LogError("Profile import refused: " + *problem);
      return false;
    }
    imports.emplace_back(table, &*member);
  }

  // Then every table in one transaction; a statement that fails leaves all of them as they were.
  std::vector<WriteableDBTable2::Contents> before;
  for (auto& [table, node] : imports) before.push_back(table->TakeContents());
  try {
    std::optional<TransactionScope> transaction;
    if (database && database->IsOpen()) transaction.emplace(*database);
    for (auto& [table, node] : imports) table->ReplaceWith(*node);
    if (transaction) transaction->Commit();
  } catch (...) {
    for (size_t i = 0; i < imports.size(); ++i) imports[i].first->RestoreContents(std::move(before[i]));
    throw;
  }
  return true;
}

void UserDBManager::Reset() {
  Shutdown();
  database.reset();
  userHelpLevel.reset();
  userCompleteLevel.reset();
  user.reset();
  userDevice.reset();
  initedTables.clear();
  initScript = nullptr;
  _loadingTableCount = 0;
  _loadingTableTotalCount = 0;
  loadingProgress = 0;
  _wasInit = false;
  _wasInited = false;
  _wasOpened = false;
  _isCheckChangeData = false;
}
