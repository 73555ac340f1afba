// The profile JSON import on any document, into a fresh in-memory profile each time, followed by
// what the game does next: read the player record and export the tables. An import may refuse a
// document by raising; it may not crash, overflow or leave the tables unusable.

#include <nlohmann/json.hpp>

#include "platform/Platform.h"
#include "storage/UserDBManager.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SetUpProcess();
  Platform::InstallRecorders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto document = nlohmann::ordered_json::parse(fuzz::Text(data, size), nullptr, false);
  if (document.is_discarded()) return 0;
  UserDBManager::Reset();
  auto database = std::make_shared<SQLiteDB2>();
  database->Open(":memory:", true);
  UserDBManager::database = database;
  UserDBManager::userDevice = WriteableDBTable2::Create<UserDeviceTable>(database);
  UserDBManager::user = WriteableDBTable2::Create<UserTable>(database);
  UserDBManager::userCompleteLevel = WriteableDBTable2::Create<UserCompleteLevelTable>(database);
  UserDBManager::userHelpLevel = WriteableDBTable2::Create<UserHelpLevelTable>(database);
  try {
    UserDBManager::ImportFromJSON(document);
    UserDBManager::user->Current();
    UserDBManager::ExportToJSON();
  } catch (const std::exception&) {
    // A refused document.
  }
  UserDBManager::Reset();
  return 0;
}
