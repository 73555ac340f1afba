// The level controller over real templates: sensor levels skipped on a device without an
// accelerometer, the delayed restart tied to its level, the old level's pictures released once
// it is freed, finishes reported only for levels that started, and the lines authors see for
// broken levels.

#include <memory>

#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "tests/screens/GameScreenFixture.h"

using namespace screens_test;

namespace {
class LevelRoadTest : public GameScreenTest {
 protected:
  void TearDown() override {
    Input::supportsAccelerometer = true;
    GameScreenTest::TearDown();
  }
  void Win() { controller->currentLevel->finalTrigger->SetComplete(); }
  /// Level 1 loaded afresh and started, with the events so far forgotten.
  void Replay() {
    controller->LoadLevel(1);
    Frames(2);
    Finishes();
  }
  /// The level_finish results reported since the last call.
  std::vector<std::string> Finishes() {
    std::vector<std::string> out;
    for (const std::string& event : AppEvents())
      if (event.rfind("level_finish", 0) == 0) out.push_back(event);
    return out;
  }
};
}  // namespace

TEST_F(LevelRoadTest, ALevelWithAMotionSensorIsSkippedWithoutAnAccelerometer) {
  // The sensor sits on an inactive child of the (stored inactive) template root.
  Write(LevelFile(3), R"({"format": 1, "root": {"name": "Level0003",
      "components": [{"type": "BaseLevel", "fields": {"finalTrigger": {"ref": "Tilt", "component": "GyroTrigger"}}}],
      "children": [{"name": "Tilt", "active": false, "components": [{"type": "GyroTrigger"}]}]}})");
  StartGame();
  Input::supportsAccelerometer = false;
  controller->LoadLevel(3);
  EXPECT_EQ(controller->CurrentLevelIndex(), 4);
  auto* skipped = UserDBManager::userCompleteLevel->GetObjectById<UserCompleteLevelRecord>(3);
  ASSERT_TRUE(skipped);
  EXPECT_EQ(skipped->error, "need_accelerometer");

  Input::supportsAccelerometer = true;
  controller->LoadLevel(3);
  EXPECT_EQ(controller->CurrentLevelIndex(), 3);
}

// The restart of a lost level waits a second. A level that replaces it meanwhile (the level
// list, a skip) ends that wait: no "lose" for the new level, no reload, and a win made in that
// second keeps its advance.
TEST_F(LevelRoadTest, TheDelayedRestartActsOnlyOnItsOwnLevel) {
  struct Case {
    const char* name;
    bool replace, winReplacement;
  };
  const Case cases[] = {{"left alone", false, false}, {"replaced", true, false}, {"replaced and won", true, true}};
  StartGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Replay();
    GameWindow::showErrorOnScreenCenter = false;
    controller->currentLevel->OnRestart();
    Frames(20);
    if (c.replace) controller->LoadLevel(5);
    Frames(2);
    if (c.winReplacement) Win();
    BaseLevel* before = controller->currentLevel.get();
    Frames(160);  // past the restart's second and the level end's advance
    if (!c.replace) {
      EXPECT_EQ(Finishes(), std::vector<std::string>{"level_finish:lose"});
      EXPECT_EQ(controller->CurrentLevelIndex(), 1);
      EXPECT_NE(controller->currentLevel.get(), before);  // reloaded
      continue;
    }
    EXPECT_EQ(Finishes(), c.winReplacement ? std::vector<std::string>{"level_finish:win"} : std::vector<std::string>{});
    EXPECT_EQ(controller->currentLevel.get(), before);  // not reloaded
    EXPECT_EQ(controller->CurrentLevelIndex(), c.winReplacement ? 6 : 5);
    EXPECT_EQ(Profile().lastLoadedLevel.GetValue(), c.winReplacement ? 6 : 5);
  }
}

TEST_F(LevelRoadTest, TheOldLevelsPicturesAreReleasedOnceItIsFreed) {
  StartGame();
  controller->LoadLevel(2);  // the level with a hint picture
  Frames(2);
  std::weak_ptr<Sprite> picture = controller->currentLevel->hintSprite;
  ASSERT_FALSE(picture.expired());
  controller->LoadLevel(3);
  Frames(1);
  EXPECT_TRUE(picture.expired());
}

TEST_F(LevelRoadTest, QuittingReportsALeaveOnlyForALevelThatStarted) {
  Write(LevelFile(0), R"({"format": 1, "root": {"name": "Level0000", "components": [{"type": "BaseLevel"}]}})");
  struct Case {
    const char* name;
    std::function<void()> before;
    std::vector<std::string> finishes;
  };
  const Case cases[] = {
      {"playing", [] {}, {"level_finish:leave"}},
      {"right after a win", [&] { Win(); Frames(130); }, {"level_finish:win"}},
      {"on the fallback level", [&] { controller->LoadLevel(kLevels + 1); }, {}},
  };
  StartGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Replay();
    c.before();
    controller->currentLevel->OnApplicationQuit();
    EXPECT_EQ(Finishes(), c.finishes);
  }
}

TEST_F(LevelRoadTest, BrokenLevelsAreReportedWithTheirFile) {
  Write(LevelFile(4), R"({"format": 1, "root": {"name": "Level0004", "components": [{"type": "NoSuchThing"}]}})");
  Write(LevelFile(5), R"({"format": 1, "root": {"name": "Level0005", "components": [{"type": "BaseLevel"}]}})");
  StartGame();
  LogCapture log;
  controller->LoadLevel(4);
  Frames(1);
  controller->LoadLevel(5);
  Frames(1);
  controller->LoadLevel(kLevels + 1);
  Frames(1);
  std::vector<std::string> errors = log.Lines(LogLevel::Error);
  ASSERT_EQ(errors.size(), 4u) << testing::PrintToString(errors);
  const std::string loaderLine = errors[0];
  EXPECT_EQ(loaderLine.rfind("Levels/Level0004.json: /root/components/0", 0), 0u) << loaderLine;
  EXPECT_EQ(errors[1], "Level 4 could not be loaded: " + loaderLine);
  EXPECT_EQ(errors[2], "Level Level0005(Clone) is without Final Trigger (Levels/Level0005.json)");
  EXPECT_EQ(errors[3], "Level 9 not found");
}
