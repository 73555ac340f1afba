#pragma once
// A profile table kept in one SQLite table of key-value rows: (id, field, value), one row per
// record and stored field, the row (id, "id", id) included. Integrity rows share the table:
// (0, "rc") digests the record count, (N, "profico") the record's protected-field count and
// (N, "h_" + name) each protected value. Every digest input ends with the device id of the
// profile's "UserDevice" table, so that table is loaded first.
//
// Loading reads the whole table into memory (inside Create). Saving writes only the fields
// whose value text differs from the one last loaded or saved, in one transaction: the new
// last-saved texts are kept aside and become the table's only once the transaction commits.
// A failed save rolls the transaction back, leaves memory as it was and raises, so the next
// save writes the same fields again. Reads never touch the file after the load.
//
// Every value, id and field name is a bound parameter; only the constant table name is part of
// the statement text.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "storage/DBTable.h"

class WriteableDBTable2 : public DBTable {
 public:
  static constexpr int META_RECORD_ID = 0;
  static constexpr const char* RECORD_COUNT_HASH_FIELD_NAME = "rc";
  static constexpr const char* PFC_HASH_FIELD_NAME = "profico";
  static constexpr const char* COUNT_RESULT_NAME = "cnt123";
  static constexpr const char* HASH_PREFIX = "h_";
  static constexpr const char* HASH_PREFIX_FOR_SEARCH = "h\\_";
  // The LIKE patterns below escape with "_", not "\": 'h\_%' then matches only the literal name
  // h\%, so no digest row of ours. Files rely on the outcomes: the hash-name query yields
  // nothing, the protected-field count is always 0, and the "normal" query returns every row of
  // a record, its digest rows included (the loader ignores names it does not know).
  static constexpr const char* CREATE_TABLE_QUERY =
      "CREATE TABLE IF NOT EXISTS {0} (id INTEGER, field TEXT, value TEXT, PRIMARY KEY (id, field));";
  static constexpr const char* GET_OBJECT_IDS_QUERY = "SELECT DISTINCT id FROM {0} WHERE id > 0;";
  static constexpr const char* GET_NORMAL_OBJECT_QUERY =
      "SELECT id, field, value FROM {0} WHERE id = ? AND field NOT LIKE 'h\\_%' ESCAPE '_'";
  static constexpr const char* GET_HASH_OBJECT_NAMES_QUERY =
      "SELECT field FROM {0} WHERE id = ? AND field LIKE 'h\\_%' ESCAPE '_'";
  static constexpr const char* GET_OBJECT_QUERY = "SELECT id, field, value FROM {0} WHERE id = ? AND field = ?";
  static constexpr const char* GET_RECORD_COUNT_QUERY =
      "SELECT COUNT(DISTINCT id) AS cnt123 FROM {0} WHERE id > 0;";
  static constexpr const char* GET_PF_COUNT_QUERY =
      "SELECT COUNT(DISTINCT field) AS cnt123 FROM {0} WHERE id = ? AND field LIKE 'h\\_%' ESCAPE '_'";
  static constexpr const char* INSERT_OBJECT_FIELD_QUERY =
      "INSERT OR IGNORE INTO {0} (id, field, value) VALUES(?, ?, ?);";
  static constexpr const char* UPDATE_OBJECT_FIELD_QUERY =
      "UPDATE OR IGNORE {0} SET value = ? WHERE id = ? AND field = ?;";
  static constexpr const char* DELETE_OBJECT_QUERY = "DELETE FROM {0} WHERE id = ?;";
  static constexpr const char* DELETE_ALL_QUERY = "DELETE FROM {0};";

  WriteableDBTable2(std::shared_ptr<SQLiteDB2> database, std::string tableName, const DBRecordType& rowType,
                    bool useTableHash);
  /// Leaves UserDBManager::initedTables.
  ~WriteableDBTable2() override;

  /// Constructs the table, loads it (the whole table is in memory when this returns), then adds
  /// it to UserDBManager::initedTables. A load error propagates and nothing is added.
  template <class T, class... Args>
  static std::unique_ptr<T> Create(Args&&... args) {
    auto table = std::make_unique<T>(std::forward<Args>(args)...);
    table->Init();
    table->Register();
    return table;
  }

  template <class T>
  T* GetObjectById(int id) const {
    return GetRecordById<T>(id);
  }
  /// A new record with the next free id (above the highest seen, which it becomes), in the lists
  /// at once with every field at its default; it reaches the file at its first save.
  template <class T>
  T& MakeNewObject() {
    return static_cast<T&>(AddNewRecord(NextFreeId()));
  }
  /// A new record with `targetId`, which must not be in the table; the highest id is unchanged.
  template <class T>
  T& MakeNewObject(int targetId) {
    return static_cast<T&>(AddNewRecord(targetId));
  }

