/*
 * Follows the profile file through its life: made on a first run, loaded again later, failing to
 * load, and left alone after shutdown. Loading is spread over frames, so one test steps through it
 * by hand while the others use LoadProfile and Reload to run it to its end. Values are checked
 * both in the records and in the stored rows, because the two can differ. A test that edits the
 * file calls Reset first, so that the game no longer has it open.
 */
#include <gtest/gtest.h>

#include "tests/storage/StorageFixture.h"

using storage_test::Rows;
using storage_test::Stored;

namespace {
class ProfileLoadTest : public storage_test::ProfileTest {
 protected:
  // Tables join initedTables as the load reaches them, so the names show both how far it has come
  // and in which order.
  std::vector<std::string> TableNames() {
    std::vector<std::string> names;
    for (WriteableDBTable2* table : UserDBManager::initedTables) names.push_back(table->TableName());
    return names;
  }
};
}  // namespace

TEST_F(ProfileLoadTest, AFirstRunMakesTheProfileFromTheSettingsOneTablePerFrame) {
  Clock::SetFixed(1'700'000'000'000'000, 120);  // 2023-11-14 22:13:20 UTC, local +2 h
  host = GameObject::Create("Loader")->AddComponent<storage_test::LoaderHost>();
  DBManager::Init(host);
  DBManager::Init(host);  // only the first call acts
  // Init only starts the routines; the file appears during the first frame step.
  EXPECT_FALSE(std::filesystem::exists(DbPath()));
  Step();  // DBManager's frame; the profile routine starts, opens the file and loads "UserDevice"
  EXPECT_TRUE(DBManager::WasInited());
  EXPECT_TRUE(std::filesystem::exists(DbPath()));
  EXPECT_EQ(TableNames(), std::vector<std::string>{"UserDevice"});
  UserDBManager::Init(host);  // a second start does nothing either
  int frames = 0;
  // The limit of 30 keeps a load that never finishes from hanging the test; the frame count below
  // then fails instead.
  while (!UserDBManager::WasInited() && frames < 30) {
    Step();
    ++frames;
  }
  EXPECT_EQ(frames, 8);  // four waits after the tables, four after their OnLoadComplete
  EXPECT_EQ(TableNames(), (std::vector<std::string>{"UserDevice", "User", "UserCompleteLevel", "UserHelpLevel"}));
  EXPECT_EQ(UserDBManager::loadingProgress, 1.0f);

  UserRecord& user = User();
  EXPECT_EQ(user.id, 1);
  EXPECT_TRUE(user.firstInitDone);
  EXPECT_EQ(user.firstInitVersion, device->AppVersion());
  // 22:13:20 UTC plus 120 minutes passes midnight, so the local time that is stored falls on the
  // 15th.
  EXPECT_EQ(user.tableCreateTime, DateTime(2023, 11, 15, 0, 13, 20));
  EXPECT_FALSE(user.isLocalBan);
  EXPECT_EQ(user.hintCount.GetValue(), 4);  // startHintCount
  EXPECT_EQ(user.keyCount.GetValue(), 5);   // keyCountOnStart
  EXPECT_EQ(user.lastLoadedLevel.GetValue(), 1);
  EXPECT_EQ(user.levelCompleteCount.GetValue(), 0);
  EXPECT_TRUE(user.isMusic && user.isSound && user.isVibration);
  EXPECT_FALSE(user.isTutorialComplete);
  EXPECT_EQ(user.language, "German");
  EXPECT_EQ(UserDBManager::userDevice->Current().deviceId, kDeviceId);
  EXPECT_EQ(UserDBManager::userCompleteLevel->Count(), 0);
  EXPECT_EQ(UserDBManager::userHelpLevel->Count(), 0);

  EXPECT_EQ(Stored(DbPath(), "User", 1, "keyCount"), "5");
  // isLocalBan is stored under the field name flag1.
  EXPECT_EQ(Stored(DbPath(), "User", 1, "flag1"), "False");
  EXPECT_EQ(Stored(DbPath(), "User", 1, "language"), "German");
  EXPECT_EQ(Stored(DbPath(), "UserDevice", 1, "deviceId"), kDeviceId);
  EXPECT_EQ(Rows(DbPath(), "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
            (std::vector<std::string>{"User", "UserCompleteLevel", "UserDevice", "UserHelpLevel"}));
  Clock::UseSystem();
}

TEST_F(ProfileLoadTest, ALaterRunLoadsWhatWasSaved) {
  LoadProfile();
  // AddKey saves by itself, while the plain fields set below reach the file only through Save.
  UserDBManager::user->AddKey(2);
  User().isMusic = false;
  User().language = "French";
  User().Save();
  EXPECT_EQ(Reload(), 8);
  EXPECT_EQ(User().keyCount.GetValue(), 7);
  EXPECT_FALSE(User().isMusic);
  EXPECT_EQ(User().language, "French");
  EXPECT_FALSE(User().isLocalBan);
  EXPECT_EQ(UserDBManager::user->Count(), 1);
}

TEST_F(ProfileLoadTest, AFileThatCannotBeOpenedNeverBecomesReady) {
  // SQLite cannot open a folder as a database, so the load fails before any table exists.
  std::filesystem::create_directories(DbPath());  // a folder where the file should be
  LogCapture log;
  LoadProfile();
  EXPECT_FALSE(UserDBManager::WasInited());
  // WasInited is also false while a load is still running; LoadFailed tells that it has given up.
  EXPECT_TRUE(UserDBManager::LoadFailed());
  EXPECT_EQ(log.Lines(LogLevel::Error), std::vector<std::string>{"Error open user DB"});
  EXPECT_TRUE(UserDBManager::initedTables.empty());
}

TEST_F(ProfileLoadTest, AValueThatDoesNotConvertStopsTheLoad) {
  LoadProfile();
  UserDBManager::Reset();
  // keyCount has no digest row, so the edited text is not replaced by a rollback value and reaches
  // the conversion to int.
  Rows(DbPath(), "UPDATE User SET value = 'many' WHERE field = 'keyCount'");
  LogCapture log;
  LoadProfile();
  EXPECT_FALSE(UserDBManager::WasInited());
  // This must be an ASSERT, because the next check reads element 0.
  ASSERT_EQ(log.Lines(LogLevel::Error).size(), 1u);
  EXPECT_NE(log.Lines(LogLevel::Error)[0].find("DB: cannot read 'many' as int (field keyCount)"), std::string::npos);
  EXPECT_EQ(UserDBManager::user, nullptr);
  // Nothing is left to read or write the half-loaded profile.
  EXPECT_TRUE(UserDBManager::LoadFailed());
  // UserDevice loads before User and had already succeeded, yet it is dropped with the rest.
  EXPECT_EQ(UserDBManager::userDevice, nullptr);
  EXPECT_EQ(UserDBManager::database, nullptr);
}

TEST_F(ProfileLoadTest, AfterShutdownSavesDoNothing) {
  LoadProfile();
  UserDBManager::Shutdown();
  UserDBManager::Shutdown();  // the second call does nothing
  EXPECT_EQ(UserDBManager::database, nullptr);
  // The records outlive the closed database: the count goes from 5 to 8 in memory, and the file
  // keeps 5.
  UserDBManager::user->AddKey(3);
  EXPECT_EQ(User().keyCount.GetValue(), 8);
  EXPECT_EQ(Stored(DbPath(), "User", 1, "keyCount"), "5");
}

// The file a run leaves is an ordinary SQLite file: the command-line tool reads its key-value
// and digest rows.
TEST_F(ProfileLoadTest, TheCommandLineToolReadsTheProfile) {
  LoadProfile();
  UserDBManager::userCompleteLevel->SetCompleteLevel(10, 4.5f, "");
  UserDBManager::userHelpLevel->AddHelp(10);
  std::string tables = storage_test::Sqlite3Cli(DbPath(), ".tables", temp.path() / "out.txt");
  for (const char* name : {"User", "UserCompleteLevel", "UserDevice", "UserHelpLevel"})
    EXPECT_NE(tables.find(name), std::string::npos) << tables;
  // In LIKE an underscore matches any single character, so without the escape the data row
  // hintCount would be listed among the digest rows.
  std::string rows = storage_test::Sqlite3Cli(
      DbPath(),
      "SELECT id, field FROM UserCompleteLevel ORDER BY id, field;"
      "SELECT id, field FROM User WHERE field LIKE 'h!_%' ESCAPE '!' ORDER BY field;",
      temp.path() / "out.txt");
  // Id 0 carries the digest row for the table as a whole. Record 10 has only its three data rows,
  // as none of its fields is protected.
  EXPECT_EQ(rows,
            "0|rc\n10|error\n10|id\n10|time\n"
            "1|h_firstInitDone\n1|h_firstInitVersion\n1|h_flag1\n1|h_flag2\n1|h_hintCount\n1|h_isMusic\n"
            "1|h_isSound\n1|h_isTutorialComplete\n1|h_isVibration\n");
}
