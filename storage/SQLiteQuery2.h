#pragma once
// One prepared statement of a SQLiteDB2: positional binding, row stepping and typed reads by
// column name. It registers with its database when prepared and unregisters when released;
// closing the database releases it. Destroying an unreleased statement releases it quietly.
//
// Column type codes (GetFieldType): 1 integer, 2 float, 3 text, 4 blob, 5 null. The typed
// getters read only their own type and raise "SQLite wrong field type (expecting ...) : name"
// for any other, NULL included.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class SQLiteDB2;

// SQLite's handles, declared as its header does; only the storage .cpp files include it.
struct sqlite3;
struct sqlite3_stmt;

class SQLiteQuery2 {
 public:
  /// Prepares `query`; raises "Error with prepare query! error:" + the library's message.
  SQLiteQuery2(SQLiteDB2& sqliteDb, const std::string& query);
  SQLiteQuery2(const SQLiteQuery2&) = delete;
  SQLiteQuery2& operator=(const SQLiteQuery2&) = delete;
  ~SQLiteQuery2();

  /// True when a row is available (its column names and types are then read), false when done.
  bool Step();
  /// Rows changed by the connection's last statement.
  int ChangeCount() const;

  bool IsNULL(std::string_view field) const;
  int GetFieldIndex(std::string_view field) const;
  int GetFieldType(std::string_view field) const;
  std::string GetString(std::string_view field) const;
  int32_t GetInt(std::string_view field) const;
  int64_t GetLong(std::string_view field) const;
  float GetFloat(std::string_view field) const;
  double GetDouble(std::string_view field) const;
  std::vector<uint8_t> GetBlob(std::string_view field) const;

  /// Bind at the next position (from 1), then advance it.
  void Bind(const std::string& value) { BindAt(value, bindIndex++); }
  void Bind(const char* value) { BindAt(std::string(value), bindIndex++); }
  void Bind(int32_t value) { BindAt(value, bindIndex++); }
  void Bind(int64_t value) { BindAt(value, bindIndex++); }
  void Bind(double value) { BindAt(value, bindIndex++); }
  void Bind(const std::vector<uint8_t>& value) { BindAt(value, bindIndex++); }
  void BindNull() { BindNullAt(bindIndex++); }
  /// Bind at an explicit 1-based position.
  void BindAt(const std::string& value, int bindAt);
  void BindAt(int32_t value, int bindAt);
  void BindAt(int64_t value, int bindAt);
  void BindAt(double value, int bindAt);
  void BindAt(const std::vector<uint8_t>& value, int bindAt);
  void BindNullAt(int bindAt);

  /// Ready to be stepped again from the start; bindings are kept and binding restarts at 1.
  void Reset();
  /// Unregisters, resets and hands the statement back to its database for reuse (which
  /// finalises it at Close). Raises when the reset reports the last step's failure (the
  /// statement is finalised then). Releasing twice does nothing.
  void Release();
  /// Finalises without raising: for destructors and for the database's Close.
  void ReleaseQuietly();
  bool Released() const { return vm == nullptr; }

  const std::vector<std::string>& Names() const { return columnNames; }

 private:
  int Column(std::string_view field, int expectedType, const char* typeName) const;
  [[noreturn]] void Fail(const char* what) const;

  SQLiteDB2* sqlDb;
  sqlite3* db;
  sqlite3_stmt* vm = nullptr;
  std::vector<std::string> columnNames;
  std::vector<int> columnTypes;
  int bindIndex = 1;
};