  /// The save described above. Nothing happens while the database is closed.
  void SaveObject(WriteableDBRecord& record, bool saveOnlyChanged, bool isInsertOnly);
  /// Deletes every row of the id (digest rows included) and the record; only when present.
  void DeleteObject(int id);
  virtual void DeleteAll();
  void SetFieldValue(DBRecord& record, const std::string& fieldName, const std::string& fieldValue,
                     const DBFieldInfo& fieldInfo);
  std::string GetHash(SHA1Hasher& hasher, const std::string& input);

  void LoadDataFromDisk() override;
  /// Once per table after every profile table has loaded.
  virtual void OnLoadComplete() {}
  virtual void ReInit() {}

  int GetRecordCountInDb();
  std::string CalculateRecordCountHash(int recordCount);
  void UpdateRecordCountHash();
  bool CheckRecordCountHash();
  int GetProtectedFieldCountInDb(int recordId);
  std::string CalculateProtectedFieldCountHash(int recordId, int pfc);
  void UpdateProtectedFieldCountHash(int recordId);
  bool CheckProtectedFieldCountHash(int recordId);

  /// One object per record in record order; members in catalogue order, none for null fields.
  nlohmann::ordered_json ExportToJSON() const;
  /// Replaces the table with a record for each element that has an "id", saved in one
  /// transaction, once the whole array has passed CheckImport. A refused array is logged
  /// ("Profile import refused: <table>/<element>...: <why>") and changes nothing: false. A
  /// statement that fails rolls everything back, memory included, and raises.
  bool ImportFromJSON(const nlohmann::ordered_json& tableNode);
  /// Why `tableNode` cannot be imported into this table, naming the element and member
  /// ("User/2/id: ..."); nothing when it can. It must be an array; each element with an "id"
  /// needs a decimal id from 1 to 2147483646 not given before, and members that convert to their
  /// fields, nested at most kMaxImportDepth deep.
  std::optional<std::string> CheckImport(const nlohmann::ordered_json& tableNode) const;

  /// Ids run from 1 to this; the one above it stays free, so that the next id never overflows.
  static constexpr int kMaxRecordId = 2147483646;
  /// Nesting allowed inside one imported member (a real member is a plain value).
  static constexpr int kMaxImportDepth = 64;

  int MaxId() const { return _maxId; }

 protected:
  /// The record with `id`, shared; else the one with the lowest id (a file whose record `id` is
  /// gone keeps its player); only in an empty table a new one (MakeNewObject) that `setUp`
  /// fills, saved at once. For the tables' cached current records.
  template <class T, class F>
  std::shared_ptr<T> RecordOrNew(int id, F&& setUp) {
    auto found = _recordById.find(id);
    if (found != _recordById.end()) return std::static_pointer_cast<T>(found->second);
    if (!_records.empty()) {
      auto lowest = std::min_element(_records.begin(), _records.end(),
                                     [](const auto& a, const auto& b) { return a->id < b->id; });
      return std::static_pointer_cast<T>(*lowest);
    }
    T& made = MakeNewObject<T>();
    setUp(made);
    auto record = std::static_pointer_cast<T>(_recordById.at(made.id));
    made.Save();
    return record;
  }

  int _maxId = 0;
  std::unordered_map<int, std::unordered_map<std::string, std::string>> _lastSavedRecordFields;

 private:
  friend class UserDBManager;  // imports several tables in one transaction

  using RowTexts = std::vector<std::pair<std::string, std::string>>;  // (stored name, value text)
  /// What an import replaces, put back when its transaction fails.
  struct Contents {
    std::vector<std::shared_ptr<DBRecord>> records;
    std::unordered_map<int, std::shared_ptr<DBRecord>> recordById;
    std::unordered_map<int, std::unordered_map<std::string, std::string>> lastSaved;
    int maxId = 0;
  };

  void Register();
  DBRecord& AddNewRecord(int id);
  int NextFreeId();
  /// Raises when `id` leaves no room for the next one (or does not fit an int at all).
  void RequireRoomAfter(int64_t id) const;

  // Loading, in its phases.
  std::vector<int> ReadRecordIds();
  void LoadRecord(int id);
  /// Each digest row needs its plain row (the query finds none, see the LIKE patterns above).
  void CheckDigestRowsHavePlainRows(int id);
  RowTexts ReadRows(int id);
  /// Converts the rows of `id` into the record, rolling back protected values whose digest
  /// fails, and records the texts as the last saved.
  void ApplyRows(int id, DBRecord& record, RowTexts rows, std::unordered_map<std::string, std::string>& saved);

  // Importing, once the document was checked.
  Contents TakeContents() const;
  void RestoreContents(Contents contents);
  /// DeleteAll, then a saved record per element with an "id"; inside the caller's transaction.
  void ReplaceWith(const nlohmann::ordered_json& tableNode);

  /// The device id that ends every digest input.
  std::string DigestSalt() const;
  std::string FieldHash(const std::string& valueText, const std::string& name);
  bool CheckFieldHash(int id, const std::string& name, const std::string& valueText);
  /// Update, else insert; true when it inserted.
  bool WriteRow(int id, const std::string& field, const std::string& value, bool isInsertOnly);
  bool DatabaseOpen() const { return _database && _database->IsOpen(); }
};
