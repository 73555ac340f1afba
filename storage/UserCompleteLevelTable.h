#pragma once
// The profile's "UserCompleteLevel" table: one record per completed level, id = level number,
// with the play time of the latest completion and an error text ("" for a win,
// "need_accelerometer" for a level skipped for a missing sensor). Count() is the number of
// levels completed.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "storage/WriteableDBTable2.h"

class UserCompleteLevelRecord : public WriteableDBRecord {
 public:
  using WriteableDBRecord::WriteableDBRecord;

  float time = 0;                     // seconds of play of the latest completion
  std::optional<std::string> error;

  static void Describe(DBCatalogue<UserCompleteLevelRecord>& c) {
    c(&UserCompleteLevelRecord::time, DBFieldAttribute("time", true));
    c(&UserCompleteLevelRecord::error, DBFieldAttribute("error", true));
  }
};

class UserCompleteLevelTable : public WriteableDBTable2 {
 public:
  static constexpr const char* TABLE_NAME = "UserCompleteLevel";
  explicit UserCompleteLevelTable(std::shared_ptr<SQLiteDB2> database)
      : WriteableDBTable2(std::move(database), TABLE_NAME, DBRecordType::Of<UserCompleteLevelRecord>(), true) {}

  /// Records the level (overwriting an earlier completion's time and error). When the level's
  /// place in the play order is at or past the player's completed count, the count rises by one,
  /// the player record is saved and the new count is reported (onLevelCompleteCount). Both
  /// saves go in one transaction, with TrySave: a failed save is logged, leaves neither in the
  /// file, and the rest still happens.
  void SetCompleteLevel(int levelNumber, float time, const std::string& error);

  /// Where the completed count goes when it rises: AnalyticsService::LevelCompleteCount. The
  /// analytics layer sets it at start-up; unset, nothing is reported. (A hook rather than a
  /// call, so that the profile builds and tests without the analytics service.)
  static inline std::function<void(int totalLevelComplete)> onLevelCompleteCount;
};
