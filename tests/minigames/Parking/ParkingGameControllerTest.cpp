/*
 * Drives a car by joystick directions and slides a parking spot between two places. Drive reports
 * the held directions and steps one frame, after which the body's velocities are read; they last
 * only for frames in which a direction is reported. Pulsed triggers start the slides or end the
 * level, and the spot's position is sampled after a known number of frames.
 */
#include "minigames/Parking/ParkingGameController.h"

#include <functional>

#include "components/controls/JoystickWaiters.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// A car facing up without gravity, driven at 2 units/s and turned at 90 degrees/s; a spot at
// local x 100 that slides to -100 at 200 units/s.
class ParkingTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    world.AddSystem(std::make_unique<PhysicsWorld2D>(1.0f));
    // Without this the car would pick up a falling speed and the exact velocity checks would fail.
    Physics2D::SetGravity({0, 0});
    GameObject* car = Object("Car");
    body = car->AddComponent<Rigidbody2D>();
    car->AddComponent<BoxCollider2D>()->size = {0.5f, 1};
    waiter = Object("Joystick")->AddComponent<CrossJoystickWaiter>();
    spot = Object("Spot", {100, 0, 0})->transform();
    slide = Object("Slide")->AddComponent<BaseTrigger>();
    slideBack = Object("SlideBack")->AddComponent<BaseTrigger>();
    level->finalTrigger = Object("Final")->AddComponent<BaseTrigger>();
    crash = Object("Crash")->AddComponent<BaseTrigger>();
    level->restartTriggers = {crash};
    game = Object("Game")->AddComponent<ParkingGameController>();
    game->crossJoystickWaiter = waiter, game->player = body, game->parking = spot;
    game->speed = 2, game->speedAngular = 90, game->targetX = -100;
    game->slideTrigger = slide, game->slideBackTrigger = slideBack;
    Step();
  }
  /// One frame with these joystick directions held.
  void Drive(bool up, bool down, bool left, bool right) {
    if (up) waiter->OnUp();
    if (down) waiter->OnDown();
    if (left) waiter->OnLeft();
    if (right) waiter->OnRight();
    Step();
  }
  // Hides the fixture's Pulse, which takes only a Tap. The trigger is not left complete, so an
  // effect that lasts afterwards must have been remembered by the code that listened to it.
  static void Pulse(BaseTrigger* t) {
    t->SetComplete();
    t->Reset();
  }
  float SpotX() const { return spot->localPosition().x; }

  Rigidbody2D* body = nullptr;
  CrossJoystickWaiter* waiter = nullptr;
  Transform* spot = nullptr;
  BaseTrigger *slide = nullptr, *slideBack = nullptr, *crash = nullptr;
  ParkingGameController* game = nullptr;
};
}  // namespace

TEST_F(ParkingTest, TheHeldDirectionsSetTheCarsSpeedsForTheFrameAndLettingGoHaltsIt) {
  struct Case {
    bool up, down, left, right;
    Vector2 velocity;
    float angular;
  } cases[] = {
      {true, false, false, false, {0, 2}, 0},   {false, true, false, false, {0, -2}, 0},
      {true, true, false, false, {0, 2}, 0},                                             // up wins
      {true, false, true, false, {0, 2}, 90},                                            // forwards while turning left
      {false, false, false, true, {0, 0}, -90}, {false, false, true, true, {0, 0}, 90},  // left wins
      {false, false, false, false, {0, 0}, 0},                                           // let go: no coasting, no spin
  };
  for (const Case& c : cases) {
    // An earlier case may have turned the car. One frame at 90 degrees a second is 1.5 degrees,
    // which would tilt a speed of 2 sideways by about 0.05, far over the tolerance of 0.0001.
    body->SetRotation(0);
    Drive(c.up, c.down, c.left, c.right);
    EXPECT_NEAR(body->velocity().x, c.velocity.x, 1e-4f) << c.up << c.down << c.left << c.right;
    EXPECT_NEAR(body->velocity().y, c.velocity.y, 1e-4f) << c.up << c.down << c.left << c.right;
    EXPECT_FLOAT_EQ(body->angularVelocity(), c.angular) << c.up << c.down << c.left << c.right;
    // No direction is reported for this frame, so both speeds must drop to zero at once.
    Step();
    EXPECT_FLOAT_EQ(body->velocity().magnitude(), 0) << "a frame without the joystick halts it";
    EXPECT_FLOAT_EQ(body->angularVelocity(), 0);
  }
}

TEST_F(ParkingTest, TheCarDrivesAlongItsOwnUpAxis) {
  body->SetRotation(90);  // its up points left
  Drive(true, false, false, false);
  EXPECT_NEAR(body->velocity().x, -2, 1e-4f);
  EXPECT_NEAR(body->velocity().y, 0, 1e-4f);
}

TEST_F(ParkingTest, TheCarIsHeldStillOnceTheLevelEndsOrAStopTriggerCompletes) {
  struct Case {
    const char* what;
    std::function<void()> end;
  } cases[] = {
      {"final trigger", [this] { Pulse(level->finalTrigger.get()); }},
      {"restart trigger", [this] { Pulse(crash); }},
      {"level complete", [this] { level->complete = true; }},
  };
  for (const Case& c : cases) {
    // Clears what the previous case left behind, so that each way of ending has to stop the car by
    // itself.
    level->complete = false, game->_stop = false;
    c.end();
    // Throttle and steering are held for several frames, as a stop that worked for one frame only
    // would let the car move again.
    for (int i = 0; i < 3; ++i) Drive(true, false, true, false);
    EXPECT_FLOAT_EQ(body->velocity().magnitude(), 0) << c.what;
    EXPECT_FLOAT_EQ(body->angularVelocity(), 0) << c.what;
  }
}

TEST_F(ParkingTest, TheSpotSlidesAtItsSpeedAndBackToWhereItBegan) {
  Pulse(slide);
  Step(30);  // half a second: 100 of the 200 units
  // The tolerance is a little over one frame of travel, 200 / 60 or about 3.3 units.
  EXPECT_NEAR(SpotX(), 0, 4);
  // The whole way takes 60 frames and 70 have now passed, so an overshoot would show.
  Step(40);
  EXPECT_FLOAT_EQ(SpotX(), -100) << "it stops exactly on the target";
  Pulse(slideBack);
  Step(70);
  EXPECT_FLOAT_EQ(SpotX(), 100);
}

TEST_F(ParkingTest, ANewSlideStopsTheRunningOneInsteadOfFreezingTheSpotMidway) {
  Pulse(slide);
  Step(30);
  Pulse(slideBack);  // while the first is still on its way
  // Gives the newer slide a frame to take over before the position is sampled.
  Step();
  const float x = SpotX();
  Step();
  // Two slides running together would pull by equal steps in opposite directions, and the spot
  // would hardly move.
  EXPECT_GT(SpotX(), x) << "only the newer slide moves it";
  Step(70);
  EXPECT_FLOAT_EQ(SpotX(), 100);
}
