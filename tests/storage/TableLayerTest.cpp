/*
 * Drives the table layer against a real SQLite file and checks both sides of it: the typed records
 * in memory and the text rows they become, one row per id and field. The fixture opens one
 * connection with a device table and the Kinds table on it. Tests change records and save them,
 * then look at the file through separate connections, so they see committed data only. Reopening
 * drops the tables and the connection and loads again from the file, which shows what really
 * survived. Outside edits, triggers and locks provoke load errors, rollbacks and retries.
 */
#include <gtest/gtest.h>

#include <climits>

#include "storage/SQLiteQuery2.h"
#include "tests/storage/StorageFixture.h"

using storage_test::ExclusiveLock;
using storage_test::Rows;
using storage_test::StatementTrace;
using storage_test::Stored;

namespace {
// One field of every kind the profile can store, and one protected field.
class KindsRecord : public WriteableDBRecord {
 public:
  using WriteableDBRecord::WriteableDBRecord;
  bool flag = false;
  int32_t number = 0;
  // None is stored as no row at all, so an absent row and a null value read back the same.
  std::optional<std::string> text;
  SafeInt masked;
  float ratio = 0;
  SafeFloat maskedRatio;
  int64_t big = 0;
  SafeLong maskedBig;
  double precise = 0;
  DateTime when;
  bool guarded = false;

  // The order of these calls is also the key order of the JSON export, where the id comes last.
  static void Describe(DBCatalogue<KindsRecord>& c) {
    using R = KindsRecord;
    c(&R::flag, DBFieldAttribute("flag", true));
    c(&R::number, DBFieldAttribute("number", true));
    c(&R::text, DBFieldAttribute("text", true));
    c(&R::masked, DBFieldAttribute("masked", true));
    c(&R::ratio, DBFieldAttribute("ratio", true));
    c(&R::maskedRatio, DBFieldAttribute("maskedRatio", true));
    c(&R::big, DBFieldAttribute("big", true));
    c(&R::maskedBig, DBFieldAttribute("maskedBig", true));
    c(&R::precise, DBFieldAttribute("precise", true));
    c(&R::when, DBFieldAttribute("when", true));
    // This longer form makes the field protected: saving it also writes an h_guarded row holding a
    // digest that includes the field name and the device id.
    c(&R::guarded, DBFieldAttribute("guarded", 0, true, "True", true));
  }
};

class KindsTable : public WriteableDBTable2 {
 public:
  explicit KindsTable(std::shared_ptr<SQLiteDB2> db)
      : WriteableDBTable2(std::move(db), "Kinds", DBRecordType::Of<KindsRecord>(), true) {}
};

class TableLayerTest : public storage_test::ProfileTest {
 protected:
  // The base goes first because it creates the data folder and resets UserDBManager; run
  // afterwards, it would undo the device table that Open installs.
  void SetUp() override {
    ProfileTest::SetUp();
    Open();
  }
  // The device table is created before Kinds, so when loading Kinds throws, it is the one table
  // left in initedTables. The throw also skips the assignment, so kinds keeps the null that Reopen
  // gave it.
  void Open() {
    db = std::make_shared<SQLiteDB2>();
    db->Open(DbPath().string(), true);
    UserDBManager::userDevice = WriteableDBTable2::Create<UserDeviceTable>(db);
    kinds = WriteableDBTable2::Create<KindsTable>(db);
  }
  // Lets go of both tables before the connection they were given. The new table builds its records
  // from the file, so fetch them again with Record instead of using references taken earlier.
  void Reopen() {
    kinds.reset();
    UserDBManager::userDevice.reset();
    db.reset();
    Open();
  }
  // Dereferences without a check, so the id must be loaded; a test that is unsure asks
  // GetObjectById and compares with nullptr.
  KindsRecord& Record(int id) { return *kinds->GetObjectById<KindsRecord>(id); }
  std::string Value(int id, const std::string& field) { return Stored(DbPath(), "Kinds", id, field); }
  std::string Hash(const std::string& input) { return SHA1Hasher().HexDigest(input); }

