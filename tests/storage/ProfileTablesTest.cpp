#include <gtest/gtest.h>

#include "tests/storage/StorageFixture.h"

using storage_test::Rows;
using storage_test::Stored;

namespace {
class ProfileTablesTest : public storage_test::ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    LoadProfile();
  }
};
}  // namespace

TEST_F(ProfileTablesTest, KeysChangeOnlyForValidCountsAndAreSaved) {
  UserTable& table = *UserDBManager::user;
  int changes = 0;
  table.onChangeKeyCount.Add([&] { ++changes; });
  struct Step {
    const char* op;
    int count;
    bool result;
    int keys;
    int changes;
  };
  const std::vector<Step> steps{
      {"add", 0, true, 5, 0},    {"add", -2, true, 5, 0},    {"remove", 0, false, 5, 0},
      {"remove", -1, false, 5, 0}, {"remove", 6, false, 5, 0}, {"add", 3, true, 8, 1},
      {"remove", 5, true, 3, 2},  {"remove", 3, true, 0, 3},  {"remove", 1, false, 0, 3},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.op) + " " + std::to_string(s.count));
    bool result = true;
    if (std::string(s.op) == "add") table.AddKey(s.count);
    else result = table.RemoveKey(s.count);
    EXPECT_EQ(result, s.result);
    EXPECT_EQ(User().keyCount.GetValue(), s.keys);
    EXPECT_EQ(changes, s.changes);
    EXPECT_EQ(Stored(DbPath(), "User", 1, "keyCount"), std::to_string(s.keys));
  }
}

TEST_F(ProfileTablesTest, CompletingALevelRaisesTheCountOnlyWhenItIsDue) {
  std::vector<int> reported;
  UserCompleteLevelTable::onLevelCompleteCount = [&](int count) { reported.push_back(count); };
  UserCompleteLevelTable& levels = *UserDBManager::userCompleteLevel;
  User().levelCompleteCount.SetValue(4);
  User().Save();
  // Play order [10, 20, 30, 40, 50, 60]: level 50 is at position 5 (index 4).
  struct Case {
    int level;
    float time;
    int count;
  };
  const std::vector<Case> cases{
      {50, 31.5f, 5},  // at the count: it rises
      {50, 12.0f, 5},  // again: the time is overwritten, the count stays
      {99, 7.0f, 5},   // not in the play order: recorded, never counted
      {10, 3.0f, 5},   // an earlier level replayed
      {40, 2.0f, 5},   // below the count
      {60, 4.0f, 6},   // past the count
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    levels.SetCompleteLevel(c.level, c.time, "");
    EXPECT_EQ(User().levelCompleteCount.GetValue(), c.count);
    EXPECT_EQ(levels.GetObjectById<UserCompleteLevelRecord>(c.level)->time, c.time);
  }
  EXPECT_EQ(reported, (std::vector<int>{5, 6}));
  levels.SetCompleteLevel(30, 0, "need_accelerometer");
  EXPECT_EQ(levels.Count(), 6);

  Reload();
  EXPECT_EQ(User().levelCompleteCount.GetValue(), 6);
  UserCompleteLevelTable& loaded = *UserDBManager::userCompleteLevel;
  EXPECT_EQ(loaded.Count(), 6);
  EXPECT_EQ(loaded.GetObjectById<UserCompleteLevelRecord>(50)->time, 12.0f);
  EXPECT_EQ(loaded.GetObjectById<UserCompleteLevelRecord>(50)->error, "");
  EXPECT_EQ(loaded.GetObjectById<UserCompleteLevelRecord>(30)->error, "need_accelerometer");
  EXPECT_EQ(loaded.GetObjectById<UserCompleteLevelRecord>(20), nullptr);
  EXPECT_FALSE(User().isLocalBan);
}

TEST_F(ProfileTablesTest, HelpIsCountedPerLevel) {
  UserHelpLevelTable& help = *UserDBManager::userHelpLevel;
  EXPECT_EQ(help.GetHelp(3), 0);
  help.AddHelp(3);
  help.AddHelp(3);
  help.AddHelp(7);
  EXPECT_EQ(help.GetHelp(3), 2);
  Reload();
  EXPECT_EQ(UserDBManager::userHelpLevel->GetHelp(3), 2);
  EXPECT_EQ(UserDBManager::userHelpLevel->GetHelp(7), 1);
  EXPECT_EQ(UserDBManager::userHelpLevel->Count(), 2);
}

