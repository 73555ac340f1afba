#include "minigames/Snowball/Snowball.h"

#include "tests/minigames/MiniGameFixture.h"

namespace {
// A snowball of scale 1 that changes by 0.6 a second while its hold is complete: 1.5 wins, 0.5
// loses; stepped at 60 frames a second (0.01 a frame).
class SnowballTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    up = MakeTap("Snowflake");
    down = MakeTap("Sun");
    hold = MakeTap("Hold");
    ball = Object("Ball");
    ball->SetActive(false);  // fields are set before it wakes, as a template does
    snowball = ball->AddComponent<Snowball>();
    snowball->triggersToScaleUp = {up};
    snowball->triggersToScaleDown = {down};
    snowball->mainTrigger = hold;
    snowball->scalingSpeed = 0.6f;
    snowball->correctScale = 1.5f;
    snowball->errorScale = 0.5f;
    snowball->baseLevel = level;
    ball->SetActive(true);
    WinLevelOn(snowball);
  }
  float Scale() const { return ball->transform()->localScale().x; }

  Tap *up = nullptr, *down = nullptr, *hold = nullptr;
  GameObject* ball = nullptr;
  Snowball* snowball = nullptr;
};
}  // namespace

TEST_F(SnowballTest, ItShrinksAtFirstAndOnlyWhileHeld) {
  Step(10);
  EXPECT_EQ(Scale(), 1) << "not held";
  hold->SetComplete();
  Step(10);
  EXPECT_NEAR(Scale(), 0.9f, 1e-4f);
  hold->Reset();
  Step(10);
  EXPECT_NEAR(Scale(), 0.9f, 1e-4f) << "released: frozen";
  EXPECT_EQ(ball->transform()->localScale().z, 1);
}

TEST_F(SnowballTest, TheChosenDirectionHoldsUntilTheOtherIsChosenAndTheCorrectSizeWins) {
  up->SetComplete();
  hold->SetComplete();
  Step(20);
  EXPECT_NEAR(Scale(), 1.2f, 1e-4f);
  hold->Reset();
  hold->SetComplete();  // held again: still growing
  Step(10);
  EXPECT_NEAR(Scale(), 1.3f, 1e-4f);
  EXPECT_FALSE(snowball->Complete);
  Step(20);
  EXPECT_TRUE(snowball->Complete);
  EXPECT_NEAR(Scale(), 1.5f, 0.011f);
  const float at = Scale();
  Step(10);
  EXPECT_EQ(Scale(), at) << "it stops at the winning size";
  EXPECT_FALSE(level->restarting);
}

TEST_F(SnowballTest, ShrinkingToTheErrorSizeRestartsTheLevel) {
  up->SetComplete();
  down->SetComplete();  // the later choice wins
  hold->SetComplete();
  Step(48);
  EXPECT_FALSE(level->restarting);
  Step(3);
  EXPECT_TRUE(level->restarting);
  EXPECT_FALSE(snowball->Complete);
  EXPECT_FALSE(snowball->_scaling);
}

TEST_F(SnowballTest, AStepWiderThanTheWindowJumpsOverTheWinningSize) {
  up->SetComplete();
  snowball->scalingSpeed = 3;  // 0.05 a frame: 1.45, then 1.50, each 0.025 off
  snowball->correctScale = 1.475f;
  hold->SetComplete();
  Step(30);
  EXPECT_FALSE(snowball->Complete);
  EXPECT_GT(Scale(), 2) << "it keeps growing past the size it missed";
}

// Under a scaled parent the world scale is read and the local scale written, so the two differ
// by the parent's scale from the first step on.
TEST_F(SnowballTest, UnderAScaledParentTheReadAndWrittenScalesDifferByTheParentsScale) {
  GameObject* parent = Object("Drift");
  parent->transform()->SetLocalScale({2, 2, 1});
  ball->transform()->SetParent(parent->transform(), false);
  up->SetComplete();
  hold->SetComplete();
  Step();
  EXPECT_NEAR(Scale(), 2.01f, 1e-4f) << "world 2 plus one step, written as local";
}