  // Declared before the table so that it is destroyed after it; both go before the base's
  // temporary folder does.
  std::shared_ptr<SQLiteDB2> db;
  std::unique_ptr<KindsTable> kinds;
};

// Picks values that break careless conversion: the ends of the integer ranges, quotes and SQL
// inside the text, and fractions with more digits than the file keeps. Returns the record so that
// Save can be chained.
KindsRecord& Fill(KindsRecord& r) {
  r.flag = true;
  r.number = INT_MIN;
  r.text = "O'Brien said \"hi\"; DROP TABLE Kinds; --";
  r.masked.SetValue(INT_MAX);
  r.ratio = 12.345678f;
  r.maskedRatio.SetValue(-0.5f);
  r.big = INT64_MIN;
  r.maskedBig.SetValue(INT64_MAX);
  r.precise = 1.0 / 3.0;
  r.when = DateTime(2020, 1, 1).AddMilliseconds(123);
  r.guarded = true;
  return r;
}
}  // namespace

TEST_F(TableLayerTest, EveryValueKindRoundTripsThroughTheFile) {
  Fill(kinds->MakeNewObject<KindsRecord>()).Save();
  kinds->MakeNewObject<KindsRecord>().Save();  // every field at its default, the text none

  // Floats are stored with seven significant digits (12.345678 becomes 12.34568) and doubles with
  // fifteen. The date is 737424 days of 86400 seconds, which is 63713433600, plus 123 ms as the
  // fraction.
  const std::vector<std::pair<std::string, std::string>> texts{
      {"flag", "True"},
      {"number", "-2147483648"},
      {"text", "O'Brien said \"hi\"; DROP TABLE Kinds; --"},
      {"masked", "2147483647"},
      {"ratio", "12.34568"},
      {"maskedRatio", "-0.5"},
      {"big", "-9223372036854775808"},
      {"maskedBig", "9223372036854775807"},
      {"precise", "0.333333333333333"},
      {"when", "63713433600.123"},  // seconds since 0001-01-01, not since 1970
      {"guarded", "True"},
      {"id", "1"}};
  for (const auto& [field, text] : texts) EXPECT_EQ(Value(1, field), text) << field;
  EXPECT_EQ(Value(2, "text"), "<none>");
  EXPECT_EQ(Value(2, "when"), "0");
  EXPECT_EQ(Value(2, "flag"), "False");

  // The row held "False" until now, so the true flag checked at the end can only come from this
  // edit. The field is unprotected, which is why the edit does not count as an abuse change.
  Rows(DbPath(), "UPDATE Kinds SET value = 'tRUE' WHERE id = 2 AND field = 'flag'");  // any letter case reads
  Reopen();
  ASSERT_EQ(kinds->Count(), 2);
  EXPECT_FALSE(kinds->WasAbuseChange());
  KindsRecord& r = Record(1);
  EXPECT_TRUE(r.flag);
  EXPECT_EQ(r.number, INT_MIN);
  EXPECT_EQ(r.text, "O'Brien said \"hi\"; DROP TABLE Kinds; --");
  EXPECT_EQ(r.masked.GetValue(), INT_MAX);
  // Compared with the rounded value and not the one Fill set: the digits beyond the seventh are
  // lost in the file.
  EXPECT_EQ(r.ratio, 12.34568f);
  EXPECT_EQ(r.maskedRatio.GetValue(), -0.5f);
  EXPECT_EQ(r.big, INT64_MIN);
  EXPECT_EQ(r.maskedBig.GetValue(), INT64_MAX);
  EXPECT_EQ(r.precise, 0.333333333333333);
  EXPECT_EQ(r.when, DateTime(2020, 1, 1).AddMilliseconds(123));
  EXPECT_TRUE(r.guarded);
  EXPECT_EQ(Record(2).text, std::nullopt);
  EXPECT_TRUE(Record(2).flag);
}

