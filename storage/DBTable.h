#pragma once
// The base of the profile tables: every record of one record class in memory, indexed by id, and
// the value texts that mirror them in the file.
//
// Value texts (the `value` column), culture-invariant:
//   bool "True" / "False" (read in any letter case); int, long and their masked kinds as decimal
//   integers; float and SafeFloat in general form with 7 significant digits; double with 15;
//   date-time as the seconds since 0001-01-01 00:00:00 (not the 1970 epoch) in the double form,
//   read back to the millisecond, with no time-zone conversion; strings as they are.
//
// Construction does not load: C++ does not dispatch virtual calls from a base constructor, so
// the loading happens in Init, which WriteableDBTable2::Create calls right after construction.

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "storage/DBRecord.h"
#include "storage/SHA1Hasher.h"
#include "storage/SQLiteDB2.h"

/// A value text that does not convert to its field's type.
class DBConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DBTable {
 public:
  /// 3000-12-31 00:00:00, the value behind the rollback text "MaxDateTime".
  static const DateTime MaxFutureDateTime;

  DBTable(std::shared_ptr<SQLiteDB2> database, std::string tableName, const DBRecordType& rowType,
          bool loadFromDisk, bool useTableHash);
  virtual ~DBTable() = default;
  DBTable(const DBTable&) = delete;
  DBTable& operator=(const DBTable&) = delete;

  /// What the construction does after building the catalogue: LoadDataFromDisk, or
  /// LoadTestData for a table built without loading. Once, right after the constructor.
  void Init();

  const std::string& TableName() const { return _tableName; }
  int Count() const { return static_cast<int>(_records.size()); }
  bool WasAbuseChange() const { return _wasAbuseChange; }
  const DBRecordType& RowType() const { return *_rowType; }
  const std::vector<std::shared_ptr<DBRecord>>& Records() const { return _records; }

  template <class M>
  M* GetRecordById(int id) const {
    auto it = _recordById.find(id);
    return it == _recordById.end() ? nullptr : static_cast<M*>(it->second.get());
  }
  template <class M>
  M* GetRecordByIndex(int index) const {
    return index >= 0 && index < Count() ? static_cast<M*>(_records[static_cast<size_t>(index)].get()) : nullptr;
  }
  /// Position in load or creation order; -1 when absent.
  int IndexOf(int id) const;
  auto begin() const { return _records.begin(); }
  auto end() const { return _records.end(); }

  /// A new record of the row class owned by this table: id 0, every field at its default, in
  /// none of the table's lists.
  std::shared_ptr<DBRecord> MakeRecord();

  static std::string ConvertObjectToString(const DBFieldValue& value);
  /// Seconds since 0001-01-01 00:00:00 (the name is the stored format's historical one).
  static double ConvertToUnixTimestamp(DateTime dateTime);
  static DateTime ConvertFromUnixTimestamp(double seconds);
  /// The value text converted to a field of `type`; raises DBConversionError.
  static DBFieldValue ParseValueText(DBFieldType type, const std::string& text, const std::string& fieldName);

  virtual void LoadDataFromDisk() {}
  /// Appends to the lists unless the id is already there.
  virtual void AddRecord(std::shared_ptr<DBRecord> record);
  virtual bool IsSkipThisRecord(const DBRecord&) { return false; }
  /// Called at the end of each load, with false.
  virtual void OnLoadDataFromDiskComplete(bool reinit) {}
  virtual void LoadTestData() {}

 protected:
  void RemoveRecord(int id);
  void RemoveAllRecords();

  std::shared_ptr<SQLiteDB2> _database;
  std::string _tableName;
  std::vector<std::string> _fieldNames;                         // catalogue order
  std::unordered_map<std::string, const DBFieldInfo*> _fields;  // into the row class's catalogue
  std::unordered_map<std::string, std::string> _protectedHashFields;  // stored name -> rollback text
  std::unordered_set<std::string> _serverReportFields;
  const DBRecordType* _rowType;
  std::vector<std::shared_ptr<DBRecord>> _records;
  std::unordered_map<int, std::shared_ptr<DBRecord>> _recordById;
  bool _wasAbuseChange = false;
  bool _useTableHash;
  SHA1Hasher _provider;

 private:
  bool _loadFromDisk;
};
