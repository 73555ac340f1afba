/*
 * Pitches balls from a machine, by hand or through the game's timer, and follows each until it
 * reaches the player, is hit or goes with the machine. Fire copies an inactive template to the
 * scene root and keeps the newest copy in `_current`; an unhit copy grows and completes the
 * machine at the end of its flight, while a swing makes it shrink away without completing
 * anything. The copies listen to the one shared swing, so the tests also check that its listener
 * list is empty once they are gone.
 */
#include "minigames/Baseball/BaseballGame.h"

#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/Baseball/Registration.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// A machine with three display balls and an inactive ball template of a two-second flight that
// grows from 0.5 to 4, hit by a tap.
class BaseballTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    RegisterPhysicsComponents(ComponentRegistry::Instance());
    RegisterBaseballGame(ComponentRegistry::Instance());
    swing = MakeTap("Swing");
    machine = Object("Machine")->AddComponent<PitchMachineController>();
    for (int i = 0; i < 3; ++i) machine->balls.push_back(Object("Left"));
    glass = Object("Crack")->transform();
    machine->crashGlass = glass;
    GameObject* t = Object("Ball", {0, 3, 0});
    // The template stays inactive, so only its copies fly and listen to the swing; the checks for
    // an empty `swing->onComplete` depend on that.
    t->SetActive(false);
    t->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    t->AddComponent<Rigidbody2D>()->gravityScale = 0;
    ball = t->AddComponent<FlyBallController>();
    // Equal minimum and maximum leave nothing to chance, and without gravity the velocity stays as
    // set.
    ball->minVelocityX = ball->maxVelocityX = 0.5f;
    ball->minVelocityY = ball->maxVelocityY = -1;
    ball->timerToDestroy = 2, ball->targetScale = 4, ball->timerToChangeLayer = 0.5f;
    ball->hitToPlayerBite = swing;
    // Any layer but 0 would do: the ball's later move to layer 0 has to be a change.
    t->layer = 5;
    machine->flyBallControllerPrefab = ball;
    // The size is taken inside the event, because the ball is gone by the time Step returns. A
    // value still at -1 means the machine never completed.
    machine->onComplete.Add([this] { reachedAtScale = Flying()->transform()->localScale().x; });
    Step();
  }
  FlyBallController* Flying() const { return machine->_current.get(); }
  bool Shown(int i) const { return machine->balls[i]->activeSelf(); }

  Tap* swing = nullptr;
  PitchMachineController* machine = nullptr;
  FlyBallController* ball = nullptr;
  Transform* glass = nullptr;
  float reachedAtScale = -1;
};
}  // namespace

TEST_F(BaseballTest, TheTimerWaitsTheLongestPauseThenPitchesEachBallAndCompletesOnePauseAfterTheLast) {
  auto* game = Object("Game")->AddComponent<BaseBallGameController>();
  game->pitchMachineController = machine;
  game->lifeCount = 2, game->minTime = game->maxTime = 1.5f;
  // Pauses of 1.5 s are 90 frames, so the two pitches and the end fall near frames 90, 180 and
  // 270. The steps look just before and after each: at 88 and 91, 177 and 182, 268 and 273.
  Step(88);  // the first pause is maxTime
  EXPECT_EQ(machine->_currentIndex, 0);
  Step(3);
  EXPECT_EQ(machine->_currentIndex, 1);
  EXPECT_EQ(game->lifeCount, 1);
  EXPECT_FALSE(Shown(0));
  EXPECT_TRUE(Shown(1));
  // Left unhit, this ball would end its 120 frames near frame 210 and complete the machine before
  // the game is over.
  Pulse(swing);  // a hit: the machine stays quiet
  Step(86);  // each pause 90 frames, give or take one of rounding
  EXPECT_EQ(machine->_currentIndex, 1);
  Step(5);
  EXPECT_EQ(machine->_currentIndex, 2);
  EXPECT_FALSE(Shown(1));
  EXPECT_TRUE(Shown(2)) << "one display ball per pitch, in order";
  Pulse(swing);
  Step(86);
  EXPECT_FALSE(game->Complete);
  Step(5);
  EXPECT_TRUE(game->Complete) << "one pause after the last pitch";
  EXPECT_FALSE(machine->Complete);
  // The third display ball is never pitched: `lifeCount` sets the number of pitches, not the
  // length of `balls`.
  EXPECT_EQ(machine->_currentIndex, 2);
}

TEST_F(BaseballTest, AnUnhitBallReachesItsFullSizeAsItsFlightEndsAndTheMachineCompletesThatFrame) {
  machine->Fire();
  FlyBallController* flying = Flying();
  ASSERT_NE(flying, ball);
  EXPECT_EQ(flying->transform()->parent(), nullptr) << "made at the scene root";
  EXPECT_FLOAT_EQ(flying->transform()->position().y, 3);
  Step(2);
  EXPECT_EQ(flying->gameObject()->layer, 5);
  EXPECT_FLOAT_EQ(glass->position().x, flying->transform()->position().x) << "the crack follows the ball";
  Step(30);
  EXPECT_EQ(flying->gameObject()->layer, 0) << "moved to layer 0 after half a second";
  EXPECT_NEAR(flying->transform()->localScale().x, 0.5f + 3.5f * (32 / 120.0f), 0.05f);
  // 32 + 85 = 117 of the flight's 120 frames; the five after that cross its end.
  Step(85);
  EXPECT_FALSE(machine->Complete);
  Step(5);
  EXPECT_TRUE(machine->Complete);
  EXPECT_FLOAT_EQ(reachedAtScale, 4);
  EXPECT_FALSE(machine->_current) << "the ball is gone";
}

TEST_F(BaseballTest, ASwingHalfwayShrinksTheBallToNothingOverTheSecondItHadLeft) {
  machine->Fire();
  FlyBallController* flying = Flying();
  Step(60);  // started in the first of these frames: a second of flight
  const float atHit = flying->transform()->localScale().x;
  swing->SetComplete();
  EXPECT_NEAR(flying->_hitTime, 1, 0.02f);
  EXPECT_FLOAT_EQ(flying->targetScale, 0);
  EXPECT_FLOAT_EQ(flying->_startScale, atHit);
  // The hit came at a scale of about 0.5 + 3.5 / 2 = 2.25 with 60 frames left, so 30 frames on it
  // is near 1.13, and after 55 near 0.19.
  Step(30);
  EXPECT_NEAR(flying->transform()->localScale().x, atHit / 2, 0.05f);
  Step(25);
  // Stops the test if the ball has already gone, since `flying` is a plain pointer and is read
  // next.
  ASSERT_TRUE(machine->_current);
  EXPECT_LT(flying->transform()->localScale().x, atHit / 5);
  Step(10);
  EXPECT_FALSE(machine->_current);
  EXPECT_FALSE(machine->Complete) << "a hit ball never reaches the player";
  EXPECT_TRUE(swing->onComplete.empty()) << "the ball left the swing when it went";
}

TEST_F(BaseballTest, BallsStillFlyingGoWithTheMachineAndLeaveTheSwing) {
  machine->Fire();
  Ref<FlyBallController> first = Flying();
  // The second pitch replaces `_current`, so the first ball is followed through its own Ref, which
  // turns false when the ball is destroyed.
  machine->Fire();
  Ref<FlyBallController> second = Flying();
  Step();
  Object::Destroy(machine->gameObject());
  Step();
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_TRUE(swing->onComplete.empty());
}
