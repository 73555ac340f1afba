#pragma once
// One open SQLite database file: counted transactions and the registry of open statements.
// The record layer talks to SQLite only through this class and SQLiteQuery2. Every failure
// raises SQLiteError with the message the profile code and its tests expect ("DB: not ready",
// "SQLite step fail! error: database is locked", ...). Main thread only; one connection.
//
// Statement texts are composite-format strings ("DELETE FROM {0};"). Format arguments are for
// the constant table names only: a string argument has its single quotes doubled, but values,
// ids and anything read from outside go in as bind arguments, never into the text.
//
// Transactions nest by count: only the outermost Begin/End pair issues "BEGIN;" and "COMMIT;".
// An inner level that fails cannot roll back alone; FailTransaction marks the whole transaction
// so that the outermost End rolls it back instead of committing it.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

class SQLiteQuery2;

// SQLite's handles, declared as its header does; only the storage .cpp files include it.
struct sqlite3;
struct sqlite3_stmt;

/// A value to bind, or a format argument: none (NULL), text, 32- and 64-bit integers, a double
/// (floats are bound as doubles), a blob.
using DBValue = std::variant<std::monostate, std::string, int32_t, int64_t, double, std::vector<uint8_t>>;

class SQLiteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SQLiteDB2 {
 public:
  SQLiteDB2() = default;
  SQLiteDB2(const SQLiteDB2&) = delete;
  SQLiteDB2& operator=(const SQLiteDB2&) = delete;
  /// Disposes (closes) the database.
  ~SQLiteDB2();

  /// Opens the file, creating it when allowed, then sets the text encoding to UTF-8.
  void Open(const std::string& filename, bool createIfNotExist);
  /// Releases every registered statement, then closes. Closing a closed database does nothing.
  void Close();
  /// Commits append to a write-ahead log from now on (the mode is kept in the file): one synced
  /// write each, where a rollback journal is made, synced and deleted around the file's own
  /// synced write. False, with the mode unchanged, where the log cannot be kept (a read-only
  /// folder, a file that is not a database).
  bool UseWriteAheadLog();
  /// Close, once.
  void Dispose();
  sqlite3* Connection() const { return _db; }
  bool IsOpen() const { return _db != nullptr; }

  void BeginTransaction();
  /// Commits when the outermost level ends. A failed COMMIT leaves the transaction open (depth
  /// 1) and raises; the caller then rolls back.
  void EndTransaction();
  /// Rolls back the outermost level; raises for an inner one.
  void RollbackTransaction();
  /// After a failure inside a Begin/End pair: the outermost level rolls back at once; an inner
  /// level is closed and dooms the transaction, which its outermost End then rolls back
  /// (raising "DB: transaction rolled back"). Without an open transaction it does nothing.
  void FailTransaction();
  int TransactionDepth() const { return _transactions; }
  /// Runs `action` when the current transaction commits (at once when none is open); the
  /// action is dropped if the transaction is rolled back.
  void AfterCommit(std::function<void()> action);

  /// A prepared statement positioned before its first row; the caller steps and releases it
  /// (destroying it releases it too).
  std::unique_ptr<SQLiteQuery2> Query(std::string_view queryFormat, const std::vector<DBValue>& queryFormatArgs = {},
                                      const std::vector<DBValue>& queryBindArgs = {});
  /// Prepares, steps once and releases; the number of rows the statement changed.
  int Exec(std::string_view queryFormat, const std::vector<DBValue>& queryFormatArgs = {},
           const std::vector<DBValue>& queryBindArgs = {});

  void RegisterQuery(SQLiteQuery2* query);
  /// False when the statement was not registered.
  bool UnregisterQuery(SQLiteQuery2* query);

  /// Released statements are kept, reset and unbound, for the next Query of the same text: the
  /// profile runs a handful of texts thousands of times while it loads. Null when none is kept.
  sqlite3_stmt* TakeCachedStatement(const std::string& text);
  /// Keeps `vm` (reset, bindings cleared) or finalises it when the cache is full.
  void CacheStatement(sqlite3_stmt* vm);

 private:
  void RequireOpen() const;
  /// One level down; raises `unexpected` when none was open.
  void LeaveLevel(const char* unexpected);
  void FinishTransaction(bool committed);

  sqlite3* _db = nullptr;
  std::vector<SQLiteQuery2*> _currentQueries;
  int _transactions = 0;
  bool _disposed = false;
  bool _rollbackOnly = false;
  std::vector<std::function<void()>> _afterCommit;
  std::unordered_map<std::string, std::vector<sqlite3_stmt*>> _statementCache;
  size_t _cachedStatements = 0;
};

/// One Begin/End level for a scope. A level left without Commit (a statement raised, or the
/// COMMIT itself failed) is failed: the outermost level rolls back, an inner one dooms the
/// transaction.
class TransactionScope {
 public:
  explicit TransactionScope(SQLiteDB2& db) : db_(db) { db_.BeginTransaction(); }
  TransactionScope(const TransactionScope&) = delete;
  ~TransactionScope();
  void Commit() {
    db_.EndTransaction();
    done_ = true;
  }

 private:
  SQLiteDB2& db_;
  bool done_ = false;
};
