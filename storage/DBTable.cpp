/*
 * Keeps a table's records in memory and converts field values to and from their stored texts. The
 * constructor turns the row class's catalogue into lookup maps; Init then fills the table through
 * a virtual load. Each record sits in two containers, a vector that gives the order and a map that
 * finds it by id, so additions and removals must change both.
 */
#include "storage/DBTable.h"

#include <cassert>
#include <cmath>

#include "foundation/NumberText.h"

const DateTime DBTable::MaxFutureDateTime(3000, 12, 31);

DBTable::DBTable(std::shared_ptr<SQLiteDB2> database, std::string tableName, const DBRecordType& rowType,
                 bool loadFromDisk, bool useTableHash)
    : _database(std::move(database)),
      _tableName(std::move(tableName)),
      _rowType(&rowType),
      _useTableHash(useTableHash),
      _loadFromDisk(loadFromDisk) {
  // _fields keeps pointers into rowType.fields, so the row type must outlive the table and its
  // field list must not be reallocated.
  for (const DBFieldInfo& field : rowType.fields) {
    const DBFieldAttribute& attribute = field.dbFieldAttribute;
    _fieldNames.push_back(attribute.name);
    _fields[attribute.name] = &field;
    if (attribute.serverReport) _serverReportFields.insert(attribute.name);
    if (attribute.cheatProtected) {
      // "MaxDateTime" is a marker, not a stored value. It is replaced here by the seconds text of
      // MaxFutureDateTime, so the map holds texts in the same form as the value column.
      _protectedHashFields[attribute.name] = attribute.rollbackValue == "MaxDateTime"
                                                 ? ConvertObjectToString(MaxFutureDateTime)
                                                 : attribute.rollbackValue;
    }
  }
}

void DBTable::Init() {
  if (_loadFromDisk) LoadDataFromDisk();
  else LoadTestData();
}

int DBTable::IndexOf(int id) const {
  for (size_t i = 0; i < _records.size(); ++i)
    if (_records[i]->id == id) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<DBRecord> DBTable::MakeRecord() { return _rowType->make(this); }

void DBTable::AddRecord(std::shared_ptr<DBRecord> record) {
  // The first record with an id wins; a later one is dropped without an error. The id must be set
  // beforehand and stay fixed, since it is the map's key.
  if (_recordById.count(record->id)) return;
  _recordById[record->id] = record;
  // The move comes last because the map line still needs the pointer and its id.
  _records.push_back(std::move(record));
}

void DBTable::RemoveRecord(int id) {
  _recordById.erase(id);
  int index = IndexOf(id);
  // Later records move down by one, so positions obtained from IndexOf earlier no longer hold.
  if (index >= 0) _records.erase(_records.begin() + index);
}

void DBTable::RemoveAllRecords() {
  _records.clear();
  _recordById.clear();
}

// For example, 0001-01-02 00:00:00 gives 86400.
double DBTable::ConvertToUnixTimestamp(DateTime dateTime) { return (dateTime - DateTime::MinValue()).TotalSeconds(); }

DateTime DBTable::ConvertFromUnixTimestamp(double seconds) { return DateTime::MinValue().AddSeconds(seconds); }

std::string DBTable::ConvertObjectToString(const DBFieldValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // A null value becomes an empty text, the same as an empty string.
        if constexpr (std::is_same_v<T, std::monostate>) return {};
        else if constexpr (std::is_same_v<T, std::string>) return v;
        else if constexpr (std::is_same_v<T, DateTime>) return NumberText::ToString(ConvertToUnixTimestamp(v));
        else return NumberText::ToString(v);
      },
      value);
}

namespace {
template <class T>
T ParseOrRaise(const std::string& text, const char* typeName, const std::string& fieldName) {
  if (auto v = NumberText::Parse<T>(text)) return *v;
  throw DBConversionError("DB: cannot read '" + text + "' as " + typeName + " (field " + fieldName + ")");
}
}  // namespace

// Masked kinds share the plain kinds' parser: "42" yields an int32_t 42 for both Int and SafeInt.
DBFieldValue DBTable::ParseValueText(DBFieldType type, const std::string& text, const std::string& fieldName) {
  switch (type) {
    case DBFieldType::Bool:
      return ParseOrRaise<bool>(text, "bool", fieldName);
    case DBFieldType::Int:
    case DBFieldType::SafeInt:
      return ParseOrRaise<int32_t>(text, "int", fieldName);
    case DBFieldType::Float:
    case DBFieldType::SafeFloat:
      return ParseOrRaise<float>(text, "float", fieldName);
    case DBFieldType::Long:
    case DBFieldType::SafeLong:
      return ParseOrRaise<int64_t>(text, "long", fieldName);
    case DBFieldType::Double:
      return ParseOrRaise<double>(text, "double", fieldName);
    case DBFieldType::DateTime: {
      double seconds = ParseOrRaise<double>(text, "date-time", fieldName);
      // A text can be a valid number and still give no date; that raises the same error type as an
      // unreadable number.
      if (auto d = DateTime::MinValue().TryAddSeconds(seconds)) return *d;
      throw DBConversionError("DB: cannot read '" + text + "' as date-time (field " + fieldName + ")");
    }
    case DBFieldType::String:
      return text;
  }
  assert(false);
  return {};
}
