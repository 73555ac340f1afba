/*
 * Keeps a profile table in memory and mirrors it to key-value rows in SQLite. Loading turns the
 * rows into records and remembers each value text in _lastSavedRecordFields; SaveObject compares
 * against those texts to decide what to write and replaces them only after the commit. Digests are
 * rewritten in the same transaction as the data they cover, and a mismatch found on loading sets
 * _wasAbuseChange while the load goes on. JSON import checks the whole array first, then deletes
 * and saves through the ordinary paths, with a snapshot of memory to fall back on.
 */
#include "storage/WriteableDBTable2.h"

#include <fmt/format.h>

#include <algorithm>
#include <cassert>
#include <climits>
#include <unordered_set>
#include <utility>

#include "engine/core/Debug.h"
#include "foundation/NumberText.h"
#include "storage/SQLiteQuery2.h"
#include "storage/SQLiteDB2.h"
#include "storage/UserDBManager.h"
#include "storage/UserDeviceTable.h"

namespace {
// The member's text as the importer converts it; nullopt for a JSON null (the field keeps its
// default).
std::optional<std::string> MemberText(const nlohmann::ordered_json& value) {
  if (value.is_null()) return std::nullopt;
  // Taken without JSON quotes, so the string "7" and the number 7 both give the text 7 and import
  // alike.
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

// Whether `value` nests no deeper than `limit` arrays and objects. Walked with a stack of its
// own, so that a document of any depth is measured without deep recursion.
bool NestsAtMost(const nlohmann::ordered_json& value, int limit) {
  // Holds pointers, not copies of the subtrees; they stay valid because the document is not
  // changed during the walk.
  std::vector<std::pair<const nlohmann::ordered_json*, int>> pending{{&value, 0}};
  while (!pending.empty()) {
    auto [node, depth] = pending.back();
    pending.pop_back();
    if (!node->is_structured()) continue;
    // Only arrays and objects count as levels. For [[1]] the outer array is at depth 0 and the
    // inner at depth 1, so a limit of 1 refuses it; with a limit of 2 the number at depth 2 is
    // skipped above and the value passes. An empty array at the limit is refused too.
    if (depth >= limit) return false;
    for (const auto& child : *node) pending.emplace_back(&child, depth + 1);
  }
  return true;
}
}  // namespace

WriteableDBTable2::WriteableDBTable2(std::shared_ptr<SQLiteDB2> database, std::string tableName,
                                     const DBRecordType& rowType, bool useTableHash)
    : DBTable(std::move(database), std::move(tableName), rowType, true, useTableHash) {}

WriteableDBTable2::~WriteableDBTable2() {
  // The list holds plain pointers, so a destroyed table must take itself out. A table whose load
  // raised was not added yet; the erase then removes nothing.
  auto& tables = UserDBManager::initedTables;
  tables.erase(std::remove(tables.begin(), tables.end(), this), tables.end());
}

void WriteableDBTable2::Register() { UserDBManager::initedTables.push_back(this); }

DBRecord& WriteableDBTable2::AddNewRecord(int id) {
  // Checked in debug builds only; a release build relies on the caller having looked.
  assert(!_recordById.count(id) && "callers look the id up first");
  auto record = MakeRecord();
  record->id = id;
  AddRecord(std::move(record));
  // The record in the table: never one that AddRecord turned away.
  return *_recordById.at(id);
}

int WriteableDBTable2::NextFreeId() {
  // A record whose "id" row names another id than its rows can sit above the highest row id.
  int id = _maxId;
  // With _maxId 4 and a record already sitting at 5, the first turn tries 5, finds it taken, and
  // the second returns 6.
  do {
    // Has to come before the increment: adding one to the largest int would be undefined
    // behaviour.
    RequireRoomAfter(id);
    ++id;
  } while (_recordById.count(id));
  // Remembered even if the record is never saved, so two new records made in a row get different
  // ids.
  _maxId = id;
  return id;
}

void WriteableDBTable2::RequireRoomAfter(int64_t id) const {
  // The parameter is 64 bits wide because SQLite integers are, so an oversized id is caught before
  // it is narrowed to int. 2147483646 passes; 2147483647 raises.
  if (id > kMaxRecordId)
    throw DBConversionError("DB: record id " + std::to_string(id) + " in " + _tableName +
                            " leaves no room for the next id");
}

std::string WriteableDBTable2::DigestSalt() const {
  // A digest made without the device id would not match on the next load, so a wrong load order
  // raises here instead of writing one.
  if (!UserDBManager::userDevice) throw std::logic_error("DB: the device table must load before " + _tableName);
  return UserDBManager::userDevice->Current().deviceId.value_or("");
}

std::string WriteableDBTable2::GetHash(SHA1Hasher& hasher, const std::string& input) { return hasher.HexDigest(input); }

std::string WriteableDBTable2::FieldHash(const std::string& valueText, const std::string& name) {
  // The order of the parts belongs to the stored format: changing it makes the digests in existing
  // files fail to match.
  return GetHash(_provider, valueText + name + DigestSalt());
}

void WriteableDBTable2::SetFieldValue(DBRecord& record, const std::string& fieldName, const std::string& fieldValue,
                                      const DBFieldInfo& fieldInfo) {
  // Text that does not fit the field's type raises DBConversionError. During a load that ends the
  // load; an import has already tried the same conversion in CheckImport.
  fieldInfo.info.set(record, ParseValueText(fieldInfo.info.type, fieldValue, fieldName));
}

// ---- Loading ----

void WriteableDBTable2::LoadDataFromDisk() {
  // One transaction for the whole read, so that SQLite locks and checks the file once rather
  // than for each of the three statements per record. A load that raises writes nothing.
  TransactionScope transaction(*_database);
  // Comes first so that a fresh file has a table for the queries below to read.
  _database->Exec(CREATE_TABLE_QUERY, {_tableName});
  if (_useTableHash && !CheckRecordCountHash()) _wasAbuseChange = true;
  // The ids are collected before any record is loaded, so the per-record queries do not run inside
  // an open id query.
  std::vector<int> ids = ReadRecordIds();
  _lastSavedRecordFields.clear();
  for (int id : ids) LoadRecord(id);
  transaction.Commit();
  OnLoadDataFromDiskComplete(false);
}

std::vector<int> WriteableDBTable2::ReadRecordIds() {
  std::vector<int> ids;
  auto query = _database->Query(GET_OBJECT_IDS_QUERY, {_tableName});
  while (query->Step()) {
    int64_t id = query->GetLong("id");
    // Must precede the cast below, which would otherwise turn a too large stored id into some
    // other number.
    RequireRoomAfter(id);
    ids.push_back(static_cast<int>(id));
  }
  query->Release();
  return ids;
}

void WriteableDBTable2::LoadRecord(int id) {
  _maxId = std::max(_maxId, id);
  if (_useTableHash && !CheckProtectedFieldCountHash(id)) _wasAbuseChange = true;
  auto record = MakeRecord();
  record->id = id;
  CheckDigestRowsHavePlainRows(id);
  // The last-saved texts are filed under the id of the rows, taken from the parameter and not from
  // record->id, which the "id" row may just have changed.
  ApplyRows(id, *record, ReadRows(id), _lastSavedRecordFields[id]);
  // The "id" row may name another id than the rows do; new ids go above both.
  RequireRoomAfter(record->id);
  _maxId = std::max(_maxId, record->id);
  AddRecord(std::move(record));
}

void WriteableDBTable2::CheckDigestRowsHavePlainRows(int id) {
  std::vector<std::string> hashNames;
  {
    auto query = _database->Query(GET_HASH_OBJECT_NAMES_QUERY, {_tableName}, {id});
    while (query->Step()) hashNames.push_back(query->GetString("field"));
    query->Release();
  }
  for (const std::string& hashName : hashNames) {
    // Drops the two characters of the prefix: "h_gold" looks for a plain row named "gold".
    std::string plain = hashName.substr(std::string(HASH_PREFIX).size());
    auto query = _database->Query(GET_OBJECT_QUERY, {_tableName}, {id, plain});
    if (!query->Step()) _wasAbuseChange = true;
    query->Release();
  }
}

WriteableDBTable2::RowTexts WriteableDBTable2::ReadRows(int id) {
  RowTexts rows;
  auto query = _database->Query(GET_NORMAL_OBJECT_QUERY, {_tableName}, {id});
  while (query->Step()) rows.emplace_back(query->GetString("field"), query->GetString("value"));
  query->Release();
  return rows;
}

void WriteableDBTable2::ApplyRows(int id, DBRecord& record, RowTexts rows,
                                  std::unordered_map<std::string, std::string>& saved) {
  // The rows were passed by value, so a rejected text can be replaced in place and the code below
  // handles it like any other.
  for (auto& [name, text] : rows) {
    auto protectedField = _protectedHashFields.find(name);
    if (protectedField != _protectedHashFields.end() && !CheckFieldHash(id, name, text)) {
      _wasAbuseChange = true;
      // The map holds a replacement text for each protected field; it takes the place of a stored
      // text whose digest is missing or different.
      text = protectedField->second;
    }
    auto field = _fields.find(name);
    if (field == _fields.end()) continue;  // digest rows, and fields no longer declared
    SetFieldValue(record, name, text, *field->second);
    // Without this the first changed-only save would write every field again.
    saved[name] = text;
  }
}

bool WriteableDBTable2::CheckFieldHash(int id, const std::string& name, const std::string& valueText) {
  auto query = _database->Query(GET_OBJECT_QUERY, {_tableName}, {id, HASH_PREFIX + name});
  // A missing digest row counts as a failure, since Step then yields nothing and the comparison is
  // not reached.
  bool ok = query->Step() && query->GetString("value") == FieldHash(valueText, name);
  query->Release();
  return ok;
}

// ---- Integrity rows ----

int WriteableDBTable2::GetRecordCountInDb() {
  // Asks the file, not _records, so rows written earlier in the open transaction are already
  // counted. The row with id 0 is left out by the query.
  auto query = _database->Query(GET_RECORD_COUNT_QUERY, {_tableName});
  int count = query->Step() ? query->GetInt(COUNT_RESULT_NAME) : 0;
  query->Release();
  return count;
}

std::string WriteableDBTable2::CalculateRecordCountHash(int recordCount) {
  // For 3 records in a table named "User" the input is "3User" followed by the device id.
  return GetHash(_provider, NumberText::ToString(recordCount) + _tableName + DigestSalt());
}

void WriteableDBTable2::UpdateRecordCountHash() {
  WriteRow(META_RECORD_ID, RECORD_COUNT_HASH_FIELD_NAME, CalculateRecordCountHash(GetRecordCountInDb()), false);
}

bool WriteableDBTable2::CheckRecordCountHash() {
  int count = GetRecordCountInDb();
  // An empty table passes without a digest, because a newly created one has no "rc" row yet.
  if (count == 0) return true;
  auto query = _database->Query(GET_OBJECT_QUERY, {_tableName}, {META_RECORD_ID, RECORD_COUNT_HASH_FIELD_NAME});
  bool ok = query->Step() && query->GetString("value") == CalculateRecordCountHash(count);
  query->Release();
  return ok;
}

int WriteableDBTable2::GetProtectedFieldCountInDb(int recordId) {
  auto query = _database->Query(GET_PF_COUNT_QUERY, {_tableName}, {recordId});
  int count = query->Step() ? query->GetInt(COUNT_RESULT_NAME) : 0;
  query->Release();
  return count;
}

std::string WriteableDBTable2::CalculateProtectedFieldCountHash(int recordId, int pfc) {
  return GetHash(_provider, NumberText::ToString(pfc) + NumberText::ToString(recordId) + _tableName + DigestSalt());
}

void WriteableDBTable2::UpdateProtectedFieldCountHash(int recordId) {
  WriteRow(recordId, PFC_HASH_FIELD_NAME,
           CalculateProtectedFieldCountHash(recordId, GetProtectedFieldCountInDb(recordId)), false);
}

bool WriteableDBTable2::CheckProtectedFieldCountHash(int recordId) {
  int count = GetProtectedFieldCountInDb(recordId);
  if (count == 0) return true;
  auto query = _database->Query(GET_OBJECT_QUERY, {_tableName}, {recordId, PFC_HASH_FIELD_NAME});
  bool ok = query->Step() && query->GetString("value") == CalculateProtectedFieldCountHash(recordId, count);
  query->Release();
  return ok;
}

// ---- Writing ----

bool WriteableDBTable2::WriteRow(int id, const std::string& field, const std::string& value, bool isInsertOnly) {
  // Exec's result is taken as the number of rows changed: above 0 means the row existed and now
  // has the new value; 0 leads on to the insert. With isInsertOnly the update is not tried, and
  // INSERT OR IGNORE leaves an existing row as it was.
  if (!isInsertOnly && _database->Exec(UPDATE_OBJECT_FIELD_QUERY, {_tableName}, {value, id, field}) > 0) return false;
  _database->Exec(INSERT_OBJECT_FIELD_QUERY, {_tableName}, {id, field, value});
  return true;
}

void WriteableDBTable2::SaveObject(WriteableDBRecord& record, bool saveOnlyChanged, bool isInsertOnly) {
  if (!DatabaseOpen()) return;
  SQLiteDB2& db = *_database;
  TransactionScope transaction(db);

  // The texts this save writes are staged here and become the last-saved ones on commit.
  auto found = _lastSavedRecordFields.find(record.id);
  bool isNew = found == _lastSavedRecordFields.end();
  std::unordered_map<std::string, std::string> staged;
  // Starts from a copy of the old texts because the staged map replaces the whole entry on commit;
  // fields skipped below would otherwise lose theirs.
  if (!isNew) staged = found->second;

  for (const std::string& name : _fieldNames) {
    const DBFieldInfo& field = *_fields.at(name);
    DBFieldValue value = field.info.get(record);
    // A null field has no text, so no row is written for it.
    if (std::holds_alternative<std::monostate>(value)) continue;
    std::string text = ConvertObjectToString(value);
    auto last = staged.find(name);
    // If the last text was "5" and the field still reads "5", neither the value nor its digest is
    // touched; "6" rewrites both.
    if (saveOnlyChanged && last != staged.end() && last->second == text) continue;
    staged[name] = text;
    WriteRow(record.id, name, text, isInsertOnly);
    if (_protectedHashFields.count(name)) {
      // Written in the same transaction as the value, so the file cannot end up with a new value
      // beside an old digest.
      bool inserted = WriteRow(record.id, HASH_PREFIX + name, FieldHash(text, name), isInsertOnly);
      if (inserted && _useTableHash) UpdateProtectedFieldCountHash(record.id);
    }
  }
  // Runs after the record's rows are in: with two records stored and a third just written, the
  // count read back is 3. Saving a known record leaves the count, and so its digest, alone.
  if (isNew && _useTableHash) UpdateRecordCountHash();

  // The callback owns the id and the map, so it needs neither the record nor this call's locals
  // when it runs. It is mutable because it moves the map out of itself.
  db.AfterCommit([this, id = record.id, staged = std::move(staged)]() mutable {
    _lastSavedRecordFields[id] = std::move(staged);
  });
  transaction.Commit();
}

void WriteableDBTable2::DeleteObject(int id) {
  if (!_recordById.count(id)) return;
  if (DatabaseOpen()) {
    TransactionScope transaction(*_database);
    _database->Exec(DELETE_OBJECT_QUERY, {_tableName}, {id});
    if (_useTableHash) UpdateRecordCountHash();
    transaction.Commit();
  }
  // Memory follows the file: if a statement or the commit raises, this is not reached and the
  // record stays. With the database closed only memory changes.
  RemoveRecord(id);
  _lastSavedRecordFields.erase(id);
}

void WriteableDBTable2::DeleteAll() {
  if (DatabaseOpen()) {
    TransactionScope transaction(*_database);
    _database->Exec(DELETE_ALL_QUERY, {_tableName});
    if (_useTableHash) UpdateRecordCountHash();
    transaction.Commit();
  }
  // Done after the commit for the same reason as in DeleteObject.
  RemoveAllRecords();
  _lastSavedRecordFields.clear();
}

// ---- JSON ----

nlohmann::ordered_json WriteableDBTable2::ExportToJSON() const {
  auto array = nlohmann::ordered_json::array();
  for (const auto& record : _records) {
    auto object = nlohmann::ordered_json::object();
    for (const std::string& name : _fieldNames) {
      const DBFieldInfo& field = *_fields.at(name);
      DBFieldValue value = field.info.get(*record);
      if (std::holds_alternative<std::monostate>(value)) continue;
      std::string text = ConvertObjectToString(value);
      // Reached only for a field with a value; indexing creates the member, so doing it before the
      // null test would leave empty members behind.
      auto& member = object[name];
      switch (field.info.type) {
        case DBFieldType::Bool:
          member = std::get<bool>(value);
          break;
        case DBFieldType::Int:
        case DBFieldType::SafeInt:
          member = std::get<int32_t>(value);
          break;
        case DBFieldType::Long:
        case DBFieldType::SafeLong:
          member = std::get<int64_t>(value);  // an integer, so that all 64 bits survive
          break;
        case DBFieldType::Float:
        case DBFieldType::SafeFloat:
        case DBFieldType::Double:
        case DBFieldType::DateTime:
          // From the value text, so that a float reads as its 7 digits and not as the binary
          // expansion of the single-precision number.
          member = NumberText::Parse<double>(text).value_or(0.0);
          break;
        case DBFieldType::String:
          member = text;
          break;
      }
    }
    array.push_back(std::move(object));
  }
  return array;
}

std::optional<std::string> WriteableDBTable2::CheckImport(const nlohmann::ordered_json& tableNode) const {
  if (!tableNode.is_array()) return _tableName + ": expected an array of records";
  auto at = [&](size_t index, const std::string& member, const std::string& why) -> std::optional<std::string> {
    return _tableName + "/" + std::to_string(index) + "/" + member + ": " + why;
  };
  std::unordered_set<int> ids;
  for (size_t i = 0; i < tableNode.size(); ++i) {
    const auto& element = tableNode[i];
    // ReplaceWith applies the same test, so what is skipped here unchecked is also not imported.
    if (!element.is_object() || !element.contains("id")) continue;  // skipped by the import
    // Covers every member, even those no field is declared for, and comes before MemberText, whose
    // dump() recurses once per level.
    for (const auto& [name, value] : element.items())
      if (!NestsAtMost(value, kMaxImportDepth))
        return at(i, name, "nested deeper than " + std::to_string(kMaxImportDepth) + " levels");

    const std::string idText = MemberText(element.at("id")).value_or("");
    int id = 0;
    try {
      id = std::get<int32_t>(ParseValueText(DBFieldType::Int, idText, "id"));
    } catch (const DBConversionError& e) {
      return at(i, "id", e.what());
    }
    if (id < 1 || id > kMaxRecordId) return at(i, "id", "ids run from 1 to " + std::to_string(kMaxRecordId) + ", not " + idText);
    // insert reports false in its second part for an id already seen, so a later element with id 2
    // is refused instead of clashing with the first one's rows.
    if (!ids.insert(id).second) return at(i, "id", "id " + idText + " is given twice");

    for (const std::string& name : _fieldNames) {
      if (name == "id" || !element.contains(name)) continue;
      auto text = MemberText(element.at(name));
      if (!text) continue;
      try {
        // The result is thrown away; the conversion runs only to find out whether it raises.
        ParseValueText(_fields.at(name)->info.type, *text, name);
      } catch (const DBConversionError& e) {
        return at(i, name, e.what());
      }
    }
  }
  return std::nullopt;
}

bool WriteableDBTable2::ImportFromJSON(const nlohmann::ordered_json& tableNode) {
  if (auto problem = CheckImport(tableNode)) {
    Debug::LogError("Profile import refused: " + *problem);
    return false;
  }
  // Copies the containers but shares the records, so pointers held elsewhere still refer to the
  // table's records after a restore.
  Contents before = TakeContents();
  try {
    // Declared inside the try block so that unwinding ends the uncommitted transaction before the
    // handler puts memory back. Empty while the database is closed, when only memory is replaced.
    std::optional<TransactionScope> transaction;
    if (DatabaseOpen()) transaction.emplace(*_database);
    ReplaceWith(tableNode);
    if (transaction) transaction->Commit();
  } catch (...) {
    RestoreContents(std::move(before));
    throw;
  }
  return true;
}

void WriteableDBTable2::ReplaceWith(const nlohmann::ordered_json& tableNode) {
  // Also clears the last-saved texts, so each Save below writes all of its record's non-null
  // fields.
  DeleteAll();
  for (const auto& element : tableNode) {
    if (!element.is_object() || !element.contains("id")) continue;
    auto record = MakeRecord();
    std::string idText = MemberText(element.at("id")).value_or("");
    // Relies on CheckImport for the range and for duplicates; neither is tested again here.
    record->id = std::get<int32_t>(ParseValueText(DBFieldType::Int, idText, "id"));
    _maxId = std::max(_maxId, record->id);
    for (const std::string& name : _fieldNames) {
      if (name == "id" || !element.contains(name)) continue;
      if (auto text = MemberText(element.at(name))) SetFieldValue(*record, name, *text, *_fields.at(name));
    }
    // Passes a copy of the pointer, since the record is still needed for the save on the next
    // line.
    AddRecord(record);
    static_cast<WriteableDBRecord&>(*record).Save();
  }
}

WriteableDBTable2::Contents WriteableDBTable2::TakeContents() const {
  return {_records, _recordById, _lastSavedRecordFields, _maxId};
}

void WriteableDBTable2::RestoreContents(Contents contents) {
  // The records themselves come back, so a cached current record (forgotten by DeleteAll, or
  // still held) is found again as it was.
  _records = std::move(contents.records);
  _recordById = std::move(contents.recordById);
  _lastSavedRecordFields = std::move(contents.lastSaved);
  _maxId = contents.maxId;
}

// ---- Records ----

void WriteableDBRecord::Save() { static_cast<WriteableDBTable2*>(ParentTable())->SaveObject(*this, true, false); }

// Catches only SQLiteError; the logic_error from DigestSalt, for instance, still reaches the
// caller. After a false the unsaved fields still differ from their last-saved texts, so calling
// again retries them.
bool WriteableDBRecord::TrySave() {
  try {
    Save();
    return true;
  } catch (const SQLiteError& e) {
    Debug::LogError(fmt::format("Profile save of {} record {} failed: {}", ParentTable()->TableName(), id, e.what()));
    return false;
  }
}

// Writes every non-null field even if its text is unchanged, and the digests of the protected ones
// with it.
void WriteableDBRecord::SaveAll() { static_cast<WriteableDBTable2*>(ParentTable())->SaveObject(*this, false, false); }

// The table may hold the last reference to this record, so do not use it after the call unless you
// own a shared pointer to it.
void WriteableDBRecord::Delete() { static_cast<WriteableDBTable2*>(ParentTable())->DeleteObject(id); }

std::shared_ptr<DBRecord> DBRecord::Clone() const { return _parentTable->RowType().clone(*this); }
