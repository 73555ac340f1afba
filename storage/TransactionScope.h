#pragma once
// One Begin/End level of a profile transaction. A level left without Commit (a statement raised,
// or the COMMIT itself failed) is failed: the outermost level rolls back, an inner one dooms the
// whole transaction (SQLiteDB2::FailTransaction).

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "storage/SQLiteDB2.h"

class TransactionScope {
 public:
  explicit TransactionScope(SQLiteDB2& db) : db_(db) { db_.BeginTransaction(); }
  TransactionScope(const TransactionScope&) = delete;
  TransactionScope& operator=(const TransactionScope&) = delete;
  ~TransactionScope() {
    if (done_) return;
    try {
      db_.FailTransaction();
    } catch (const std::exception& e) {
      // The first error is the one that propagates; this one is only reported.
      Debug::LogError(std::string("DB: rollback failed: ") + e.what());
    }
  }
  void Commit() {
    db_.EndTransaction();
    done_ = true;
  }

 private:
  SQLiteDB2& db_;
  bool done_ = false;
};
