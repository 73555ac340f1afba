/*
 * Checks that a JSON export of the profile can be imported again without loss, and that an import
 * is applied whole or not at all. Tests take an export as the reference, change the profile or
 * feed it a document, then export again and compare the two by value. A document that breaks the
 * rules gives a false result and one error line, while a statement that fails in SQLite comes out
 * as an exception. Reloading afterwards shows whether the file agrees with the records in memory.
 */
#include <gtest/gtest.h>

#include "tests/storage/StorageFixture.h"

using OJson = nlohmann::ordered_json;

namespace {
class ProfileJsonTest : public storage_test::ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    // The clock must stand still before the load, because the load stamps tableCreateTime from it
    // and a test later compares that stamp with DateTime::Now().
    Clock::SetFixed(1'700'000'000'000'000);  // whole seconds, so date-times compare exactly
    LoadProfile();
  }
  void TearDown() override {
    Clock::UseSystem();
    ProfileTest::TearDown();
  }
  // ordered_json keeps members in insertion order, so this list shows the order in which the
  // export wrote them; the plain json type would sort them by name.
  static std::vector<std::string> Keys(const OJson& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
  }
};
}  // namespace

TEST_F(ProfileJsonTest, AFreshProfileExportsEveryStoredFieldInCatalogueOrder) {
  OJson document = UserDBManager::ExportToJSON();
  EXPECT_EQ(Keys(document), (std::vector<std::string>{"UserDevice", "User", "UserCompleteLevel", "UserHelpLevel"}));
  // Equality of ordered_json objects depends on member order too, so this also requires id to come
  // after deviceId.
  EXPECT_EQ(document["UserDevice"], OJson::parse(R"([{"deviceId": "device-7f3a", "id": 1}])"));
  ASSERT_EQ(document["User"].size(), 1u);
  const OJson& user = document["User"][0];
  EXPECT_EQ(Keys(user),
            (std::vector<std::string>{"firstInitDone", "firstInitVersion", "tableCreateTime", "flag1", "flag2",
                                      "hintCount", "isMusic", "isSound", "isVibration", "language",
                                      "isTutorialComplete", "isShowRateDialog", "showRateUsDateTime", "isRateGame",
                                      "levelCompleteCount", "lastLoadedLevel", "keyCount", "dailyRewardIndex",
                                      "lastDailyShowTime", "applicationQuitOnLevel", "id"}));
  EXPECT_EQ(user["id"], 1);
  // The type is checked apart from the value, because json compares numbers across types and 5.0
  // would also equal 5.
  EXPECT_TRUE(user["keyCount"].is_number_integer());
  EXPECT_EQ(user["keyCount"], 5);
  EXPECT_EQ(user["lastLoadedLevel"], 1);
  EXPECT_EQ(user["isMusic"], true);
  EXPECT_TRUE(user["tableCreateTime"].is_number_float());
  EXPECT_EQ(user["tableCreateTime"].get<double>(), DBTable::ConvertToUnixTimestamp(DateTime::Now()));
  EXPECT_EQ(user["showRateUsDateTime"], 0.0);
  // Empty tables are exported as empty arrays and not left out, since the import leaves a table
  // alone when the document lacks it.
  EXPECT_EQ(document["UserCompleteLevel"], OJson::array());
  EXPECT_EQ(document["UserHelpLevel"], OJson::array());
}