TEST_F(TableLayerTest, SavesWriteOnlyChangedFieldsWithBoundValues) {
  KindsRecord& r = kinds->MakeNewObject<KindsRecord>();
  // Fourteen rows result: ten non-null fields, the id, and the three integrity rows rc, h_guarded
  // and profico.
  r.Save();
  // One row per non-null field (the text is none), the id row included, plus the integrity rows.
  EXPECT_EQ(Rows(DbPath(), "SELECT id, field FROM Kinds ORDER BY id, field"),
            (std::vector<std::string>{"0|rc", "1|big", "1|flag", "1|guarded", "1|h_guarded", "1|id", "1|masked",
                                      "1|maskedBig", "1|maskedRatio", "1|number", "1|precise", "1|profico",
                                      "1|ratio", "1|when"}));

  // Attached after the first save, so its inserts are not listed. The trace reports statements
  // with their placeholders, so a value pasted into the SQL text would show up in the comparisons.
  StatementTrace trace(db->Connection());
  // With nothing changed the transaction is still opened and committed, but no row is written.
  r.Save();
  EXPECT_EQ(trace.statements, (std::vector<std::string>{"BEGIN;", "COMMIT;"}));

  const std::string update = "UPDATE OR IGNORE Kinds SET value = ? WHERE id = ? AND field = ?;";
  trace.statements.clear();
  r.number = 7;
  r.Save();
  EXPECT_EQ(trace.statements, (std::vector<std::string>{"BEGIN;", update, "COMMIT;"}));

  trace.statements.clear();
  // One changed field costs two updates here, the value and its h_guarded digest.
  r.guarded = true;
  r.Save();
  EXPECT_EQ(trace.statements, (std::vector<std::string>{"BEGIN;", update, update, "COMMIT;"}));
  EXPECT_EQ(Value(1, "h_guarded"), Hash(std::string("True") + "guarded" + kDeviceId));

  // A row the file lacks although the table saved it (deleted behind its back, or a field
  // added after the file was written) is inserted when the update matches nothing.
  Rows(DbPath(), "DELETE FROM Kinds WHERE id = 1 AND field = 'number'");
  // The DELETE ran on another connection and is not traced; this only drops the statements of the
  // previous save.
  trace.statements.clear();
  r.number = 8;
  r.Save();
  EXPECT_EQ(trace.statements, (std::vector<std::string>{"BEGIN;", update,
                                                        "INSERT OR IGNORE INTO Kinds (id, field, value) VALUES(?, ?, ?);",
                                                        "COMMIT;"}));
  EXPECT_EQ(Value(1, "number"), "8");
}

TEST_F(TableLayerTest, UnknownRowsAreIgnoredAndKept) {
  kinds->MakeNewObject<KindsRecord>().Save();
  Rows(DbPath(), "INSERT INTO Kinds VALUES (1, 'retired', 'x')");
  Reopen();
  Record(1).number = 3;
  // Even a full save leaves the row of a field the record does not describe.
  Record(1).SaveAll();
  Reopen();
  EXPECT_EQ(Value(1, "retired"), "x");
  EXPECT_EQ(Record(1).number, 3);
}

TEST_F(TableLayerTest, NewIdsFollowTheHighestSeen) {
  // Takes id 1 but is never saved, so the reload below forgets it and the highest id comes from
  // record 3 alone.
  EXPECT_EQ(kinds->MakeNewObject<KindsRecord>().id, 1);
  kinds->MakeNewObject<KindsRecord>(3).Save();
  Reopen();
  EXPECT_EQ(kinds->MaxId(), 3);  // record 1 never reached the file
  // An id given explicitly does not raise MaxId: it stays 3, and the next automatic id is 4
  // although 7 is in use.
  EXPECT_EQ(kinds->MakeNewObject<KindsRecord>(7).id, 7);
  EXPECT_EQ(kinds->MaxId(), 3);
  EXPECT_EQ(kinds->MakeNewObject<KindsRecord>().id, 4);
  // Indexes follow the order in which records entered the table: 3, 7, 4.
  EXPECT_EQ(kinds->IndexOf(7), 1);
  EXPECT_EQ(kinds->GetRecordByIndex<KindsRecord>(2)->id, 4);
  EXPECT_EQ(kinds->Count(), 3);
}

