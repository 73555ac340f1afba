#include "storage/UserCompleteLevelTable.h"

#include <cassert>
#include <optional>

#include "foundation/GameSettings.h"
#include "storage/UserDBManager.h"
#include "storage/UserTable.h"

void UserCompleteLevelTable::SetCompleteLevel(int levelNumber, float time, const std::string& error) {
  auto* record = GetObjectById<UserCompleteLevelRecord>(levelNumber);
  if (!record) record = &MakeNewObject<UserCompleteLevelRecord>(levelNumber);

  const GameSettings* settings = GameSettings::Instance();
  int index = settings ? settings->GetIndexByLevelNumber(levelNumber) : -1;
  assert(UserDBManager::user && "levels are recorded only once the profile has loaded");
  UserRecord& user = UserDBManager::user->Current();
  const int count = user.levelCompleteCount.GetValue();
  const bool counted = index >= count;
  if (counted) user.levelCompleteCount.SetValue(count + 1);
  record->error = error;
  record->time = time;
  // The count and the record go to the file in one transaction: a run killed between the two
  // writes would leave the count ahead of the records. (Closed, the saves do nothing.)
  try {
    std::optional<TransactionScope> transaction;
    if (_database && _database->IsOpen()) transaction.emplace(*_database);
    if (counted) user.Save();
    record->Save();
    if (transaction) transaction->Commit();
  } catch (...) {
    if (counted) user.levelCompleteCount.SetValue(count);  // as the file has it
    throw;
  }
  if (counted && onLevelCompleteCount) onLevelCompleteCount(count + 1);
}
