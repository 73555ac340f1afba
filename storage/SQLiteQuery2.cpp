/*
 * Wraps one SQLite statement from preparation or reuse through binding, stepping and reading to
 * release. Step records the current row's column names and types, and the getters check against
 * them before reading. The query stays registered with its database until released, so that
 * closing the database can finalise it first. Release returns the statement to the cache, while
 * ReleaseQuietly finalises it and raises nothing.
 */
#include "storage/SQLiteQuery2.h"

#include <sqlite3.h>

#include "storage/SQLiteDB2.h"

SQLiteQuery2::SQLiteQuery2(SQLiteDB2& sqliteDb, const std::string& query)
    : sqlDb(&sqliteDb), db(sqliteDb.Connection()) {
  // A cached statement was reset and unbound on release, so it needs no preparation, but it must
  // be registered like a new one.
  vm = sqlDb->TakeCachedStatement(query);
  if (vm) {
    sqlDb->RegisterQuery(this);
    return;
  }
  if (sqlite3_prepare_v3(db, query.c_str(), static_cast<int>(query.size()), SQLITE_PREPARE_PERSISTENT, &vm,
                         nullptr) != SQLITE_OK) {
    // The message is copied first because sqlite3_finalize may change the connection's error
    // state.
    std::string message = sqlite3_errmsg(db);
    sqlite3_finalize(vm);
    vm = nullptr;
    throw SQLiteError("Error with prepare query! error:" + message);
  }
  // Registration comes only after success: a constructor that raises runs no destructor, which
  // would leave a dangling pointer in the list.
  sqlDb->RegisterQuery(this);
}

SQLiteQuery2::~SQLiteQuery2() { ReleaseQuietly(); }

// sqlite3_errmsg describes the connection's latest call, so this has to run before any other
// SQLite call.
void SQLiteQuery2::Fail(const char* what) const { throw SQLiteError(what + std::string(sqlite3_errmsg(db))); }

bool SQLiteQuery2::Step() {
  int rc = sqlite3_step(vm);
  // The names and types of the last row stay in place, so a false result means no column may be
  // read any more.
  if (rc == SQLITE_DONE) return false;
  if (rc != SQLITE_ROW) Fail("SQLite step fail! error: ");
  int count = sqlite3_column_count(vm);
  columnNames.resize(static_cast<size_t>(count));
  columnTypes.resize(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const char* name = sqlite3_column_name(vm, i);
    if (!name) Fail("SQLite fail to read column's names and types! error: ");
    columnNames[static_cast<size_t>(i)] = name;
    // Types belong to the value, not the column, and can differ from row to row, hence the refresh
    // on each step.
    columnTypes[static_cast<size_t>(i)] = sqlite3_column_type(vm, i);
  }
  return true;
}

// SQLite counts only INSERT, UPDATE and DELETE here. After another statement, such as BEGIN, the
// number is left over from an earlier change.
int SQLiteQuery2::ChangeCount() const { return sqlite3_changes(db); }

int SQLiteQuery2::GetFieldIndex(std::string_view field) const {
  // The match is case-sensitive, and the first of two equal names wins. Before the first row the
  // list is empty, so any name raises.
  for (size_t i = 0; i < columnNames.size(); ++i)
    if (columnNames[i] == field) return static_cast<int>(i);
  throw SQLiteError("SQLite unknown field name: " + std::string(field));
}

int SQLiteQuery2::GetFieldType(std::string_view field) const {
  return columnTypes[static_cast<size_t>(GetFieldIndex(field))];
}

bool SQLiteQuery2::IsNULL(std::string_view field) const { return GetFieldType(field) == SQLITE_NULL; }

int SQLiteQuery2::Column(std::string_view field, int expectedType, const char* typeName) const {
  int index = GetFieldIndex(field);
  // SQLite's own conversions are deliberately not reached: an integer 5 read with GetDouble
  // raises, and so does NULL in any typed getter. Test IsNULL first where NULL can occur.
  if (columnTypes[static_cast<size_t>(index)] != expectedType)
    throw SQLiteError(std::string("SQLite wrong field type (expecting ") + typeName + ") : " + std::string(field));
  return index;
}

std::string SQLiteQuery2::GetString(std::string_view field) const {
  int i = Column(field, SQLITE_TEXT, "string");
  auto text = reinterpret_cast<const char*>(sqlite3_column_text(vm, i));
  // The byte count is asked for after the text, so it is the length of the UTF-8 form. Using it
  // keeps embedded zero characters.
  return std::string(text, static_cast<size_t>(sqlite3_column_bytes(vm, i)));
}

