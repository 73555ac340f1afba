#include "minigames/TapGames/TapGames.h"

#include "components/effects/FrameAnimation.h"
#include "components/input/Hold.h"
#include "engine/core/Debug.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// Three runners from x = 0 to the finish at 10: runners 0 and 1 are rivals at 2 and 1 units a
// second, runner 2 is the player at 1 unit a second plus 18 during a burst of half a second.
class RaceGameTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    button = MakeTap("RunButton");
    game = Object("Race")->AddComponent<RaceGameController>();
    game->target = button;
    game->finish = 10;
    game->speeds = {2, 1, 1};
    game->additionalSpeeds = {0, 0, 18};
    for (int i = 0; i < 3; ++i) {
      GameObject* o = Object(("Runner" + std::to_string(i)).c_str());
      runner[i] = o->AddComponent<BaseTrigger>();
      animation[i] = o->AddComponent<FrameAnimation>();
      game->players.push_back(runner[i]);
    }
    WinLevelOn(game);  // not started yet: a test may still change useFinish
  }
  float X(int i) const { return runner[i]->transform()->localPosition().x; }

  Tap* button = nullptr;
  RaceGameController* game = nullptr;
  BaseTrigger* runner[3] = {};
  FrameAnimation* animation[3] = {};
};
}  // namespace

TEST_F(RaceGameTest, TheFirstTapStartsTheRaceWithABurstOfHalfASecond) {
  game->finish = 20;
  Step(30);
  EXPECT_EQ(X(0), 0) << "nobody runs before the first tap";
  EXPECT_FALSE(animation[0]->isAnimate);

  Pulse(button);
  for (FrameAnimation* a : animation) EXPECT_TRUE(a->isAnimate);
  Step(30);  // the first burst: half a second at 19 (the last frame is on the edge)
  EXPECT_NEAR(X(2), 9.5f, 0.35f);
  EXPECT_NEAR(X(0), 1, 0.02f);
  const float afterBurst = X(2);
  Step(30);  // the burst is over: 1 a second
  EXPECT_NEAR(X(2), afterBurst + 0.5f, 0.02f);
  EXPECT_FALSE(game->Complete);
}

TEST_F(RaceGameTest, ThePlayersRunnerPastTheLineWinsAndARivalPastItRestarts) {
  game->finish = 12;
  Step();  // started: listening to the button
  Pulse(button);
  Step(30);
  Pulse(button);
  Step(10);
  EXPECT_TRUE(game->Complete);
  EXPECT_TRUE(game->_isStop);
  for (FrameAnimation* a : animation) EXPECT_FALSE(a->isAnimate) << "the race stopped";
  const float at = X(0);
  Step(10);
  EXPECT_EQ(X(0), at);

  level->complete = false;
  game->Reset();
  game->_isStart = game->_isStop = false;
  game->additionalSpeeds = {0, 0, 0};
  for (BaseTrigger* r : runner) r->transform()->SetLocalPosition({});
  Pulse(button);
  Step(6 * 60 + 2);  // runner 0 at 2 a second reaches 12 in six seconds, the player only 6
  EXPECT_TRUE(level->restarting);
  EXPECT_FALSE(game->Complete);
}

TEST_F(RaceGameTest, ACompleteRunnerStandsWithItsAnimationOffUnlessAlwaysRun) {
  game->finish = 100;
  Step();
  Pulse(button);
  runner[0]->SetComplete();
  Step(30);
  EXPECT_EQ(X(0), 0);
  EXPECT_FALSE(animation[0]->isAnimate);
  EXPECT_TRUE(animation[1]->isAnimate);
  runner[0]->Reset();
  Step();
  EXPECT_TRUE(animation[0]->isAnimate) << "running again";
  game->alwaysRun = true;
  runner[1]->SetComplete();
  const float at = X(1);
  Step(30);
  EXPECT_NEAR(X(1), at + 0.5f, 0.02f);
  EXPECT_FALSE(animation[1]->isAnimate) << "it runs without its animation";
}