// A file another program holds locked: every operation still does all it does in memory (its
// events, results and reports), each failed save is one error line, and the next save after
// the lock writes what was missed.
TEST_F(ProfileTablesTest, PlayTimeOperationsGoOnWhenTheFileIsLocked) {
  int changes = 0;
  UserDBManager::user->onChangeKeyCount.Add([&] { ++changes; });
  std::vector<int> reported;
  UserCompleteLevelTable::onLevelCompleteCount = [&](int count) { reported.push_back(count); };
  LogCapture log;
  {
    storage_test::ExclusiveLock lock(DbPath());
    UserDBManager::user->AddKey(2);
    EXPECT_TRUE(UserDBManager::user->RemoveKey(4));
    UserDBManager::userCompleteLevel->SetCompleteLevel(10, 12.5f, "");
    UserDBManager::userHelpLevel->AddHelp(10);
  }
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(User().keyCount.GetValue(), 3);
  EXPECT_EQ(reported, std::vector<int>{1});
  EXPECT_EQ(UserDBManager::userHelpLevel->GetHelp(10), 1);
  EXPECT_EQ(UserDBManager::userCompleteLevel->Count(), 1);
  const std::string locked = " failed: SQLite step fail! error: database is locked";
  EXPECT_EQ(log.Lines(LogLevel::Error),
            (std::vector<std::string>{"Profile save of User record 1" + locked, "Profile save of User record 1" + locked,
                                      "Profile save of User record 1" + locked,
                                      "Profile save of UserCompleteLevel record 10" + locked,
                                      "Profile save of UserHelpLevel record 10" + locked}));
  EXPECT_EQ(Stored(DbPath(), "User", 1, "keyCount"), "5");

  EXPECT_TRUE(User().TrySave());
  EXPECT_EQ(Stored(DbPath(), "User", 1, "keyCount"), "3");
  EXPECT_EQ(Stored(DbPath(), "User", 1, "levelCompleteCount"), "1");
}

TEST_F(ProfileTablesTest, AnEmptyDeviceIdIsRefilledFromTheDevice) {
  UserDBManager::Reset();
  Rows(DbPath(), "UPDATE UserDevice SET value = '' WHERE field = 'deviceId'");
  device->deviceId = "replacement-device";
  LoadProfile();
  EXPECT_EQ(UserDBManager::userDevice->Current().deviceId, "replacement-device");
  EXPECT_EQ(Stored(DbPath(), "UserDevice", 1, "deviceId"), "replacement-device");
}

// A run that stops between the two writes must not leave the count ahead of the records: both
// go in one transaction, so a failed one leaves neither in the file.
TEST_F(ProfileTablesTest, TheCountAndTheCompletionRecordAreSavedTogether) {
  UserCompleteLevelTable& levels = *UserDBManager::userCompleteLevel;
  levels.SetCompleteLevel(10, 5.0f, "");
  ASSERT_EQ(Stored(DbPath(), "User", 1, "levelCompleteCount"), "1");
  // The file refuses the second write, as a disk that fills up (or a kill) between them would.
  Rows(DbPath(), "CREATE TRIGGER refuse BEFORE INSERT ON UserCompleteLevel WHEN NEW.id = 20 "
                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
  LogCapture log;
  levels.SetCompleteLevel(20, 7.0f, "");
  EXPECT_EQ(log.Lines(LogLevel::Error),
            std::vector<std::string>{"Profile save of UserCompleteLevel record 20 failed: SQLite step fail! error: disk full"});
  EXPECT_EQ(Stored(DbPath(), "User", 1, "levelCompleteCount"), "1");
  EXPECT_EQ(Stored(DbPath(), "UserCompleteLevel", 20, "time"), "<none>");

  // Play went on with both in memory; the next saves write them.
  Rows(DbPath(), "DROP TRIGGER refuse;");
  levels.GetObjectById<UserCompleteLevelRecord>(20)->Save();
  User().Save();
  EXPECT_EQ(Stored(DbPath(), "User", 1, "levelCompleteCount"), "2");
  EXPECT_EQ(Stored(DbPath(), "UserCompleteLevel", 20, "time"), "7");
}

TEST_F(ProfileTablesTest, APlayerRecordWithAnotherIdIsKeptAndNoBlankOneIsMade) {
  UserDBManager::user->AddKey(4);  // 9 keys
  Rows(DbPath(), "UPDATE User SET id = 3 WHERE id = 1");
  Rows(DbPath(), "UPDATE User SET value = '3' WHERE id = 3 AND field = 'id'");
  for (int run = 0; run < 2; ++run) {
    Reload();
    EXPECT_EQ(User().id, 3);
    EXPECT_EQ(User().keyCount.GetValue(), 9);
    EXPECT_EQ(UserDBManager::user->Count(), 1);
  }
  EXPECT_EQ(Rows(DbPath(), "SELECT DISTINCT id FROM User ORDER BY id"), (std::vector<std::string>{"0", "3"}));
}
