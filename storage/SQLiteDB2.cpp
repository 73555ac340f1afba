/*
 * Owns one SQLite connection together with its nested transaction count, its open queries and a
 * cache of idle statements. Query builds the text, obtains a statement through SQLiteQuery2 and
 * binds the values; Exec adds one step and the release. Only the outermost transaction level
 * reaches SQLite, and actions queued by AfterCommit wait for its outcome. Close must release
 * queries and cached statements before the connection goes.
 */
#include "storage/SQLiteDB2.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Debug.h"
#include "foundation/Format.h"
#include "foundation/NumberText.h"
#include "storage/SQLiteQuery2.h"

namespace {
std::string DoubleQuotes(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  return out;
}

// The statement text: the format with its arguments, string arguments quote-doubled.
std::string StatementText(std::string_view format, const std::vector<DBValue>& args) {
  // Without arguments the text skips formatting, so braces in it are left as they are.
  if (args.empty()) return std::string(format);
  std::vector<std::string> texts;
  texts.reserve(args.size());
  for (const DBValue& arg : args) {
    if (auto s = std::get_if<std::string>(&arg)) texts.push_back(DoubleQuotes(*s));
    else if (auto i = std::get_if<int32_t>(&arg)) texts.push_back(NumberText::ToString(*i));
    else if (auto l = std::get_if<int64_t>(&arg)) texts.push_back(NumberText::ToString(*l));
    else if (auto d = std::get_if<double>(&arg)) texts.push_back(NumberText::ToString(*d));
    else if (std::holds_alternative<std::monostate>(arg)) texts.emplace_back();
    else throw SQLiteError("DB: a blob cannot be part of a statement's text");
  }
  std::vector<FormatArg> list(texts.begin(), texts.end());
  return FormatArgs(format, list);
}
}  // namespace

SQLiteDB2::~SQLiteDB2() { Dispose(); }

TransactionScope::~TransactionScope() {
  // An exception leaving a destructor would end the program, so a failed rollback is caught here.
  // After a successful Commit there is nothing to undo.
  if (done_) return;
  try {
    db_.FailTransaction();
  } catch (const std::exception& e) {
    // The first error is the one that propagates; this one is only reported.
    Debug::LogError(std::string("DB: rollback failed: ") + e.what());
  }
}

void SQLiteDB2::Open(const std::string& filename, bool createIfNotExist) {
  if (_db) throw SQLiteError("DB: '" + filename + "' already opened");
  // With an error_code, exists does not throw: a path that cannot be examined counts as missing
  // and is reported as SQLiteError.
  std::error_code error;
  if (!createIfNotExist && !std::filesystem::exists(filename, error))
    throw SQLiteError("DB: '" + filename + "' no such db");
  int flags = SQLITE_OPEN_READWRITE | (createIfNotExist ? SQLITE_OPEN_CREATE : 0);
  if (sqlite3_open_v2(filename.c_str(), &_db, flags, nullptr) != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails, and it has to be closed too.
    sqlite3_close_v2(_db);
    _db = nullptr;
    throw SQLiteError("DB: '" + filename + "' open error");
  }
  try {
    Exec("PRAGMA encoding = \"UTF-8\";");
  } catch (...) {
    // Not a database, or not readable: leave nothing half open.
    Close();
    throw;
  }
}

bool SQLiteDB2::UseWriteAheadLog() {
  try {
    auto query = Query("PRAGMA journal_mode = WAL;");
    const bool wal = query->Step() && query->GetString("journal_mode") == "wal";
    query->Release();
    return wal;
  } catch (const SQLiteError&) {
    return false;
  }
}

void SQLiteDB2::Close() {
  if (!_db) return;
  std::vector<SQLiteQuery2*> open;
  // ReleaseQuietly calls UnregisterQuery, which erases from _currentQueries. Swapping the list out
  // first keeps this loop's iterators valid.
  open.swap(_currentQueries);
  for (SQLiteQuery2* query : open) query->ReleaseQuietly();
  for (auto& [text, statements] : _statementCache)
    for (sqlite3_stmt* vm : statements) sqlite3_finalize(vm);
  // These handles were finalised just above; a later Open must not find them.
  _statementCache.clear();
  _cachedStatements = 0;
  sqlite3_close_v2(_db);
  _db = nullptr;
  _transactions = 0;
  _rollbackOnly = false;
  _afterCommit.clear();
}

void SQLiteDB2::Dispose() {
  if (_disposed) return;
  Close();
  _disposed = true;
}

void SQLiteDB2::RequireOpen() const {
  if (!_db) throw SQLiteError("DB: not ready");
}

void SQLiteDB2::BeginTransaction() {
  RequireOpen();
  _transactions += 1;
  if (_transactions == 1) {
    try {
      Exec("BEGIN;");
    } catch (...) {
      // BEGIN failed, so no level exists. A TransactionScope whose constructor raises runs no
      // destructor, so nothing else would take the count back.
      _transactions = 0;
      throw;
    }
  }
}

void SQLiteDB2::LeaveLevel(const char* unexpected) {
  RequireOpen();
  _transactions -= 1;
  if (_transactions < 0) {
    // Back to zero, so that an unmatched call does not upset the count for the next
    // BeginTransaction.
    _transactions = 0;
    throw SQLiteError(unexpected);
  }
}

