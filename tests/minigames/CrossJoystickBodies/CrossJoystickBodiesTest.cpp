#include "minigames/CrossJoystickBodies/CrossJoystickBodies.h"

#include "components/controls/JoystickWaiters.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// A cross joystick and one figure body, one world unit a metre.
class CrossJoystickFixture : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    world.AddSystem(std::make_unique<PhysicsWorld2D>(1.0f));
    waiter = Object("Joystick")->AddComponent<CrossJoystickWaiter>();
  }
  Rigidbody2D* Body(Vector3 at, float gravityScale) {
    GameObject* figure = Object("Figure", at);
    Rigidbody2D* body = figure->AddComponent<Rigidbody2D>();
    body->gravityScale = gravityScale;
    body->freezeRotation = true;
    figure->AddComponent<CircleCollider2D>()->radius = 0.3f;
    return body;
  }
  /// One frame with these joystick directions held.
  void Hold(bool up, bool down, bool left, bool right) {
    if (up) waiter->OnUp();
    if (down) waiter->OnDown();
    if (left) waiter->OnLeft();
    if (right) waiter->OnRight();
    Step();
  }
  CrossJoystickWaiter* waiter = nullptr;
};

// A ladder at x 0 and a figure with gravity scale 2 that walks and climbs at 2 units/s, climbing
// within 1 unit of the ladder. Gravity pulls at 10 units/s².
class PlayerControllerTest : public CrossJoystickFixture {
 protected:
  void SetUp() override {
    CrossJoystickFixture::SetUp();
    Physics2D::SetGravity({0, -10});
    body = Body({3, 0, 0}, 2);
    ladder = Object("Ladder", {0, -5, 0})->transform();
    figure = Object("Controller")->AddComponent<PlayerController>();
    figure->rigidbody2D = body, figure->joystick = waiter, figure->ladder = ladder;
    figure->speed = 2;
    Step();
  }
  /// Puts the figure at `x`, at rest, and lets the controller see it there.
  void StandAt(float x) {
    body->SetPosition({x, 0});
    body->SetVelocity({0, 0});
    Step();
  }
  Rigidbody2D* body = nullptr;
  Transform* ladder = nullptr;
  PlayerController* figure = nullptr;
};

// A top-view figure without gravity moved at 2 units/s.
class MazeGameControllerTest : public CrossJoystickFixture {
 protected:
  void SetUp() override {
    CrossJoystickFixture::SetUp();
    Physics2D::SetGravity({0, 0});
    body = Body({}, 0);
    maze = Object("Maze")->AddComponent<MazeGameController>();
    maze->player = body, maze->crossJoystickWaiter = waiter, maze->speed = 2;
    Step();
  }
  Rigidbody2D* body = nullptr;
  MazeGameController* maze = nullptr;
};
}  // namespace

TEST_F(PlayerControllerTest, WalkingSetsOnlyTheSidewaysSpeed) {
  StandAt(3);
  body->SetVelocity({0, -1});
  waiter->OnLeft();
  EXPECT_FLOAT_EQ(body->velocity().x, -2);
  EXPECT_FLOAT_EQ(body->velocity().y, -1) << "the fall goes on";
  waiter->OnRight();
  EXPECT_FLOAT_EQ(body->velocity().x, 2);
}

TEST_F(PlayerControllerTest, ClimbingActsOnlyCloseToTheLadder) {
  struct Case {
    float x;
    bool down;
    bool climbs;
  } cases[] = {
      {3, false, false},   // far away: up does nothing
      {-1.5f, true, false},
      {1, false, true},  // exactly at the greatest distance still climbs
      {0.2f, false, true},
      {-0.5f, true, true},
  };
  for (const Case& c : cases) {
    StandAt(c.x);
    body->SetVelocity({0.5f, 0});
    if (c.down) waiter->OnDown(); else waiter->OnUp();
    EXPECT_EQ(figure->_movingUp, c.climbs) << c.x;
    EXPECT_FLOAT_EQ(body->velocity().x, 0.5f) << c.x;
    EXPECT_FLOAT_EQ(body->velocity().y, c.climbs ? (c.down ? -2.0f : 2.0f) : 0.0f) << c.x;
    Step(10);  // let a climb run out
  }
}