// A record whose "id" row names another id than its rows is kept under the id it names; a new
// record takes the next id free of both, and is the one in the table.
TEST_F(TableLayerTest, NewRecordsNeverReuseTheIdOfALoadedOne) {
  kinds->MakeNewObject<KindsRecord>().Save();
  // Only the value of the id row changes; the rows themselves stay under id 1. Both 1 and 2 are
  // therefore taken, and the new record gets 3.
  Rows(DbPath(), "UPDATE Kinds SET value = '2' WHERE id = 1 AND field = 'id'");
  Reopen();
  ASSERT_NE(kinds->GetObjectById<KindsRecord>(2), nullptr);
  KindsRecord& made = kinds->MakeNewObject<KindsRecord>();
  EXPECT_EQ(made.id, 3);
  EXPECT_EQ(kinds->GetObjectById<KindsRecord>(3), &made);
  made.number = 7;
  made.Save();
  EXPECT_EQ(Value(3, "number"), "7");
}

// An id at the top of the int range leaves no room for the next one: the load stops with its
// error and the file is left as it was.
TEST_F(TableLayerTest, AnIdThatLeavesNoRoomStopsTheLoadAndTouchesNothing) {
  struct Case {
    const char* sql;
    const char* error;
  };
  // The id can come from the id column or from the value of the id row, and both are checked. The
  // third case exceeds 32 bits and must be reported unclipped, not wrapped to a small number.
  const Case cases[] = {
      {"UPDATE Kinds SET id = 2147483647 WHERE id = 1", "DB: record id 2147483647 in Kinds leaves no room for the next id"},
      {"UPDATE Kinds SET value = '2147483647' WHERE id = 1 AND field = 'id'",
       "DB: record id 2147483647 in Kinds leaves no room for the next id"},
      {"UPDATE Kinds SET id = 5000000000 WHERE id = 1", "DB: record id 5000000000 in Kinds leaves no room for the next id"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    kinds->MakeNewObject<KindsRecord>(1).Save();
    Rows(DbPath(), c.sql);
    // Taken after the edit, so the comparison shows that the failed load itself changed nothing.
    const auto before = Rows(DbPath(), "SELECT * FROM Kinds ORDER BY id, field");
    try {
      Reopen();
      ADD_FAILURE() << "loaded";
    } catch (const DBConversionError& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
    EXPECT_EQ(Rows(DbPath(), "SELECT * FROM Kinds ORDER BY id, field"), before);
    // The failed load left no Kinds table; emptying the file lets the reopen succeed and gives the
    // next case a fresh start.
    Rows(DbPath(), "DELETE FROM Kinds");
    Reopen();
  }
}

TEST_F(TableLayerTest, AValueThatDoesNotConvertFailsTheLoad) {
  kinds->MakeNewObject<KindsRecord>().Save();
  // Starts with valid digits on purpose: the value must be refused whole, not read as 12.
  Rows(DbPath(), "UPDATE Kinds SET value = '12abc' WHERE field = 'number'");
  try {
    Reopen();
    FAIL() << "loaded";
  } catch (const DBConversionError& e) {
    EXPECT_STREQ(e.what(), "DB: cannot read '12abc' as int (field number)");
  }
  EXPECT_EQ(kinds, nullptr);
  EXPECT_EQ(UserDBManager::initedTables.size(), 1u);  // the device table only
}

// A save that fails part-way writes nothing, and the next save writes the same fields again,
// also for a record whose first save failed.
TEST_F(TableLayerTest, AFailedSaveIsRolledBackAndTheNextSaveWritesAgain) {
  // Installs a trigger that aborts matching writes with the text "refused", which then ends the
  // SQLiteError message. It has to be dropped with allow before a save can succeed.
  auto failWhere = [&](const std::string& when) {
    Rows(DbPath(), "CREATE TRIGGER refuse BEFORE " + when + " BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  };
  auto allow = [&] { Rows(DbPath(), "DROP TRIGGER refuse"); };

  KindsRecord& r = kinds->MakeNewObject<KindsRecord>();
  failWhere("INSERT ON Kinds WHEN NEW.field = 'rc'");  // the very last write of a first save
  try {
    r.Save();
    FAIL() << "saved";
  } catch (const SQLiteError& e) {
    EXPECT_STREQ(e.what(), "SQLite step fail! error: refused");
  }
  EXPECT_EQ(db->TransactionDepth(), 0);
  EXPECT_EQ(Rows(DbPath(), "SELECT count(*) FROM Kinds"), std::vector<std::string>{"0"});
  allow();
  r.Save();
  EXPECT_EQ(Value(1, "number"), "0");
  EXPECT_EQ(Value(0, "rc"), Hash(std::string("1Kinds") + kDeviceId));

  r.number = 5;
  r.text = "new";
  // The number already has a row and goes through as an update; the text was none, so it needs an
  // insert and hits the trigger. The number still reading "0" afterwards proves the rollback.
  failWhere("INSERT ON Kinds WHEN NEW.field = 'text'");  // after the number was updated
  EXPECT_THROW(r.Save(), SQLiteError);
  EXPECT_EQ(Value(1, "number"), "0");
  EXPECT_EQ(Value(1, "text"), "<none>");
  allow();
  // Nothing is assigned again: both fields must still count as changed after the failure.
  r.Save();
  EXPECT_EQ(Value(1, "number"), "5");
  EXPECT_EQ(Value(1, "text"), "new");
}

TEST_F(TableLayerTest, ALockedOrReadOnlyFileRaisesAndLosesNothing) {
  struct Case {
    const char* name;
    std::function<std::function<void()>()> block;  // returns the unblock
    const char* error;
  };
  std::vector<Case> cases{
      {"locked by another connection",
       [&] {
         // Held by shared_ptr because std::function needs a copyable callable; the unblock
         // function owns the lock and releases it by resetting the pointer.
         auto lock = std::make_shared<ExclusiveLock>(DbPath());
         return [lock]() mutable { lock.reset(); };
       },
       "SQLite step fail! error: database is locked"},
      {"read-only",
       [&] {
         db->Exec("PRAGMA query_only = 1;");
         return [&] { db->Exec("PRAGMA query_only = 0;"); };
       },
       "SQLite step fail! error: attempt to write a readonly database"},
  };
  KindsRecord& r = kinds->MakeNewObject<KindsRecord>();
  r.number = 1;
  r.Save();
  // The value to save in the current case; next - 1 is the last one that reached the file.
  int next = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto unblock = c.block();
    r.number = next;
    try {
      r.Save();
      ADD_FAILURE() << "saved";
    } catch (const SQLiteError& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
    unblock();
    EXPECT_EQ(Value(1, "number"), std::to_string(next - 1));  // what was saved before is there
    r.Save();
    EXPECT_EQ(Value(1, "number"), std::to_string(next));
    ++next;
  }
}

TEST_F(TableLayerTest, DeletionsRewriteTheRecordCount) {
  for (int i = 0; i < 3; ++i) kinds->MakeNewObject<KindsRecord>().Save();
  kinds->DeleteObject(2);
  kinds->DeleteObject(9);  // absent: nothing
  // Id 0 is no record: it carries the rc row, the digest of record count, table name and device
  // id.
  EXPECT_EQ(Rows(DbPath(), "SELECT DISTINCT id FROM Kinds ORDER BY id"), (std::vector<std::string>{"0", "1", "3"}));
  EXPECT_EQ(Value(0, "rc"), Hash(std::string("2Kinds") + kDeviceId));
  EXPECT_EQ(kinds->Count(), 2);
  Reopen();
  EXPECT_FALSE(kinds->WasAbuseChange());
  kinds->DeleteAll();
  EXPECT_EQ(Rows(DbPath(), "SELECT id, field FROM Kinds"), std::vector<std::string>{"0|rc"});
  EXPECT_EQ(Value(0, "rc"), Hash(std::string("0Kinds") + kDeviceId));
  EXPECT_EQ(kinds->Count(), 0);
}

TEST_F(TableLayerTest, JsonKeepsEveryKindAndSixtyFourBitIntegersExactly) {
  Fill(kinds->MakeNewObject<KindsRecord>()).Save();
  nlohmann::ordered_json array = kinds->ExportToJSON();
  // The 64-bit values must stay integers: 9223372036854775807 does not fit a double, which would
  // round it up by one.
  EXPECT_EQ(array.dump(),
            R"([{"flag":true,"number":-2147483648,"text":"O'Brien said \"hi\"; DROP TABLE Kinds; --",)"
            R"("masked":2147483647,"ratio":12.34568,"maskedRatio":-0.5,"big":-9223372036854775808,)"
            R"("maskedBig":9223372036854775807,"precise":0.333333333333333,"when":63713433600.123,)"
            R"("guarded":true,"id":1}])");

  kinds->ImportFromJSON(array);
  Reopen();
  EXPECT_EQ(kinds->ExportToJSON(), array);
  EXPECT_EQ(Record(1).maskedBig.GetValue(), INT64_MAX);
  EXPECT_EQ(Record(1).big, INT64_MIN);
}

TEST_F(TableLayerTest, ImportSkipsElementsWithoutIdAndRefusesABadOneWhole) {
  kinds->MakeNewObject<KindsRecord>(5).Save();
  // The first element has no id and is skipped. The import replaces the contents, so record 5
  // disappears and 40 is the only record left.
  EXPECT_TRUE(kinds->ImportFromJSON(nlohmann::ordered_json::parse(R"([{"number": 3}, {"id": 40, "number": 2, "text": null}])")));
  EXPECT_EQ(kinds->Count(), 1);
  EXPECT_EQ(kinds->MaxId(), 40);
  EXPECT_EQ(Record(40).number, 2);
  EXPECT_EQ(Record(40).text, std::nullopt);
  EXPECT_EQ(Value(5, "id"), "<none>");

  LogCapture log;
  // The bad id is in the element at index 1, as the path Kinds/1/id says. The valid elements
  // around it are not taken either.
  EXPECT_FALSE(kinds->ImportFromJSON(nlohmann::ordered_json::parse(R"([{"id": 1}, {"id": "x"}, {"id": 3}])")));
  EXPECT_EQ(log.Lines(LogLevel::Error),
            std::vector<std::string>{"Profile import refused: Kinds/1/id: DB: cannot read 'x' as int (field id)"});
  Reopen();
  EXPECT_EQ(kinds->Count(), 1);  // as it was
  EXPECT_EQ(Record(40).number, 2);
  EXPECT_FALSE(kinds->WasAbuseChange());
}

// Saves inside an outer transaction commit with it; when one of them fails, the whole
// transaction is rolled back and none of its saves counts as written.
TEST_F(TableLayerTest, SavesInsideAnOuterTransactionCommitOrFailTogether) {
  KindsRecord& a = kinds->MakeNewObject<KindsRecord>();
  KindsRecord& b = kinds->MakeNewObject<KindsRecord>();
  db->BeginTransaction();
  a.Save();
  b.Save();
  // The value is read on another connection, which sees the rows only after the outer
  // EndTransaction.
  EXPECT_EQ(Value(1, "id"), "<none>");  // not committed yet
  db->EndTransaction();
  EXPECT_EQ(Value(2, "id"), "2");

  Rows(DbPath(), "CREATE TRIGGER refuse BEFORE INSERT ON Kinds WHEN NEW.value = 'refused' "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  db->BeginTransaction();
  a.number = 9;
  a.Save();
  b.text = "refused";
  // The failed inner save dooms the outer transaction, so EndTransaction throws instead of
  // committing what a saved before.
  EXPECT_THROW(b.Save(), SQLiteError);
  try {
    db->EndTransaction();
    ADD_FAILURE() << "committed";
  } catch (const SQLiteError& e) {
    EXPECT_STREQ(e.what(), "DB: transaction rolled back");
  }
  EXPECT_EQ(Value(1, "number"), "0");
  Rows(DbPath(), "DROP TRIGGER refuse");
  // The earlier save of a returned without an error but was rolled back with the rest, so its
  // number must count as unsaved and be written now.
  a.Save();
  EXPECT_EQ(Value(1, "number"), "9");
}
