#pragma once
// The profile's "User" table: the single player record (settings, progress counters, keys,
// rate-us and daily-reward state). Protected fields carry digest rows; one edited outside the
// game reads as its rollback text (a tampered isMusic as true, a tampered hintCount as 0).
// Callers that change fields directly save the record themselves, during play with
// WriteableDBRecord::TrySave. The play-time operations of the profile tables (AddKey, RemoveKey,
// SetCompleteLevel, AddHelp) save that way too: a failed save is logged, the change stays in
// memory and goes on (events, results, later steps), and the next save writes it again.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "storage/WriteableDBTable2.h"

class UserRecord : public WriteableDBRecord {
 public:
  using WriteableDBRecord::WriteableDBRecord;

  bool firstInitDone = false;              // first-run values applied
  std::optional<std::string> firstInitVersion;  // app version of the first run
  DateTime tableCreateTime;                // local time the record was made
  bool isLocalBan = false;                 // stored as "flag1": set after an integrity failure
  bool isServerBan = false;                // stored as "flag2"
  SafeInt hintCount;
  bool isMusic = false;
  bool isSound = false;
  bool isVibration = false;
  std::optional<std::string> language;     // the chosen language's name
  bool isTutorialComplete = false;
  bool isShowRateDialog = false;
  DateTime showRateUsDateTime;             // day the rate-us offer was last shown
  bool isRateGame = false;
  SafeInt levelCompleteCount;              // progress through the play order
  SafeInt lastLoadedLevel;                 // level position to load at start, from 1
  SafeInt keyCount;
  SafeInt dailyRewardIndex;
  DateTime lastDailyShowTime;
  SafeInt applicationQuitOnLevel;

  static void Describe(DBCatalogue<UserRecord>& c);
};

class UserTable : public WriteableDBTable2 {
 public:
  static constexpr const char* TABLE_NAME = "User";
  explicit UserTable(std::shared_ptr<SQLiteDB2> database)
      : WriteableDBTable2(std::move(database), TABLE_NAME, DBRecordType::Of<UserRecord>(), true) {}

  /// The cached record; else record 1, or the lowest id when 1 is gone; only in an empty table a
  /// new record (made now, not banned), saved at once.
  UserRecord& Current();
  /// Nothing for count <= 0; else adds, saves and raises onChangeKeyCount.
  void AddKey(int count);
  /// False, changing nothing, for count <= 0 or too few keys; else takes them, saves, raises
  /// onChangeKeyCount and returns true.
  bool RemoveKey(int count);

  /// The first-run values, once per profile.
  void OnLoadDataFromDiskComplete(bool reinit) override;
  /// Also forgets the cached current record.
  void DeleteAll() override;

  Event<> onChangeKeyCount;

 private:
  std::shared_ptr<UserRecord> _currentUser;
};