TEST_F(PlayerControllerTest, GravityIsOffOnTheLadderAndBackAtOnceOffIt) {
  StandAt(0.5f);
  EXPECT_FLOAT_EQ(body->gravityScale, 0);
  body->SetVelocity({0, 0});  // the frame's physics ran before the controller saw the ladder
  const float y = body->position().y;
  Step(30);
  EXPECT_NEAR(body->position().y, y, 1e-4f) << "it hangs on the ladder";
  StandAt(1.2f);
  EXPECT_FLOAT_EQ(body->gravityScale, 2);
  Step();
  EXPECT_LT(body->velocity().y, 0) << "it falls from the first frame off the ladder";
}

TEST_F(PlayerControllerTest, OneFrameOfUpWhileWalkingClimbsForATenthOfASecondThenStopsDead) {
  StandAt(-0.5f);
  waiter->OnRight();
  waiter->OnUp();
  const float pressed = Time::time;
  int stoppedOn = 0;
  for (int frame = 1; frame <= 10 && stoppedOn == 0; ++frame) {
    Step();
    if (body->velocity().magnitude() == 0) {
      stoppedOn = frame;
    } else {
      EXPECT_LE(Time::time - pressed, 0.1f + 1e-4f) << "still moving on frame " << frame;
      EXPECT_FLOAT_EQ(body->velocity().y, 2) << frame;
      EXPECT_FLOAT_EQ(body->velocity().x, 2) << frame;
    }
  }
  // Six frame times add up to 0.1 s give or take a rounding, so the stop comes on the sixth or
  // seventh frame.
  EXPECT_GE(stoppedOn, 6);
  EXPECT_LE(stoppedOn, 7);
  EXPECT_FALSE(figure->_movingUp);
  const Vector2 at = body->position();
  Step(20);
  EXPECT_NEAR(body->position().y, at.y, 1e-4f) << "it stays on the ladder";
  EXPECT_NEAR(body->position().x, at.x, 1e-4f);
}

TEST_F(MazeGameControllerTest, TheHeldDirectionsSetTheVelocityForOneFrame) {
  struct Case {
    bool up, down, left, right;
    Vector2 velocity;
  } cases[] = {
      {false, false, true, false, {-2, 0}}, {false, false, false, true, {2, 0}},
      {true, false, false, false, {0, 2}},  {false, true, false, false, {0, -2}},
      {true, false, true, false, {-2, 2}},  // two directions go diagonally
      {false, true, false, true, {2, -2}},
      {false, false, true, true, {-2, 0}},  // left wins
      {true, true, false, false, {0, 2}},   // up wins
  };
  for (const Case& c : cases) {
    Hold(c.up, c.down, c.left, c.right);
    EXPECT_FLOAT_EQ(body->velocity().x, c.velocity.x) << c.up << c.down << c.left << c.right;
    EXPECT_FLOAT_EQ(body->velocity().y, c.velocity.y) << c.up << c.down << c.left << c.right;
    Step();
    EXPECT_FLOAT_EQ(body->velocity().magnitude(), 0) << "let go: it stops on the next frame";
  }
}

TEST_F(MazeGameControllerTest, OnceTheLevelIsCompleteTheFigureIsHeldStill) {
  Hold(true, false, true, false);
  level->complete = true;
  for (int i = 0; i < 3; ++i) Hold(true, false, false, true);
  EXPECT_FLOAT_EQ(body->velocity().magnitude(), 0);
  const Vector2 at = body->position();
  Step(10);
  EXPECT_EQ(body->position().x, at.x);
  EXPECT_EQ(body->position().y, at.y);
  EXPECT_FALSE(maze->Complete) << "it never completes by itself";
}