TEST_F(ProfileJsonTest, ImportRestoresAnExportedProfile) {
  UserDBManager::userCompleteLevel->SetCompleteLevel(10, 12.5f, "");
  UserDBManager::userCompleteLevel->SetCompleteLevel(20, 0, "need_accelerometer");
  UserDBManager::userHelpLevel->AddHelp(10);
  // A new profile starts with 5 keys, so the saved document holds 7.
  UserDBManager::user->AddKey(2);
  OJson saved = UserDBManager::ExportToJSON();
  // 12.5 has an exact binary form, so the float equals the parsed double without any tolerance.
  EXPECT_EQ(saved["UserCompleteLevel"][0], OJson::parse(R"({"time": 12.5, "error": "", "id": 10})"));

  // The profile now moves away from the saved document in two ways: values change (17 keys,
  // another language) and records are added (level 30, help 20). The import has to restore the
  // first and remove the second.
  UserDBManager::user->AddKey(10);
  User().language = "Thai";
  User().Save();
  UserDBManager::userCompleteLevel->SetCompleteLevel(30, 1, "");
  UserDBManager::userHelpLevel->AddHelp(20);
  OJson document = saved;
  document["UserDevice"][0]["deviceId"] = "someone-else";  // never imported

  UserDBManager::ImportFromJSON(document);
  // saved still holds the real device id, so equality here also proves that the foreign one was
  // ignored.
  EXPECT_EQ(UserDBManager::ExportToJSON(), saved);
  EXPECT_EQ(User().keyCount.GetValue(), 7);  // the cached record was replaced
  // The first comparison reads the records in memory; after a reload the same comparison covers
  // the file.
  Reload();
  EXPECT_EQ(UserDBManager::ExportToJSON(), saved);
  // No table is marked on loading, so the import left digest rows that agree with the values it
  // wrote.
  for (WriteableDBTable2* table : UserDBManager::initedTables) EXPECT_FALSE(table->WasAbuseChange());
}

TEST_F(ProfileJsonTest, ImportLeavesTablesTheDocumentLacks) {
  UserDBManager::userHelpLevel->AddHelp(4);
  UserDBManager::ImportFromJSON(OJson::parse(R"({"UserCompleteLevel": [{"id": 40, "time": 2.5}]})"));
  EXPECT_EQ(UserDBManager::userHelpLevel->GetHelp(4), 1);
  EXPECT_EQ(UserDBManager::user->Count(), 1);
  EXPECT_EQ(UserDBManager::userCompleteLevel->Count(), 1);
  EXPECT_EQ(UserDBManager::userCompleteLevel->MaxId(), 40);
  // The imported record has no error member, so the field is nullopt, which differs from the empty
  // text that SetCompleteLevel stores when given one.
  EXPECT_EQ(UserDBManager::userCompleteLevel->GetObjectById<UserCompleteLevelRecord>(40)->error, std::nullopt);
}

