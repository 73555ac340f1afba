#pragma once
// The profile's "UserDevice" table: one record holding the device id that ends every integrity
// digest of the other tables. It has no digest rows of its own and is loaded first. The id is
// taken from the device when the record is made and then read from the file, so a profile
// copied to another device still verifies. Never log it.

#include <memory>
#include <optional>
#include <string>

#include "storage/WriteableDBTable2.h"

class UserDeviceRecord : public WriteableDBRecord {
 public:
  using WriteableDBRecord::WriteableDBRecord;

  std::optional<std::string> deviceId;  // the device's unique identifier when the record was made

  static void Describe(DBCatalogue<UserDeviceRecord>& c) {
    c(&UserDeviceRecord::deviceId, DBFieldAttribute("deviceId", false));
  }
};

class UserDeviceTable : public WriteableDBTable2 {
 public:
  static constexpr const char* TABLE_NAME = "UserDevice";
  explicit UserDeviceTable(std::shared_ptr<SQLiteDB2> database)
      : WriteableDBTable2(std::move(database), TABLE_NAME, DBRecordType::Of<UserDeviceRecord>(), false) {}

  /// The cached record; else record 1, or the lowest id when 1 is gone; only in an empty table a
  /// new record with the device's id, saved at once.
  UserDeviceRecord& Current();
  /// Refills an empty or missing device id from the device.
  void OnLoadDataFromDiskComplete(bool reinit) override;

 private:
  std::shared_ptr<UserDeviceRecord> _current;
};
