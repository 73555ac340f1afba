/*
 * Runs a duel in which pistols swing from a start angle to an end angle and fire on arrival: the
 * player's shot completes the game, a rival's restarts the level. The start tap puts the pistols
 * at their start angles and sets them going; a completed tap on a pistol holds it until that tap
 * is reset. The controller's lists run in parallel, so one index names a pistol's tap, transform,
 * shot, angles and speed. The tests count frames to know where each pistol must be.
 */
#include "minigames/CowboyGame/CowboyGameController.h"

#include "tests/minigames/MiniGameFixture.h"

namespace {
// Three pistols swinging from 90 to 0 degrees; the player's (index 0) in one second, the rivals'
// in half a second and in a quarter of a second, stepped at 60 frames a second.
class CowboyGameTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    start = MakeTap("Bell");
    game = Object("Duel")->AddComponent<CowboyGameController>();
    game->startTrigger = start;
    const float speeds[] = {1, 2, 4};
    for (int i = 0; i < 3; ++i) {
      const std::string name = "Pistol" + std::to_string(i);
      taps[i] = MakeTap(name + "Tap");
      pistols[i] = Object(name.c_str())->transform();
      // 45 is neither end of the swing, so both an early swing and the jump to 90 would show.
      pistols[i]->SetEulerAngles({0, 0, 45});
      shots[i] = Object((name + "Shot").c_str());
      game->tapTriggers.push_back(taps[i]);
      game->pistols.push_back(pistols[i]);
      game->shots.push_back(shots[i]);
      game->startAngles.push_back(90);
      game->endAngles.push_back(0);
      // The speed is the share of the swing done per second: 4 means 4/60 a frame, so 15 frames in
      // all.
      game->rotationSpeeds.push_back(speeds[i]);
    }
    WinLevelOn(game);
    Step();  // started: listening to the bell
  }
  float Angle(int i) const { return pistols[i]->eulerAngles().z; }

  Tap* start = nullptr;
  CowboyGameController* game = nullptr;
  Tap* taps[3] = {};
  Transform* pistols[3] = {};
  GameObject* shots[3] = {};
};
}  // namespace

TEST_F(CowboyGameTest, NothingMovesUntilTheStartThenTheFastestRivalFiresAndTheLevelRestarts) {
  Step(120);
  EXPECT_NEAR(Angle(0), 45, 0.01f) << "no swing before the start trigger";
  EXPECT_TRUE(shots[0]->activeSelf());

  start->SetComplete();
  EXPECT_NEAR(Angle(2), 90, 0.01f);
  for (GameObject* shot : shots) EXPECT_FALSE(shot->activeSelf()) << "every shot hidden at the start";
  Step(7);
  // 7 * 4/60 of 90 degrees is 42, which leaves the pistol at 48.
  EXPECT_NEAR(Angle(2), 90 - 90 * 7 * 4 / 60.0f, 0.05f);
  EXPECT_NEAR(Angle(0), 90 - 90 * 7 / 60.0f, 0.05f);
  EXPECT_FALSE(level->restarting);
  Step(7);
  EXPECT_FALSE(level->restarting);
  Step(2);  // the quarter-second pistol reaches its end on the 15th frame
  EXPECT_NEAR(Angle(2), 0, 0.01f);
  EXPECT_TRUE(shots[2]->activeSelf());
  EXPECT_TRUE(level->restarting);
  EXPECT_FALSE(game->Complete);
  const float frozen = Angle(1);
  Step(30);
  EXPECT_EQ(Angle(1), frozen) << "the first shot stops the duel";
  EXPECT_FALSE(shots[1]->activeSelf());
}

TEST_F(CowboyGameTest, FreezingTheRivalsLetsThePlayerFireFirst) {
  start->SetComplete();
  taps[2]->SetComplete();
  Step(10);
  taps[1]->SetComplete();
  // Pistol 2 was held before its first frame and stays at 90; pistol 1 has done 10 * 2/60, a third
  // of its way.
  const float held[] = {Angle(1), Angle(2)};
  EXPECT_NEAR(held[1], 90, 0.01f);
  // This makes 58 frames, two short of the player's 60; the three that follow go past it.
  Step(48);
  EXPECT_EQ(Angle(1), held[0]);
  EXPECT_EQ(Angle(2), held[1]);
  EXPECT_FALSE(game->Complete);
  Step(3);
  EXPECT_TRUE(game->Complete);
  EXPECT_TRUE(shots[0]->activeSelf());
  EXPECT_FALSE(level->restarting);
}

TEST_F(CowboyGameTest, AFrozenPistolSwingsOnFromWhereItStoppedWhenItsTapResets) {
  // Held, so that it cannot end the duel during the long wait below.
  taps[0]->SetComplete();  // the player's pistol waits too
  start->SetComplete();
  Step(6);  // the quarter-second pistol is 0.4 of the way
  taps[2]->SetComplete();
  taps[1]->SetComplete();
  Step(60);
  EXPECT_NEAR(Angle(2), 90 - 0.4f * 90, 0.05f);
  taps[2]->Reset();
  // 0.4 + 8 * 4/60 is 0.93; two more frames bring it to 1.07, past the end.
  Step(8);
  EXPECT_FALSE(level->restarting) << "0.4 + 8 frames of 4 per second is still short of the end";
  Step(2);
  EXPECT_TRUE(level->restarting);
}

// Pistols that reach their end in the same frame all fire in array order; the level keeps the
// first decision, whichever it is.
TEST_F(CowboyGameTest, PistolsReachingTheEndTogetherAreJudgedInArrayOrder) {
  struct Case {
    int player;
    bool wins;
  };
  for (const Case c : {Case{1, true}, Case{2, false}}) {
    SCOPED_TRACE(c.player);
    level->complete = level->restarting = false;
    GameWindow::showErrorOnScreenCenter = false;
    game->Reset();
    game->playerIndex = c.player;
    // The round before ended in a stop, which would keep the pistols still in this one.
    game->_isStop = false;
    // Pistols 1 and 2 both arrive on frame 30, while pistol 0 would need 120. As player, 1 is
    // judged before its rival and wins; 2 comes after it and loses.
    game->rotationSpeeds = {0.5f, 2, 2};
    start->SetComplete();
    // Reset so that the start tap can complete again in the next round.
    start->Reset();
    Step(32);
    EXPECT_TRUE(shots[1]->activeSelf());
    EXPECT_TRUE(shots[2]->activeSelf()) << "the loop finishes the frame";
    EXPECT_EQ(game->Complete, c.wins);
    EXPECT_EQ(level->restarting, !c.wins);
  }
}

TEST_F(CowboyGameTest, AStopFreezesEveryPistolAndALaterStartOnlyPutsThemBack) {
  game->StopGame();
  start->SetComplete();
  Step(5);
  EXPECT_LT(Angle(2), 90) << "a stop before the start does nothing";
  game->StopGame();
  const float stopped = Angle(2);
  Step(30);
  EXPECT_EQ(Angle(2), stopped);
  game->StartGame();
  EXPECT_NEAR(Angle(2), 90, 0.01f);
  Step(30);
  EXPECT_NEAR(Angle(2), 90, 0.01f) << "still stopped";
  EXPECT_FALSE(level->restarting);
  EXPECT_FALSE(game->Complete);
}
