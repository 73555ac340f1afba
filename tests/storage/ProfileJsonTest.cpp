#include <gtest/gtest.h>

#include "tests/storage/StorageFixture.h"

using OJson = nlohmann::ordered_json;

namespace {
class ProfileJsonTest : public storage_test::ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    Clock::SetFixed(1'700'000'000'000'000);  // whole seconds, so date-times compare exactly
    LoadProfile();
  }
  void TearDown() override {
    Clock::UseSystem();
    ProfileTest::TearDown();
  }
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
  EXPECT_TRUE(user["keyCount"].is_number_integer());
  EXPECT_EQ(user["keyCount"], 5);
  EXPECT_EQ(user["lastLoadedLevel"], 1);
  EXPECT_EQ(user["isMusic"], true);
  EXPECT_TRUE(user["tableCreateTime"].is_number_float());
  EXPECT_EQ(user["tableCreateTime"].get<double>(), DBTable::ConvertToUnixTimestamp(DateTime::Now()));
  EXPECT_EQ(user["showRateUsDateTime"], 0.0);
  EXPECT_EQ(document["UserCompleteLevel"], OJson::array());
  EXPECT_EQ(document["UserHelpLevel"], OJson::array());
}

TEST_F(ProfileJsonTest, ImportRestoresAnExportedProfile) {
  UserDBManager::userCompleteLevel->SetCompleteLevel(10, 12.5f, "");
  UserDBManager::userCompleteLevel->SetCompleteLevel(20, 0, "need_accelerometer");
  UserDBManager::userHelpLevel->AddHelp(10);
  UserDBManager::user->AddKey(2);
  OJson saved = UserDBManager::ExportToJSON();
  EXPECT_EQ(saved["UserCompleteLevel"][0], OJson::parse(R"({"time": 12.5, "error": "", "id": 10})"));

  UserDBManager::user->AddKey(10);
  User().language = "Thai";
  User().Save();
  UserDBManager::userCompleteLevel->SetCompleteLevel(30, 1, "");
  UserDBManager::userHelpLevel->AddHelp(20);
  OJson document = saved;
  document["UserDevice"][0]["deviceId"] = "someone-else";  // never imported

  UserDBManager::ImportFromJSON(document);
  EXPECT_EQ(UserDBManager::ExportToJSON(), saved);
  EXPECT_EQ(User().keyCount.GetValue(), 7);  // the cached record was replaced
  Reload();
  EXPECT_EQ(UserDBManager::ExportToJSON(), saved);
  for (WriteableDBTable2* table : UserDBManager::initedTables) EXPECT_FALSE(table->WasAbuseChange());
}

TEST_F(ProfileJsonTest, ImportLeavesTablesTheDocumentLacks) {
  UserDBManager::userHelpLevel->AddHelp(4);
  UserDBManager::ImportFromJSON(OJson::parse(R"({"UserCompleteLevel": [{"id": 40, "time": 2.5}]})"));
  EXPECT_EQ(UserDBManager::userHelpLevel->GetHelp(4), 1);
  EXPECT_EQ(UserDBManager::user->Count(), 1);
  EXPECT_EQ(UserDBManager::userCompleteLevel->Count(), 1);
  EXPECT_EQ(UserDBManager::userCompleteLevel->MaxId(), 40);
  EXPECT_EQ(UserDBManager::userCompleteLevel->GetObjectById<UserCompleteLevelRecord>(40)->error, std::nullopt);
}
