/*
 * Follows a balloon through its states: it bobs in Fly, sinks in Down, falls in Drop and ends in
 * Stop. Two counters send it down or drop it, and the state changes inside their SetComplete call,
 * while the movement follows in later steps. Reaching the ground by sinking completes the balloon;
 * reaching it by a drop runs the Changer instead.
 */
#include "components/motion/BallonFlyTrigger.h"

#include <cmath>

#include "components/logic/Combinators.h"
#include "components/switches/Changer.h"
#include "engine/core/Time.h"
#include "tests/support/LevelFixture.h"

namespace {
using State = BallonFlyTriggerStates;

class BallonFlyTriggerTest : public LevelFixture {
 protected:
  // The ground is at -3, and the default start of 2 leaves the balloon room to bob and fall. The
  // last Step gives it a first frame, so the tests begin with a balloon already in Fly.
  void Make(float startY = 2) {
    down = Object("down")->AddComponent<MultyTriggerCounter>();
    drop = Object("drop")->AddComponent<MultyTriggerCounter>();
    burst = Object("burst")->AddComponent<Changer>();
    burst->SetEnabled(false);  // runs only when the balloon asks
    GameObject* o = Object("balloon", {0, startY, 0});
    balloon = o->AddComponent<BallonFlyTrigger>();
    balloon->downCounter = down, balloon->dropCounter = drop, balloon->dropChanger = burst;
    balloon->downSpeed = 2, balloon->dropSpeed = 10, balloon->bottomY = -3;
    Step();
  }
  float Y() const { return balloon->transform()->localPosition().y; }

  MultyTriggerCounter* down = nullptr;
  MultyTriggerCounter* drop = nullptr;
  Changer* burst = nullptr;
  BallonFlyTrigger* balloon = nullptr;
};
}  // namespace

TEST_F(BallonFlyTriggerTest, BobsAroundItsStartByTheGameTime) {
  Make();
  for (int i = 0; i < 90; ++i) {
    Step();
    // The sine runs on the game clock and not on the balloon's own age, so the expected height
    // uses the same clock.
    EXPECT_NEAR(Y(), 2 + std::sin(static_cast<float>(Time::timeAsDouble)), 1e-4);
  }
  EXPECT_EQ(balloon->_ballonFlyTriggerState, State::Fly);
  EXPECT_FALSE(balloon->Complete);
}

TEST_F(BallonFlyTriggerTest, SentDownItSinksToTheGroundAndCompletes) {
  Make();
  down->SetComplete();
  EXPECT_EQ(balloon->_ballonFlyTriggerState, State::Down);
  const float from = Y();
  Step(30);
  EXPECT_NEAR(Y(), from - 1, 0.01f);  // half a second at 2 a second
  // Five more seconds at speed 2 cover 10 units, more than is left to the ground, so the height
  // must have been held at exactly -3.
  Step(300);
  EXPECT_EQ(Y(), -3);
  EXPECT_TRUE(balloon->Complete);
  EXPECT_EQ(balloon->_ballonFlyTriggerState, State::Stop);
  EXPECT_FALSE(burst->Complete);
  drop->SetComplete();  // too late: Stop is final
  EXPECT_EQ(balloon->_ballonFlyTriggerState, State::Stop);
}

TEST_F(BallonFlyTriggerTest, ADropWhileSinkingFallsFastAndRunsTheSwitchWithoutCompleting) {
  Make();
  down->SetComplete();
  Step(10);
  drop->SetComplete();
  EXPECT_EQ(balloon->_ballonFlyTriggerState, State::Drop);
  const float from = Y();
  // Six frames are a tenth of a second, and at dropSpeed 10 that is again one unit.
  Step(6);
  EXPECT_NEAR(Y(), from - 1, 0.01f);
  Step(60);
  EXPECT_EQ(Y(), -3);
  EXPECT_EQ(balloon->_ballonFlyTriggerState, State::Stop);
  EXPECT_FALSE(balloon->Complete);
  EXPECT_TRUE(burst->Complete);
}

TEST_F(BallonFlyTriggerTest, TheDownCounterChangesNothingDuringADrop) {
  Make();
  drop->SetComplete();
  Step(2);
  down->SetComplete();
  EXPECT_EQ(balloon->_ballonFlyTriggerState, State::Drop);
  Step(120);
  EXPECT_FALSE(balloon->Complete);
  EXPECT_TRUE(burst->Complete);
}

// The start at -5 is under bottomY, so the first sinking frame lifts the balloon to -3 and
// completes it there.
TEST_F(BallonFlyTriggerTest, ABalloonBelowTheGroundSentDownCompletesInTheFirstFrameOnTheGround) {
  Make(-5);
  down->SetComplete();
  Step();
  EXPECT_EQ(Y(), -3);
  EXPECT_TRUE(balloon->Complete);
}
