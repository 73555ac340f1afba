#include <filesystem>
#include <fstream>

#include "foundation/ApplicationSettings.h"
#include "foundation/GameObjectExtension.h"
#include "foundation/GameSettings.h"
#include "foundation/IQLevelSettings.h"
#include "foundation/SettingsInstance.h"
#include "foundation/ShopSettings.h"
#include "tests/support/WorldFixture.h"

namespace {
class SettingsAssetsTest : public WorldFixture {
 protected:
  void TearDown() override {
    SettingsInstance<GameSettings>::Forget();
    Resources::SetRoots(saved_);
    if (!temp_.empty()) std::filesystem::remove_all(temp_);
  }
  void UseTempRoot() {
    temp_ = std::filesystem::temp_directory_path() / ("quirk-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(temp_ / "Settings");
    Resources::SetRoots({temp_});
  }
  std::vector<std::filesystem::path> saved_ = Resources::Roots();
  std::filesystem::path temp_;
};
}  // namespace

TEST_F(SettingsAssetsTest, TheShippedAssetsLoad) {
  GameSettings* game = GameSettings::Instance();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->dailyRewards.size(), 7u);
  EXPECT_EQ(game, GameSettings::Instance());
  ASSERT_TRUE(ApplicationSettings::Instance());
  ASSERT_TRUE(IQLevelSettings::Instance());
  EXPECT_EQ(IQLevelSettings::Instance()->data.size(), 10u);
  ASSERT_TRUE(ShopSettings::Instance());
  EXPECT_FALSE(ShopSettings::Instance()->data.empty());
}

TEST_F(SettingsAssetsTest, MissingIsRetriedAndAbsentFieldsKeepTheirDefaults) {
  UseTempRoot();
  LogCapture log;
  EXPECT_EQ(GameSettings::Instance(), nullptr);
  EXPECT_EQ(GameSettings::Instance(), nullptr);
  EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 1u);  // the first miss only
  std::ofstream(temp_ / "Settings" / "GameSettings.json") << R"({"levelOrders": [4, 7, 4]})";
  GameSettings* game = GameSettings::Instance();
  ASSERT_TRUE(game);
  EXPECT_EQ(game->skipCostInKeys, 2);
  EXPECT_EQ(game->vibrationDuration, 100);
  EXPECT_FLOAT_EQ(game->levelTitleY, -250);
  EXPECT_EQ(game->GetIndexByLevelNumber(4), 0);  // the first of two
  EXPECT_EQ(game->GetIndexByLevelNumber(7), 1);
  EXPECT_EQ(game->GetIndexByLevelNumber(9), -1);
  EXPECT_EQ(GameSettings().GetIndexByLevelNumber(1), -1);  // empty play order
}

TEST_F(SettingsAssetsTest, SetLayerReachesInactiveChildrenOnlyWhenAsked) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root->transform());
  GameObject* grandchild = GameObject::Create("grandchild", child->transform());
  child->SetActive(false);
  GameObjectExtension::SetLayer(root, 5, false);
  EXPECT_EQ(root->layer, 5);
  EXPECT_EQ(grandchild->layer, 0);
  GameObjectExtension::SetLayer(root, 8, true);
  EXPECT_EQ(child->layer, 8);
  EXPECT_EQ(grandchild->layer, 8);
}