int32_t SQLiteQuery2::GetInt(std::string_view field) const {
  return sqlite3_column_int(vm, Column(field, SQLITE_INTEGER, "int"));
}

int64_t SQLiteQuery2::GetLong(std::string_view field) const {
  return sqlite3_column_int64(vm, Column(field, SQLITE_INTEGER, "long"));
}

float SQLiteQuery2::GetFloat(std::string_view field) const {
  return static_cast<float>(sqlite3_column_double(vm, Column(field, SQLITE_FLOAT, "float")));
}

double SQLiteQuery2::GetDouble(std::string_view field) const {
  return sqlite3_column_double(vm, Column(field, SQLITE_FLOAT, "double"));
}

std::vector<uint8_t> SQLiteQuery2::GetBlob(std::string_view field) const {
  int i = Column(field, SQLITE_BLOB, "byte[]");
  auto bytes = static_cast<const uint8_t*>(sqlite3_column_blob(vm, i));
  // SQLite gives a null pointer for an empty blob; with length 0 the range is empty and so is the
  // vector.
  return std::vector<uint8_t>(bytes, bytes + sqlite3_column_bytes(vm, i));
}

void SQLiteQuery2::BindAt(const std::string& value, int bindAt) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the caller's string may go away
  // before Step.
  if (sqlite3_bind_text(vm, bindAt, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    Fail("SQLite fail to bind string with error: ");
}

void SQLiteQuery2::BindAt(int32_t value, int bindAt) {
  if (sqlite3_bind_int(vm, bindAt, value) != SQLITE_OK) Fail("SQLite fail to bind integer with error: ");
}

void SQLiteQuery2::BindAt(int64_t value, int bindAt) {
  if (sqlite3_bind_int64(vm, bindAt, value) != SQLITE_OK) Fail("SQLite fail to bind integer64 with error: ");
}

void SQLiteQuery2::BindAt(double value, int bindAt) {
  if (sqlite3_bind_double(vm, bindAt, value) != SQLITE_OK) Fail("SQLite fail to bind double with error: ");
}

void SQLiteQuery2::BindAt(const std::vector<uint8_t>& value, int bindAt) {
  if (sqlite3_bind_blob(vm, bindAt, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    Fail("SQLite fail to bind blob with error: ");
}

void SQLiteQuery2::BindNullAt(int bindAt) {
  if (sqlite3_bind_null(vm, bindAt) != SQLITE_OK) Fail("SQLite fail to bind null error: ");
}

void SQLiteQuery2::Reset() {
  bindIndex = 1;
  // sqlite3_reset keeps the bindings, so a parameter not bound again retains its old value. It
  // also repeats the error of a failed step, so resetting after one raises.
  if (sqlite3_reset(vm) != SQLITE_OK) throw SQLiteError("Error with sqlite3_reset!");
}

void SQLiteQuery2::Release() {
  if (!vm) return;
  SQLiteDB2* owner = sqlDb;
  if (owner) owner->UnregisterQuery(this);
  sqlDb = nullptr;
  sqlite3_stmt* statement = vm;
  // Both members are cleared before anything can raise, so a second Release or the destructor
  // finds nothing left to free.
  vm = nullptr;
  // After a failed Step the reset returns that error again; such a statement is finalised instead
  // of going back to the cache.
  if (sqlite3_reset(statement) != SQLITE_OK) {
    sqlite3_finalize(statement);
    throw SQLiteError("Error with sqlite3_reset!");
  }
  if (owner) {
    // Finalising is the database's, when the cache is full or at Close.
    sqlite3_clear_bindings(statement);
    owner->CacheStatement(statement);
  } else if (sqlite3_finalize(statement) != SQLITE_OK) {
    throw SQLiteError("Error with sqlite3_finalize!");
  }
}

// Used by the destructor and by Close, where raising is not acceptable, so result codes are
// ignored. The statement is not cached: only an explicit Release makes it reusable.
void SQLiteQuery2::ReleaseQuietly() {
  if (!vm) return;
  if (sqlDb) sqlDb->UnregisterQuery(this);
  sqlDb = nullptr;
  sqlite3_finalize(vm);
  vm = nullptr;
}