void SQLiteDB2::EndTransaction() {
  LeaveLevel("DB: unexpected EndTransaction");
  if (_transactions > 0) return;
  // An inner level failed earlier. With depth 2, FailTransaction leaves depth 1 and sets the flag;
  // the outer End reaches 0, rolls back and raises instead of committing.
  if (_rollbackOnly) {
    _rollbackOnly = false;
    // Autocommit is off only while a transaction is open. If SQLite has already ended it, another
    // ROLLBACK would itself be an error.
    if (!sqlite3_get_autocommit(_db)) Exec("ROLLBACK;");
    FinishTransaction(false);
    throw SQLiteError("DB: transaction rolled back");
  }
  try {
    Exec("COMMIT;");
  } catch (...) {
    // SQLite keeps the transaction open after a failed COMMIT (a busy lock, for one).
    if (!sqlite3_get_autocommit(_db)) _transactions = 1;
    else FinishTransaction(false);
    // When depth was put back to 1, the raising Commit leaves TransactionScope unfinished, and its
    // destructor then rolls back through FailTransaction.
    throw;
  }
  FinishTransaction(true);
}

void SQLiteDB2::RollbackTransaction() {
  LeaveLevel("DB: unexpected RollbackTransaction");
  if (_transactions > 0) throw SQLiteError("DB: you can't use nested rollback");
  _rollbackOnly = false;
  // The queued actions are dropped before ROLLBACK runs, so they are gone even if that statement
  // raises.
  FinishTransaction(false);
  // Some errors (a full disk, an I/O error) end the transaction inside SQLite already.
  if (!sqlite3_get_autocommit(_db)) Exec("ROLLBACK;");
}

void SQLiteDB2::FailTransaction() {
  // Depth is 0 when EndTransaction has already rolled back a doomed transaction; the scope's
  // destructor still calls here and must find nothing to do.
  if (!_db || _transactions == 0) return;
  if (_transactions == 1) {
    RollbackTransaction();
  } else {
    _transactions -= 1;
    _rollbackOnly = true;
  }
}

void SQLiteDB2::AfterCommit(std::function<void()> action) {
  if (_transactions == 0) action();
  else _afterCommit.push_back(std::move(action));
}

void SQLiteDB2::FinishTransaction(bool committed) {
  std::vector<std::function<void()>> actions;
  // The queue is emptied before any action runs, so an action can open a transaction and queue new
  // work without disturbing this loop. Depth is already 0 by then.
  actions.swap(_afterCommit);
  if (committed)
    for (auto& action : actions) action();
}

std::unique_ptr<SQLiteQuery2> SQLiteDB2::Query(std::string_view queryFormat,
                                               const std::vector<DBValue>& queryFormatArgs,
                                               const std::vector<DBValue>& queryBindArgs) {
  RequireOpen();
  auto query = std::make_unique<SQLiteQuery2>(*this, StatementText(queryFormat, queryFormatArgs));
  for (const DBValue& arg : queryBindArgs) {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          // Null has no value to pass, so it takes its own call. If a bind raises, the unique_ptr
          // destroys the query and so releases the statement.
          if constexpr (std::is_same_v<T, std::monostate>) query->BindNull();
          else query->Bind(v);
        },
        arg);
  }
  return query;
}

int SQLiteDB2::Exec(std::string_view queryFormat, const std::vector<DBValue>& queryFormatArgs,
                    const std::vector<DBValue>& queryBindArgs) {
  auto query = Query(queryFormat, queryFormatArgs, queryBindArgs);
  // One step completes a statement that returns no rows. If it raises, Release is skipped and the
  // query's destructor finalises the statement.
  query->Step();
  int changed = query->ChangeCount();
  query->Release();
  return changed;
}

void SQLiteDB2::RegisterQuery(SQLiteQuery2* query) { _currentQueries.push_back(query); }

bool SQLiteDB2::UnregisterQuery(SQLiteQuery2* query) {
  auto it = std::find(_currentQueries.begin(), _currentQueries.end(), query);
  if (it == _currentQueries.end()) return false;
  _currentQueries.erase(it);
  return true;
}

sqlite3_stmt* SQLiteDB2::TakeCachedStatement(const std::string& text) {
  auto it = _statementCache.find(text);
  if (it == _statementCache.end() || it->second.empty()) return nullptr;
  // The statement leaves the cache while in use, so two open queries with the same text get
  // separate statements.
  sqlite3_stmt* vm = it->second.back();
  it->second.pop_back();
  --_cachedStatements;
  return vm;
}

void SQLiteDB2::CacheStatement(sqlite3_stmt* vm) {
  // Texts with values quoted into them would fill the cache without end; ours never do.
  static constexpr size_t kMostCached = 64;
  // The limit counts idle statements over all texts together, not per text.
  if (!_db || _cachedStatements >= kMostCached) {
    sqlite3_finalize(vm);
    return;
  }
  // The key is the SQL the statement was prepared from, which is what TakeCachedStatement looks
  // up.
  _statementCache[sqlite3_sql(vm)].push_back(vm);
  ++_cachedStatements;
}
