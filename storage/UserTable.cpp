/*
 * Maps the player record to its stored fields and applies the changes made to it in play. The
 * operations on the player reach the record through Current, which finds or makes it once and then
 * keeps it in _currentUser. Key changes update the counter, save and then raise the event, so
 * listeners see the new count.
 */
#include "storage/UserTable.h"

#include "foundation/GameSettings.h"
#include "platform/Platform.h"

void UserRecord::Describe(DBCatalogue<UserRecord>& c) {
  using R = UserRecord;
  // An edited value falls back to "True", so the first-run keys and hints are not handed out
  // again.
  c(&R::firstInitDone, DBFieldAttribute("firstInitDone", 0, true, "True", true));
  c(&R::firstInitVersion, DBFieldAttribute("firstInitVersion", 0, true, "", true));
  c(&R::tableCreateTime, DBFieldAttribute("tableCreateTime", true));
  // An edited flag likewise reads as true, that is, banned.
  c(&R::isLocalBan, DBFieldAttribute("flag1", 0, true, "True", true));
  c(&R::isServerBan, DBFieldAttribute("flag2", 0, true, "True", true));
  c(&R::hintCount, DBFieldAttribute("hintCount", 0, true, "0", true));
  c(&R::isMusic, DBFieldAttribute("isMusic", 0, true, "True", true));
  c(&R::isSound, DBFieldAttribute("isSound", 0, true, "True", true));
  c(&R::isVibration, DBFieldAttribute("isVibration", 0, true, "True", true));
  c(&R::language, DBFieldAttribute("language", true));
  c(&R::isTutorialComplete, DBFieldAttribute("isTutorialComplete", 0, true, "True", true));
  c(&R::isShowRateDialog, DBFieldAttribute("isShowRateDialog", true));
  c(&R::showRateUsDateTime, DBFieldAttribute("showRateUsDateTime", true));
  c(&R::isRateGame, DBFieldAttribute("isRateGame", true));
  c(&R::levelCompleteCount, DBFieldAttribute("levelCompleteCount", true));
  c(&R::lastLoadedLevel, DBFieldAttribute("lastLoadedLevel", true));
  c(&R::keyCount, DBFieldAttribute("keyCount", true));
  c(&R::dailyRewardIndex, DBFieldAttribute("dailyRewardIndex", true));
  c(&R::lastDailyShowTime, DBFieldAttribute("lastDailyShowTime", true));
  c(&R::applicationQuitOnLevel, DBFieldAttribute("applicationQuitOnLevel", true));
}

UserRecord& UserTable::Current() {
  if (!_currentUser) {
    _currentUser = RecordOrNew<UserRecord>(1, [](UserRecord& made) {
      made.tableCreateTime = DateTime::Now();
      made.isLocalBan = false;
    });
  }
  return *_currentUser;
}

void UserTable::AddKey(int count) {
  if (count <= 0) return;
  UserRecord& user = Current();
  user.keyCount.SetValue(user.keyCount.GetValue() + count);
  user.TrySave();
  onChangeKeyCount.Invoke();
}

bool UserTable::RemoveKey(int count) {
  UserRecord& user = Current();
  // Spending the exact balance is allowed: with 3 keys, taking 3 leaves 0, while taking 4 is
  // refused.
  if (count <= 0 || user.keyCount.GetValue() < count) return false;
  user.keyCount.SetValue(user.keyCount.GetValue() - count);
  user.TrySave();
  onChangeKeyCount.Invoke();
  return true;
}

void UserTable::OnLoadDataFromDiskComplete(bool reinit) {
  UserRecord& user = Current();
  // Later loads stop here; going on would overwrite the player's keys, hints and settings with the
  // starting values.
  if (user.firstInitDone) return;
  // Without the settings asset (already reported by its loader) the asset's defaults serve.
  static const GameSettings defaults;
  const GameSettings* settings = GameSettings::Instance();
  if (!settings) settings = &defaults;
  DeviceInfoService& device = Platform::Device();
  user.firstInitDone = true;
  user.firstInitVersion = device.AppVersion();
  user.hintCount.SetValue(settings->startHintCount);
  user.isSound = true;
  user.isVibration = true;
  user.isMusic = true;
  user.language = device.SystemLanguage();
  user.keyCount.SetValue(settings->keyCountOnStart);
  user.lastLoadedLevel.SetValue(1);
  // Saved once at the end, so that firstInitDone goes to the file along with the values it vouches
  // for.
  user.Save();
}

void UserTable::DeleteAll() {
  WriteableDBTable2::DeleteAll();
  // The cached pointer would otherwise keep the deleted record in use; once it is dropped, the
  // next Current goes through RecordOrNew again.
  _currentUser.reset();
}
