#include "minigames/ApplicationQuit/ApplicationQuitGameController.h"

#include "game/BaseLevel.h"
#include "game/GameController.h"
#include "tests/storage/StorageFixture.h"

namespace {
// A loaded profile and a level at position 3 of the play order.
class ApplicationQuitTest : public storage_test::ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    LoadProfile();
    controller = GameObject::Create("Game")->AddComponent<GameController>();
    controller->_levelIndex = 3;
    NewLevel();
  }
  /// The level loaded (again): a fresh level root with the leave-and-return trigger.
  void NewLevel() {
    if (level) Object::Destroy(level->gameObject());
    level = GameObject::Create("Level0520")->AddComponent<BaseLevel>();
    controller->currentLevel = level;
    game = GameObject::Create("Leave", level->transform())->AddComponent<ApplicationQuitGameController>();
  }
  int Mark() { return User().applicationQuitOnLevel.GetValue(); }
  void SetMark(int position) {
    User().applicationQuitOnLevel = SafeInt(position);
    User().TrySave();
  }

  GameController* controller = nullptr;
  BaseLevel* level = nullptr;
  ApplicationQuitGameController* game = nullptr;
};
}  // namespace

TEST_F(ApplicationQuitTest, EveryWayOfLeavingMarksThePositionAndSavesIt) {
  struct Case {
    const char* name;
    void (*leave)(World&);
  };
  const Case cases[] = {
      {"pause", [](World& w) { w.SetApplicationPaused(true); }},
      {"resume", [](World& w) { w.SetApplicationPaused(false); }},
      {"focus lost", [](World& w) { w.SetApplicationFocused(false); }},
      {"quit", [](World& w) { w.Quit(); }},
  };
  Step(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetMark(0);
    c.leave(world);
    EXPECT_EQ(Mark(), 3);
    Reload();
    EXPECT_EQ(Mark(), 3) << "saved at once";
  }
  EXPECT_FALSE(game->Complete) << "leaving completes nothing while the level stays open";
}

TEST_F(ApplicationQuitTest, GainingTheFocusMarksNothing) {
  Step(5);
  SetMark(0);
  game->OnApplicationFocus(true);
  EXPECT_EQ(Mark(), 0);
}

// The start-up reopens the saved level: two frames after it loads the level completes, and the
// mark is cleared, so that the next play has to leave again.
TEST_F(ApplicationQuitTest, OpeningTheLevelAgainAfterALeaveCompletesItTwoFramesLater) {
  Step(5);
  world.SetApplicationPaused(true);
  Reload();
  NewLevel();
  Step(2);
  EXPECT_FALSE(game->Complete);
  Step();
  EXPECT_TRUE(game->Complete);
  EXPECT_EQ(Mark(), 0);
  Reload();
  EXPECT_EQ(Mark(), 0) << "the cleared mark is saved";

  NewLevel();
  Step(10);
  EXPECT_FALSE(game->Complete) << "a replay does not complete at once";
}

// The won level stays on screen under the level-end panel: leaving there marks nothing, so
// that its next play is not won at once.
TEST_F(ApplicationQuitTest, AWonLevelMarksNothingMore) {
  SetMark(3);
  NewLevel();
  Step(3);
  ASSERT_TRUE(game->Complete);
  world.SetApplicationPaused(true);
  world.SetApplicationFocused(false);
  world.Quit();
  EXPECT_EQ(Mark(), 0);
}

TEST_F(ApplicationQuitTest, APauseAndResumeCompletesNothingUntilTheLevelIsLoadedAgain) {
  Step(5);
  world.SetApplicationPaused(true);
  world.SetApplicationPaused(false);
  EXPECT_EQ(Mark(), 3) << "one mark for the pause and the resume";
  Step(30);
  EXPECT_FALSE(game->Complete);
  NewLevel();  // the restart button
  Step(3);
  EXPECT_TRUE(game->Complete);
}

TEST_F(ApplicationQuitTest, AMarkForAnotherPositionCompletesNothing) {
  SetMark(2);
  NewLevel();
  Step(10);
  EXPECT_FALSE(game->Complete);
  EXPECT_EQ(Mark(), 2);
}