// The whole document is checked before anything changes: a refused one names the table, the
// element and the member, and leaves every table and the file as they were.
TEST_F(ProfileJsonTest, ABadDocumentIsRefusedWholeAndChangesNothing) {
  UserDBManager::userCompleteLevel->SetCompleteLevel(10, 12.5f, "");
  const OJson before = UserDBManager::ExportToJSON();
  // The raw rows are kept as well, because they include the digest rows, which the export does not
  // show.
  const auto rows = storage_test::Rows(DbPath(), "SELECT * FROM User UNION ALL SELECT * FROM UserCompleteLevel");
  struct Case {
    OJson document;
    const char* error;
  };
  // Errors give the path as table, zero-based element and member, so UserCompleteLevel/1/id is the
  // second record. In the duplicate case the User array comes first and is acceptable, yet User
  // must stay untouched, which holds only if checking is finished before writing starts.
  const Case cases[] = {
      {OJson::parse(R"([])"), "Profile import refused: expected an object with one member per table"},
      {OJson::parse(R"({"UserCompleteLevel": {"id": 4}})"),
       "Profile import refused: UserCompleteLevel: expected an array of records"},
      {OJson::parse(R"({"User": [], "UserCompleteLevel": [{"id": 4}, {"id": 4, "time": 2}]})"),
       "Profile import refused: UserCompleteLevel/1/id: id 4 is given twice"},
      {OJson::parse(R"({"UserCompleteLevel": [{"id": 0}]})"),
       "Profile import refused: UserCompleteLevel/0/id: ids run from 1 to 2147483646, not 0"},
      {OJson::parse(R"({"UserCompleteLevel": [{"id": -3}]})"),
       "Profile import refused: UserCompleteLevel/0/id: ids run from 1 to 2147483646, not -3"},
      {OJson::parse(R"({"UserCompleteLevel": [{"id": 2147483647}]})"),
       "Profile import refused: UserCompleteLevel/0/id: ids run from 1 to 2147483646, not 2147483647"},
      {OJson::parse(R"({"UserHelpLevel": [{"id": "4x"}]})"),
       "Profile import refused: UserHelpLevel/0/id: DB: cannot read '4x' as int (field id)"},
      {OJson::parse(R"({"User": [{"id": 1, "keyCount": "many"}]})"),
       "Profile import refused: User/0/keyCount: DB: cannot read 'many' as int (field keyCount)"},
  };
  // A member nested far deeper than any real file (moved, never copied: a copy recurses).
  OJson deep = OJson::object();
  deep["User"] = before["User"];
  deep["User"][0]["language"] = OJson::parse(std::string(200000, '[') + std::string(200000, ']'));
  auto refused = [&](const OJson& document, const std::string& error) {
    SCOPED_TRACE(error);
    // A capture made inside the lambda holds the lines of one import only, so the comparison
    // demands exactly one error for each document.
    LogCapture log;
    EXPECT_FALSE(UserDBManager::ImportFromJSON(document));
    EXPECT_EQ(log.Lines(LogLevel::Error), std::vector<std::string>{error});
    EXPECT_EQ(UserDBManager::ExportToJSON(), before);
  };
  for (const Case& c : cases) refused(c.document, c.error);
  // The document is passed by reference and so is never copied on its way to the import.
  refused(deep, "Profile import refused: User/0/language: nested deeper than 64 levels");
  EXPECT_EQ(storage_test::Rows(DbPath(), "SELECT * FROM User UNION ALL SELECT * FROM UserCompleteLevel"), rows);
}

// All tables go in one transaction: a statement that fails in the last one leaves the ones
// before it untouched too, in memory and in the file.
TEST_F(ProfileJsonTest, AnImportThatFailsPartWayLeavesEveryTableAsItWas) {
  UserDBManager::userHelpLevel->AddHelp(3);
  const OJson before = UserDBManager::ExportToJSON();
  OJson document = before;
  document["User"][0]["keyCount"] = 40;
  document["UserHelpLevel"] = OJson::parse(R"([{"id": 8, "count": 1}])");
  // The document passes the checks, so the import starts writing. The trigger aborts only the
  // insert of help record 8, after the new key count has been written to User inside the same
  // transaction.
  storage_test::Rows(DbPath(), "CREATE TRIGGER refuse BEFORE INSERT ON UserHelpLevel WHEN NEW.id = 8 "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  EXPECT_THROW(UserDBManager::ImportFromJSON(document), SQLiteError);
  EXPECT_EQ(UserDBManager::ExportToJSON(), before);
  EXPECT_EQ(User().keyCount.GetValue(), 5);
  // A level left open here would keep later saves inside a transaction that never commits.
  EXPECT_EQ(UserDBManager::database->TransactionDepth(), 0);
  storage_test::Rows(DbPath(), "DROP TRIGGER refuse");
  Reload();
  EXPECT_EQ(UserDBManager::ExportToJSON(), before);

  // The same document goes through once the trigger is gone, so nothing in the document itself
  // caused the failure.
  EXPECT_TRUE(UserDBManager::ImportFromJSON(document));
  EXPECT_EQ(User().keyCount.GetValue(), 40);
  EXPECT_EQ(UserDBManager::userHelpLevel->GetHelp(8), 1);
  // Help for level 3 is not in the document and is gone afterwards: a table that the document
  // names is replaced, not merged.
  EXPECT_EQ(UserDBManager::userHelpLevel->GetHelp(3), 0);
}
