/*
 * Tests the SQLite wrapper by itself, without a profile: values going in and out, statement reuse,
 * counted transactions, opening and closing, and the write-ahead log. Each test starts with a new
 * file holding one table t, whose columns cover text, integers, reals and blobs. Queries are
 * stepped row by row and released when done, which also makes them available for reuse. Errors are
 * compared by their full text, and what was stored is often read back with Rows straight from the
 * file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "storage/SQLiteDB2.h"
#include "storage/SQLiteQuery2.h"
#include "tests/storage/StorageFixture.h"

using storage_test::Rows;
using storage_test::StatementTrace;
using storage_test::TempFolder;

namespace {
class SQLiteTest : public testing::Test {
 protected:
  void SetUp() override {
    // The flag allows a missing file to be created; with false, Open fails when there is none.
    db.Open(file.string(), true);
    db.Exec("CREATE TABLE t (n TEXT, i INTEGER, l INTEGER, d REAL, b BLOB);");
  }
  // Returns a fixed text when nothing is thrown, so a missing error shows up as a plain mismatch.
  // Only SQLiteError is caught; another exception type still fails the test.
  std::string Error(const std::function<void()>& action) {
    try {
      action();
    } catch (const SQLiteError& e) {
      return e.what();
    }
    return "<no error>";
  }
  // The order of these members matters: file is built from the path of temp, and destruction runs
  // backwards, so db goes before the folder that holds its file.
  TempFolder temp;
  std::filesystem::path file = temp.path() / "t.db";
  SQLiteDB2 db;
};
}  // namespace

TEST_F(SQLiteTest, ValuesRoundTripAsFormatTextOrBoundParameters) {
  // A quote in a format argument is doubled, so the text is stored intact.
  db.Exec("INSERT INTO t (n) VALUES ('{0}');", {std::string("O'Brien")});
  std::vector<uint8_t> blob{0, 1, 255};
  // The empty second argument is the list for format text; the third is bound to the question
  // marks and never parsed as SQL, so the DROP TABLE text is plain data. 9007199254740993 is 2^53
  // + 1, which a double cannot hold, so a detour through one would return a value ending in 992.
  // The blob starts with a zero byte, which would cut it short if it were handled as a C string.
  db.Exec("INSERT INTO t VALUES (?, ?, ?, ?, ?);", {},
          {std::string("Robert'); DROP TABLE t; --"), int32_t{-7}, int64_t{9'007'199'254'740'993}, 0.1, blob});
  db.Exec("INSERT INTO t VALUES (?, ?, ?, ?, ?);", {}, {DBValue(), DBValue(), DBValue(), DBValue(), DBValue()});

  auto q = db.Query("SELECT * FROM t ORDER BY rowid;");
  ASSERT_TRUE(q->Step());
  EXPECT_EQ(q->GetString("n"), "O'Brien");
  ASSERT_TRUE(q->Step());
  EXPECT_EQ(q->GetString("n"), "Robert'); DROP TABLE t; --");
  EXPECT_EQ(q->GetInt("i"), -7);
  EXPECT_EQ(q->GetLong("l"), 9'007'199'254'740'993);
  EXPECT_EQ(q->GetDouble("d"), 0.1);
  EXPECT_FLOAT_EQ(q->GetFloat("d"), 0.1f);
  EXPECT_EQ(q->GetBlob("b"), blob);
  // These are SQLite's own type codes, taken from the value in the current row and not from the
  // column's declaration; the row of NULLs below gives 5 for the same column.
  EXPECT_EQ(q->GetFieldType("n"), 3);
  EXPECT_EQ(q->GetFieldType("i"), 1);
  EXPECT_EQ(q->GetFieldType("d"), 2);
  EXPECT_EQ(q->GetFieldType("b"), 4);
  // SQLite itself would convert -7 to text on request; the wrapper compares the type first and
  // throws instead.
  EXPECT_EQ(Error([&] { q->GetString("i"); }), "SQLite wrong field type (expecting string) : i");
  EXPECT_EQ(Error([&] { q->GetInt("n"); }), "SQLite wrong field type (expecting int) : n");
  EXPECT_EQ(Error([&] { q->GetLong("d"); }), "SQLite wrong field type (expecting long) : d");
  EXPECT_EQ(Error([&] { q->GetDouble("i"); }), "SQLite wrong field type (expecting double) : i");
  EXPECT_EQ(Error([&] { q->GetBlob("n"); }), "SQLite wrong field type (expecting byte[]) : n");
  EXPECT_EQ(Error([&] { q->GetInt("missing"); }), "SQLite unknown field name: missing");
  ASSERT_TRUE(q->Step());
  // GetString and GetFloat throw on NULL rather than return a default, so a reader has to ask
  // IsNULL first.
  EXPECT_TRUE(q->IsNULL("n"));
  EXPECT_EQ(q->GetFieldType("n"), 5);
  EXPECT_EQ(Error([&] { q->GetString("n"); }), "SQLite wrong field type (expecting string) : n");
  EXPECT_EQ(Error([&] { q->GetFloat("d"); }), "SQLite wrong field type (expecting float) : d");
  EXPECT_FALSE(q->Step());
  q->Release();
  EXPECT_EQ(Rows(file, "SELECT count(*) FROM t"), std::vector<std::string>{"3"});
}

TEST_F(SQLiteTest, ExecCountsChangedRowsAndBindingFollowsPositions) {
  EXPECT_EQ(db.Exec("UPDATE t SET i = 1 WHERE n = ?;", {}, {std::string("nobody")}), 0);
  auto insert = db.Query("INSERT INTO t (n, i) VALUES (?, ?);");
  insert->Bind("a");
  insert->Bind(int32_t{1});
  // False means that there is no row to read, not that the insert failed.
  EXPECT_FALSE(insert->Step());
  insert->Reset();  // bindings kept, binding restarts at 1
  // Only n is bound again; i keeps 1 from the round before, which gives the row b|1.
  insert->Bind("b");
  EXPECT_FALSE(insert->Step());
  insert->Reset();
  // BindAt names its position, so the order of the calls is free; both old bindings are replaced
  // and the row is NULL|5.
  insert->BindAt(int64_t{5}, 2);
  insert->BindNullAt(1);
  EXPECT_FALSE(insert->Step());
  insert->Release();
  EXPECT_EQ(Rows(file, "SELECT n, i FROM t ORDER BY rowid"), (std::vector<std::string>{"a|1", "b|1", "NULL|5"}));
  // Rows a and b both have i = 1, so two rows change.
  EXPECT_EQ(db.Exec("UPDATE t SET i = 2 WHERE i = ?;", {}, {int32_t{1}}), 2);
  EXPECT_EQ(Error([&] { db.Query("SELEC 1;"); }), "Error with prepare query! error:near \"SELEC\": syntax error");
  // A released statement is reused for the same text, without its old bindings.
  auto first = db.Query("SELECT ? AS v;", {}, {int32_t{5}});
  ASSERT_TRUE(first->Step());
  EXPECT_EQ(first->GetInt("v"), 5);
  // The statement has to be released before the same text is asked for again, otherwise it would
  // still be in use.
  first->Release();
  auto again = db.Query("SELECT ? AS v;");
  ASSERT_TRUE(again->Step());
  EXPECT_TRUE(again->IsNULL("v"));
  again->Release();
  // Parameter positions start at 1, so with one question mark both 3 and 0 are out of range.
  auto bind = db.Query("SELECT ?;");
  EXPECT_EQ(Error([&] { bind->BindAt(std::string("x"), 3); }), "SQLite fail to bind string with error: column index out of range");
  EXPECT_EQ(Error([&] { bind->BindNullAt(0); }), "SQLite fail to bind null error: column index out of range");
}

TEST_F(SQLiteTest, TransactionsNestByCount) {
  StatementTrace trace(db.Connection());
  int committed = 0;
  db.BeginTransaction();
  db.BeginTransaction();
  db.Exec("INSERT INTO t (n) VALUES ('x');");
  // The callback waits for the real commit, not for the end of the level that registered it.
  db.AfterCommit([&] { ++committed; });
  db.EndTransaction();
  EXPECT_EQ(committed, 0);  // the outer level has not committed yet
  db.EndTransaction();
  EXPECT_EQ(committed, 1);
  // Two levels send a single BEGIN and a single COMMIT: the inner pair only moves the counter and
  // creates no savepoint.
  EXPECT_EQ(trace.statements,
            (std::vector<std::string>{"BEGIN;", "INSERT INTO t (n) VALUES ('x');", "COMMIT;"}));

  EXPECT_EQ(Error([&] { db.EndTransaction(); }), "DB: unexpected EndTransaction");
  EXPECT_EQ(Error([&] { db.RollbackTransaction(); }), "DB: unexpected RollbackTransaction");
  db.BeginTransaction();
  db.BeginTransaction();
  // The refused call still gives up its level, taking the depth from 2 to 1. The next call is
  // therefore the outermost one, performs the rollback and leaves 0.
  EXPECT_EQ(Error([&] { db.RollbackTransaction(); }), "DB: you can't use nested rollback");
  db.RollbackTransaction();
  EXPECT_EQ(db.TransactionDepth(), 0);
}

TEST_F(SQLiteTest, AFailedInnerLevelRollsBackTheWholeTransaction) {
  bool ran = false;
  db.BeginTransaction();
  db.Exec("INSERT INTO t (n) VALUES ('outer');");
  db.BeginTransaction();
  db.Exec("INSERT INTO t (n) VALUES ('inner');");
  db.AfterCommit([&] { ran = true; });
  // FailTransaction closes the inner level and marks the whole transaction as failed. The outer
  // level cannot commit any more: its EndTransaction rolls back and throws, so the caller learns
  // that its own insert is lost too.
  db.FailTransaction();
  EXPECT_EQ(db.TransactionDepth(), 1);
  EXPECT_EQ(Error([&] { db.EndTransaction(); }), "DB: transaction rolled back");
  EXPECT_FALSE(ran);
  EXPECT_EQ(db.TransactionDepth(), 0);
  EXPECT_EQ(Rows(file, "SELECT count(*) FROM t"), std::vector<std::string>{"0"});
  db.FailTransaction();  // nothing open: nothing to do
  // The failed mark ends with its transaction, so a later statement is stored as usual.
  EXPECT_EQ(db.Exec("INSERT INTO t (n) VALUES ('after');"), 1);
}

TEST_F(SQLiteTest, OpenAndCloseErrors) {
  EXPECT_EQ(Error([&] { db.Open(file.string(), true); }), "DB: '" + file.string() + "' already opened");
  SQLiteDB2 other;
  std::string missing = (temp.path() / "missing.db").string();
  // A failed Open leaves the object closed, so the same object can be opened again further down.
  EXPECT_EQ(Error([&] { other.Open(missing, false); }), "DB: '" + missing + "' no such db");
  std::string noFolder = (temp.path() / "no" / "such" / "x.db").string();
  // Permission to create covers the file only, not the folders above it.
  EXPECT_EQ(Error([&] { other.Open(noFolder, true); }), "DB: '" + noFolder + "' open error");
  std::ofstream(temp.path() / "text.db") << "this is not a database, only some text that is long enough";
  // SQLite reads the file lazily: the first statement that needs it fails.
  other.Open((temp.path() / "text.db").string(), false);
  EXPECT_EQ(Error([&] { other.Exec("CREATE TABLE IF NOT EXISTS x (a);"); }),
            "Error with prepare query! error:file is not a database");
  other.Close();
  // On a closed database the calls report that it is not ready, so that check comes before the one
  // for an unmatched EndTransaction or RollbackTransaction.
  EXPECT_EQ(Error([&] { other.BeginTransaction(); }), "DB: not ready");
  EXPECT_EQ(Error([&] { other.EndTransaction(); }), "DB: not ready");
  EXPECT_EQ(Error([&] { other.RollbackTransaction(); }), "DB: not ready");

  // SQLite does not fully close a connection while statements on it are alive, so Close has to
  // release this one first.
  auto open = db.Query("SELECT 1;");
  EXPECT_FALSE(open->Released());
  db.Close();
  EXPECT_TRUE(open->Released());  // Close released it first
  // Close has already taken the query off the list, so there is nothing left to unregister.
  EXPECT_FALSE(db.UnregisterQuery(open.get()));
  db.Close();
  EXPECT_FALSE(db.IsOpen());
}

// The profile's commits go to a write-ahead log; the mode stays with the file, and what was
// committed is all in the file once it is closed.
TEST_F(SQLiteTest, TheWriteAheadLogIsKeptInTheFileAndFoldedInOnClose) {
  ASSERT_TRUE(db.UseWriteAheadLog());
  db.Exec("INSERT INTO t (n) VALUES ('kept');");
  db.Close();
  // SQLite copies the log into the main file and deletes it when the last connection closes.
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "t.db-wal"));
  SQLiteDB2 again;
  again.Open(file.string(), false);
  // This connection never asks for the log, so the answer comes from the file itself.
  auto mode = again.Query("PRAGMA journal_mode;");
  ASSERT_TRUE(mode->Step());
  EXPECT_EQ(mode->GetString("journal_mode"), "wal");
  mode->Release();
  auto row = again.Query("SELECT n FROM t;");
  ASSERT_TRUE(row->Step());
  EXPECT_EQ(row->GetString("n"), "kept");
  row->Release();

  std::ofstream(temp.path() / "text.db") << "this is not a database, only some text that is long enough";
  SQLiteDB2 text;
  text.Open((temp.path() / "text.db").string(), false);
  // Here an unusable file gives false and no exception, unlike Exec on the same kind of file.
  EXPECT_FALSE(text.UseWriteAheadLog());
}
