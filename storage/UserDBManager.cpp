/*
 * Loads the player profile in a routine spread over frames, and later exports, imports and closes
 * it. Init starts InitWithDelay, which opens and checks the file, loads the tables one after
 * another through LoadTable, and then lets each finish in OnLoadComplete. The tables share one
 * connection and are listed in initedTables, which the load check, export and import all use. A
 * failure while opening or loading ends the routine with _loadFailed set and _wasInited still
 * false.
 */
#include "storage/UserDBManager.h"

#include <fmt/format.h>

#include <cassert>
#include <optional>
#include <utility>

#include "engine/core/Debug.h"
#include "platform/DataFolder.h"
#include "storage/SQLiteQuery2.h"
#include "storage/SQLiteDB2.h"
#include "storage/UserCompleteLevelTable.h"
#include "storage/UserDeviceTable.h"
#include "storage/UserHelpLevelTable.h"
#include "storage/UserTable.h"

// _wasInit stays set even when the load fails, so another attempt in the same run needs Reset
// first.
void UserDBManager::Init(Behaviour* host) {
  assert(host);
  if (_wasInit) return;
  _wasInit = true;
  initScript = host;
  host->StartRoutine(InitWithDelay());
}

namespace {
// Reads every page once, so that a damaged file (truncated, overwritten) is found before the
// tables are loaded and anything is written to it.
void CheckReadable(SQLiteDB2& db) {
  // quick_check answers with a single row reading "ok" for a sound file and with problem
  // descriptions otherwise, so the first row is enough to decide.
  auto query = db.Query("PRAGMA quick_check;");
  std::string verdict = query->Step() ? query->GetString("quick_check") : "no answer";
  query->Release();
  if (verdict != "ok") throw SQLiteError("DB: damaged: " + verdict);
}
}  // namespace

std::filesystem::path UserDBManager::FilePath() { return DataFolder::Path() / UserDBFilename; }

// A false result means FailLoad has already dropped the tables and closed the file, so the routine
// only has to stop.
template <class T>
bool UserDBManager::LoadTable(std::unique_ptr<T>& table) {
  try {
    table = WriteableDBTable2::Create<T>(database);
  } catch (const std::exception& e) {
    Debug::LogError(fmt::format("Error load user DB table {}: {}", T::TABLE_NAME, e.what()));
    FailLoad();
    return false;
  }
  OnTableLoaded(*table);
  return true;
}

void UserDBManager::FailLoad() {
  // Nothing may read or write a half-loaded profile: the file stays as it was found.
  _loadFailed = true;
  userHelpLevel.reset();
  userCompleteLevel.reset();
  user.reset();
  userDevice.reset();
  Shutdown();
}

Routine UserDBManager::InitWithDelay() {
  const std::filesystem::path file = FilePath();
  std::error_code error;
  // Taken before anything is written, after which the size no longer tells. The error_code
  // overloads make a missing file give false instead of an exception.
  const bool emptyFile = std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) == 0;
  database = std::make_shared<SQLiteDB2>();
  try {
    database->Open(file.string(), true);
    CheckReadable(*database);
    database->UseWriteAheadLog();  // where it cannot, the file keeps its rollback journal
  } catch (const SQLiteError& e) {
    Debug::LogError("Error open user DB");
    Debug::LogWarning(fmt::format("{}: {}", file.string(), e.what()));
    // Closed directly because _wasOpened is still false and Shutdown would return early.
    database->Close();
    _loadFailed = true;
    co_return;
  }
  if (emptyFile) Debug::LogWarning(fmt::format("{} was empty: a new profile is made in its place", file.string()));
  _wasOpened = true;
  _loadingTableCount = 0;
  // Must equal the number of LoadTable calls below: it divides the progress and is compared with
  // the size of initedTables at the end.
  _loadingTableTotalCount = 4;
  loadingProgress = 0;

  if (!LoadTable(userDevice)) co_return;
  co_await NextFrame{};
  if (!LoadTable(user)) co_return;
  co_await NextFrame{};
  if (!LoadTable(userCompleteLevel)) co_return;
  co_await NextFrame{};
  if (!LoadTable(userHelpLevel)) co_return;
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
  // Waits for all tables, since one loaded after the player record can still raise the flag.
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
  // With 4 tables the second one gives 2 / 4 = 0.5; the casts keep integer division from yielding
  // 0.
  loadingProgress = static_cast<float>(_loadingTableCount) / static_cast<float>(_loadingTableTotalCount);
  if (table.WasAbuseChange()) _isCheckChangeData = true;
}

void UserDBManager::Shutdown() {
  if (!database || !_wasOpened) return;
  _wasOpened = false;
  // Tables hold their own shared_ptr to the connection, so dropping this one alone would not close
  // the file.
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
    // Declared inside the try so that unwinding ends the transaction before the handler puts the
    // memory contents back.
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
  // After a failed open Shutdown returns early and leaves the closed connection object here, so it
  // is dropped separately.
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
  _loadFailed = false;
}
