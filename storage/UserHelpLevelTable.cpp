/*
 * Counts hints per level; only AddHelp creates a record, so asking for the count of an untouched
 * level leaves the table unchanged.
 */
#include "storage/UserHelpLevelTable.h"

void UserHelpLevelTable::AddHelp(int levelNumber) {
  auto* record = GetObjectById<UserHelpLevelRecord>(levelNumber);
  if (!record) record = &MakeNewObject<UserHelpLevelRecord>(levelNumber);
  record->count.SetValue(record->count.GetValue() + 1);
  record->TrySave();
}

int UserHelpLevelTable::GetHelp(int levelNumber) const {
  auto* record = GetObjectById<UserHelpLevelRecord>(levelNumber);
  return record ? record->count.GetValue() : 0;
}