TEST_F(RaceGameTest, WithoutTheFinishNobodyWinsAndTheLevelsFinalTriggerStopsTheRace) {
  BaseTrigger* final = Object("Final")->AddComponent<BaseTrigger>();
  level->finalTrigger = final;
  game->useFinish = false;
  Step();  // started: watching the level's final trigger
  Pulse(button);
  Step(10 * 60);
  EXPECT_GT(X(0), 10);
  EXPECT_FALSE(game->Complete);
  EXPECT_FALSE(level->restarting);
  final->SetComplete();
  EXPECT_TRUE(game->_isStop);
  const float at = X(0);
  Step(10);
  EXPECT_EQ(X(0), at);
}

namespace {
// A button that needs two fingers, jumping within `radius` of the game at the origin.
class RandomPositionTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    GameObject* b = Object("Button", {10, 0, 0});
    tap = b->AddComponent<MultyTap>();
    game = Object("Game", {0, 0, 5})->AddComponent<RandomPositionGameController>();
    game->multyTap = tap;
    WinLevelOn(game);
    Step();
  }
  Vector3 At() const { return tap->transform()->position(); }
  void OneFinger() {
    event.pointerId = 0;
    tap->OnPointerDown(event);
    tap->OnPointerUp(event);
  }
  MultyTap* tap = nullptr;
  RandomPositionGameController* game = nullptr;
};
}  // namespace

TEST_F(RandomPositionTest, EachLiftWithoutCompletingJumpsFarEnoughInsideTheRadius) {
  for (int jump = 0; jump < 20; ++jump) {
    const Vector3 before = At();
    OneFinger();
    const Vector3 after = At();
    const float dx = after.x - before.x, dy = after.y - before.y;
    EXPECT_GE(dx * dx + dy * dy, RandomPositionGameController::kMinJumpSqr);
    EXPECT_LE(after.x * after.x + after.y * after.y, 100.0f * 100.0f + 0.01f);
    EXPECT_EQ(after.z, 5) << "z from the game";
  }
}

TEST_F(RandomPositionTest, TwoFingersCompleteItAndTheButtonStaysPut) {
  event.pointerId = 0;
  tap->OnPointerDown(event);
  event.pointerId = 1;
  tap->OnPointerDown(event);
  EXPECT_TRUE(game->Complete);
  const Vector3 at = At();
  tap->OnPointerUp(event);
  event.pointerId = 0;
  tap->OnPointerUp(event);
  EXPECT_EQ(At().x, at.x);
  EXPECT_EQ(At().y, at.y);
}

// A jump area smaller than the jump distance, around a button at its centre, holds no place far
// enough: the draws end, the button takes the farthest one, and the log says so once.
TEST_F(RandomPositionTest, AJumpAreaTooSmallEndsTheDrawsAndWarnsOnce) {
  game->radius = 20;
  tap->transform()->SetPosition({0, 0, 0});
  LogCapture log;
  OneFinger();
  const Vector3 after = At();
  EXPECT_GT(after.x * after.x + after.y * after.y, 0);
  EXPECT_LE(after.x * after.x + after.y * after.y, 400.0f + 0.01f);
  OneFinger();
  ASSERT_EQ(log.Lines().size(), 1u) << "warned once";
  EXPECT_EQ(log.Lines()[0],
            "No place 34.6 units from the button within radius 20 of 'Game'; it jumps to the farthest point drawn");
}

TEST_F(RandomPositionTest, ASeededStreamRepeatsTheJumps) {
  std::vector<float> first;
  for (int run = 0; run < 2; ++run) {
    URandom::Init(7);
    tap->transform()->SetPosition({10, 0, 0});
    std::vector<float> xs;
    for (int i = 0; i < 5; ++i) OneFinger(), xs.push_back(At().x);
    if (run == 0)
      first = xs;
    else
      EXPECT_EQ(xs, first);
  }
}
