#include "storage/UserCompleteLevelTable.h"

#include <cassert>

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
  if (index >= user.levelCompleteCount.GetValue()) {
    user.levelCompleteCount.SetValue(user.levelCompleteCount.GetValue() + 1);
    user.TrySave();
    if (onLevelCompleteCount) onLevelCompleteCount(user.levelCompleteCount.GetValue());
  }

  record->error = error;
  record->time = time;
  record->TrySave();
}
