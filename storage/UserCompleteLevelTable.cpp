#include "storage/UserCompleteLevelTable.h"

#include <cassert>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Debug.h"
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
  // The count and the record go to the file in one transaction: a run killed between two
  // separate writes would leave the count ahead of the records. Each save is contained as
  // TrySave contains it, and one that fails takes the other out of the file with it.
  bool saved = true;
  try {
    std::optional<TransactionScope> transaction;
    if (_database && _database->IsOpen()) transaction.emplace(*_database);
    if (counted) saved = user.TrySave();
    saved = record->TrySave() && saved;
    if (transaction) transaction->Commit();
  } catch (const SQLiteError& e) {
    // The transaction itself failed (its COMMIT, or the rollback of a save logged above).
    if (saved) Debug::LogError(fmt::format("Profile save of {} record {} failed: {}", TableName(), levelNumber, e.what()));
  }
  if (counted && onLevelCompleteCount) onLevelCompleteCount(count + 1);
}
