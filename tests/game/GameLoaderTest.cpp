/*
 * Checks the loader at two levels: the reminder's hour arithmetic as a plain function call, and
 * the real loader scene run for a few frames over a test profile. A scene test prepares its
 * profile file before calling Boot, then reads the outcome from UserDBManager and from the
 * loader's error panel.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/Registration.h"
#include "engine/data/Template.h"
#include "foundation/LocaleService.h"
#include "game/GameLoader.h"
#include "tests/storage/StorageFixture.h"

TEST(GameLoader, TheThirdReminderFallsInTheNextEightPmHour) {
  struct Case { int hour, hours; };
  // Most rows are the hours left until 20: 12 gives 8, and 23 gives 21 by way of midnight. Hour 20
  // itself expects 23, not 0.
  const Case cases[] = {{19, 1}, {20, 23}, {21, 23}, {23, 21}, {0, 20}, {12, 8}};
  for (const auto& c : cases) EXPECT_EQ(GameLoader::ReturnReminderHours(c.hour), c.hours) << c.hour;
}

namespace {
// The real loader scene over a profile file of the test's own, the device speaking German.
class GameLoaderProfileTest : public storage_test::ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    RegisterAllComponents();
    Resources::SetRoots({QUIRK_ASSETS_DIR, temp.path() / "assets"});
    // The locale service outlives a test, so it is forgotten before and after each one; a language
    // chosen earlier would otherwise hide the device's.
    Core::Services::LocaleService::Forget();
  }
  void TearDown() override {
    Core::Services::LocaleService::Forget();
    ProfileTest::TearDown();
  }
  GameLoader* Boot() {
    auto scene = Resources::Load<Template>("Scenes/Loader");
    InstantiateScene(*scene);
    // The frames let the loader start and reach the profile before a test looks at the result.
    Step(12);
    return FindObjectOfType<GameLoader>();
  }
};
}  // namespace

TEST_F(GameLoaderProfileTest, AnUnreadableProfileIsShownOnTheLoaderInTheDevicesLanguage) {
  // SQLite files start with a fixed header, so a run of # characters cannot be read as a database.
  // The unusual size also lets the last check notice a file that was replaced.
  std::ofstream(DbPath(), std::ios::binary) << std::string(6000, '#');
  GameLoader* loader = Boot();
  ASSERT_NE(loader, nullptr);
  EXPECT_TRUE(UserDBManager::LoadFailed());
  GameObject* panel = loader->profileError.get();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->activeInHierarchy());
  auto& locale = Core::Services::LocaleService::Instance();
  EXPECT_EQ(locale.CurrentLanguage(), "German");
  EXPECT_EQ(loader->profileErrorText->text,
            "<b>Spielstand nicht verfügbar</b>\n\nDein Spielstand konnte nicht gelesen oder gespeichert werden. "
            "Die Datei bleibt unverändert:\n" +
                DbPath().string());
  EXPECT_EQ(std::filesystem::file_size(DbPath()), 6000u);
}

TEST_F(GameLoaderProfileTest, AReadableProfileShowsNoMessage) {
  GameLoader* loader = Boot();
  ASSERT_NE(loader, nullptr);
  EXPECT_TRUE(UserDBManager::WasInited());
  EXPECT_FALSE(UserDBManager::LoadFailed());
  GameObject* panel = loader->profileError.get();  // gone with the loader scene once the game scene loads
  EXPECT_TRUE(!panel || !panel->activeSelf());
}
