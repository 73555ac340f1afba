#include "minigames/Pinball/PinballGameController.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// A floating ball of mass 1, a plunger whose impulse runs from 2 to 10, two flipper bodies, and
// the green hole in the middle of the table with its dodge places four units to each side.
class PinballTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    game = Object("Table")->AddComponent<PinballGameController>();
    game->springTransform = Object("Spring", {4, -6, 0})->transform();
    game->springTap = spring = MakeTap("Plunger");
    game->minSpringForce = 2, game->maxSpringForce = 10;
    ball = Object("Ball", {0, -4, 0})->AddComponent<Rigidbody2D>();
    ball->gravityScale = 0;
    game->ballRigidbody2D = ball;
    game->changeGravityTrigger = gravity = MakeTap("Top");
    gravity->gameObject()->SetActive(false);
    game->speed = 6;
    game->leftLegRigidbody2D = left = Flipper("LeftLeg", -2);
    game->rightLegRigidbody2D = right = Flipper("RightLeg", 2);
    game->leftTap = leftTap = MakeTap("LeftButton");
    game->rightTap = rightTap = MakeTap("RightButton");
    game->greenHoleTrigger = hole = MakeTap("Hole");
    hole->transform()->SetPosition({0, 5, 0});
    game->greenHoleChangePosTrigger = dodge = MakeTap("Near");
    game->leftGreenPos = Object("LeftPlace", {-4, 5, 0})->transform();
    game->rightGreenPos = Object("RightPlace", {4, 5, 0})->transform();
    Step();
  }
  Rigidbody2D* Flipper(const char* name, float x) {
    auto* body = Object(name, {x, -7, 0})->AddComponent<Rigidbody2D>();
    body->bodyType = RigidbodyType2D::Kinematic;
    return body;
  }
  float HoleX() const { return hole->transform()->position().x; }

  PinballGameController* game = nullptr;
  Tap *spring = nullptr, *gravity = nullptr, *leftTap = nullptr, *rightTap = nullptr, *hole = nullptr, *dodge = nullptr;
  Rigidbody2D *ball = nullptr, *left = nullptr, *right = nullptr;
};
}  // namespace

TEST_F(PinballTest, AQuickTapFiresWithAlmostNoChargeAndThePlungerThenGoes) {
  spring->SetComplete();
  Step();
  spring->Reset();
  Step();
  EXPECT_NEAR(ball->velocity().y, 2, 0.4f) << "close to the least impulse";
  EXPECT_FLOAT_EQ(game->springTransform->localScale().y, 1);
  Step();
  EXPECT_FALSE(spring->gameObject()->activeSelf());
  EXPECT_TRUE(gravity->gameObject()->activeSelf());

  ball->SetVelocity({});
  spring->SetComplete();  // once per level
  Step(80);
  EXPECT_FLOAT_EQ(ball->velocity().y, 0);
}

TEST_F(PinballTest, AHeldPlungerSquashesTheSpringAndFiresAtFullForceAfterASecond) {
  spring->SetComplete();
  Step(29);
  EXPECT_NEAR(game->springTransform->localScale().y, 0.75f, 0.01f);
  EXPECT_FLOAT_EQ(ball->velocity().y, 0);
  Step(35);
  EXPECT_FLOAT_EQ(ball->velocity().y, 10) << "fired without a release";
  EXPECT_TRUE(spring->Complete);
}

TEST_F(PinballTest, TheFlippersRiseWhileHeldAndStopOnceTheLevelIsWon) {
  Step(3);
  EXPECT_FLOAT_EQ(left->rotation(), -45);
  EXPECT_FLOAT_EQ(right->rotation(), 45);
  leftTap->SetComplete();
  Step(3);
  EXPECT_FLOAT_EQ(left->rotation(), -30);
  EXPECT_FLOAT_EQ(right->rotation(), 45);
  rightTap->SetComplete();
  leftTap->Reset();
  Step(3);
  EXPECT_FLOAT_EQ(left->rotation(), -45);
  EXPECT_FLOAT_EQ(right->rotation(), 30);
  rightTap->Reset();
  level->complete = true;
  Step(3);
  EXPECT_FLOAT_EQ(right->rotation(), 30) << "frozen with the won level";
}

// The first dodge from the centre goes away from the ball's horizontal motion; later ones go to
// the other side, 75 % to 100 % of the way from the start.
TEST_F(PinballTest, TheHoleDodgesAwayFromTheBallThenAlternatesSides) {
  ball->SetVelocity({1, 0});
  Pulse(dodge);
  EXPECT_FLOAT_EQ(HoleX(), -4);
  for (float side : {1.0f, -1.0f, 1.0f}) {
    Pulse(dodge);
    EXPECT_GE(HoleX() * side, 3);
    EXPECT_LE(HoleX() * side, 4);
    EXPECT_FLOAT_EQ(hole->transform()->position().y, 5);
  }
  ball->SetVelocity({-1, 0});
  hole->transform()->SetPosition({0, 5, 0});
  Pulse(dodge);
  EXPECT_FLOAT_EQ(HoleX(), 4);
}

TEST_F(PinballTest, ADodgeWhileTheBallRisesBrakesItUntilItFalls) {
  ball->SetVelocity({0, 4});
  Pulse(dodge);  // braked at once for one frame's time, then once a frame
  Step();
  EXPECT_NEAR(ball->velocity().y, 4 - 2 * 100 / 60.0f, 0.05f);
  Step(2);
  EXPECT_LE(ball->velocity().y, 0);
  EXPECT_GT(ball->velocity().y, -100 / 60.0f) << "the brake lets go once the ball no longer rises";
  const float y = ball->velocity().y;
  Step(10);
  EXPECT_FLOAT_EQ(ball->velocity().y, y);
}

// Homing: the ball floats to the hole at its speed, dodges are ignored, it stays put at the hole
// (no direction there), and shrinks away while the hole's trigger is complete.
TEST_F(PinballTest, OnceGravityChangesTheBallHomesInAndShrinksInTheHole) {
  gravity->SetComplete();
  EXPECT_EQ(ball->bodyType, RigidbodyType2D::Kinematic);
  EXPECT_FLOAT_EQ(ball->gravityScale, 0);
  Step(60);
  // Each physics step (50 a second) takes the last move asked for: at most six units a second.
  EXPECT_GT(ball->position().y, 0.5f);
  EXPECT_LE(ball->position().y, 2.05f);
  EXPECT_NEAR(ball->position().x, 0, 0.01f);
  Pulse(dodge);
  EXPECT_FLOAT_EQ(HoleX(), 0) << "no dodge while homing";
  Step(90);
  EXPECT_NEAR(ball->position().y, 5, 0.11f);
  EXPECT_NEAR(ball->position().x, 0, 0.01f);
  EXPECT_FALSE(std::isnan(ball->position().x));
  EXPECT_FLOAT_EQ(ball->transform()->localScale().x, 1);
  hole->SetComplete();
  Step();
  EXPECT_FLOAT_EQ(ball->transform()->localScale().x, 0);
}
