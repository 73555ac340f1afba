#pragma once
// The profile's "UserHelpLevel" table: one record per level on which help was bought,
// id = level number, counting the hints opened there.

#include <memory>

#include "storage/WriteableDBTable2.h"

class UserHelpLevelRecord : public WriteableDBRecord {
 public:
  using WriteableDBRecord::WriteableDBRecord;

  SafeInt count;  // hints opened on the level

  static void Describe(DBCatalogue<UserHelpLevelRecord>& c) {
    c(&UserHelpLevelRecord::count, DBFieldAttribute("count", true));
  }
};

class UserHelpLevelTable : public WriteableDBTable2 {
 public:
  static constexpr const char* TABLE_NAME = "UserHelpLevel";
  explicit UserHelpLevelTable(std::shared_ptr<SQLiteDB2> database)
      : WriteableDBTable2(std::move(database), TABLE_NAME, DBRecordType::Of<UserHelpLevelRecord>(), true) {}

  /// One more hint on the level (its record made when missing), saved (TrySave).
  void AddHelp(int levelNumber);
  /// The level's hint count; 0 without a record.
  int GetHelp(int levelNumber) const;
};
