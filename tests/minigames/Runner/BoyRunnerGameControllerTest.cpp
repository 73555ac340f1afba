#include "minigames/Runner/BoyRunnerGameController.h"

#include "components/logic/Combinators.h"
#include "components/sensors/SensorTriggers.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RectTransform.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// A runner one unit tall standing on a floor whose top is y = 0, a strip to scroll, and one
// physics step a frame. The controller's own gravity is the only one.
class BoyRunnerTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    world.AddSystem(std::make_unique<PhysicsWorld2D>(1.0f));
    Physics2D::SetGravity({0, 0});
    ground = Block("Floor", {0, -0.5f, 0});
    ceiling = Block("Floor", {0, 3.5f, 0});
    GameObject* figure = GameObject::CreateWith<RectTransform>("Boy", level->transform());
    static_cast<RectTransform*>(figure->transform())->SetSizeDelta({0.5f, 1});
    figure->transform()->SetPosition({0, 0.5f, 0});
    body = figure->AddComponent<Rigidbody2D>();
    body->freezeRotation = true;
    // A little shorter than the picture: Box2D keeps a resting body 0.015 units off the floor.
    figure->AddComponent<BoxCollider2D>()->size = {0.5f, 0.96f};
    strip = Object("Level")->transform();
    gyro = Object("Gyro")->AddComponent<GyroTrigger>();
    gyro->SetEnabled(false);  // flipped by hand here
    dead = Object("DeadCounter")->AddComponent<MultyTriggerCounter>();
    dead->SetEnabled(false);
    deadBoy = Object("DeadBoy")->transform();
    level->finalTrigger = Object("Flag")->AddComponent<BaseTrigger>();
    runner = Object("Runner")->AddComponent<BoyRunnerGameController>();
    runner->boy = body, runner->deadBoy = deadBoy, runner->level = strip;
    runner->gyroTrigger = gyro, runner->deadTriggerCounter = dead;
    runner->speed = 2, runner->jump = 5, runner->gravity = 20, runner->timeOut = 0.49f;
  }
  GameObject* Block(const char* name, Vector3 at) {
    GameObject* o = Object(name, at);
    o->AddComponent<BoxCollider2D>()->size = {20, 1};
    return o;
  }
  /// One frame holding exactly one physics step.
  void FixedStep(int steps = 1) {
    for (int i = 0; i < steps; ++i) world.Frame(0.02f);
  }
  void Hold() { Down(0, {0, -5, 0}); }

  GameObject *ground = nullptr, *ceiling = nullptr;
  Rigidbody2D* body = nullptr;
  Transform *strip = nullptr, *deadBoy = nullptr;
  GyroTrigger* gyro = nullptr;
  MultyTriggerCounter* dead = nullptr;
  BoyRunnerGameController* runner = nullptr;
};
}  // namespace

TEST_F(BoyRunnerTest, NothingScrollsOrJumpsBeforeTheTimeOutThenTheStripSlidesAtSpeed) {
  Hold();
  FixedStep();  // started: the height is the rect's, times the world scale
  EXPECT_FLOAT_EQ(runner->_boyVerticalSize, 1);
  FixedStep(24);  // the step that uses up the wait still waits
  EXPECT_FLOAT_EQ(strip->localPosition().x, 0);
  EXPECT_LT(body->velocity().y, 0.5f) << "no jump while waiting";
  FixedStep();
  EXPECT_NEAR(strip->localPosition().x, -2 * 0.02f, 1e-5f);
  EXPECT_GT(body->velocity().y, 4) << "the held finger jumps once the run starts";
  FixedStep(10);
  EXPECT_NEAR(strip->localPosition().x, -2 * 0.02f * 11, 1e-4f);
  EXPECT_FLOAT_EQ(body->velocity().x, 0) << "the figure never moves sideways";
}

TEST_F(BoyRunnerTest, AHeldFingerJumpsAgainOnlyAfterThreeTenthsOfASecond) {
  runner->jump = 2, runner->gravity = 400;  // back on the floor within a few steps
  runner->timeOut = 0;
  Hold();
  std::vector<int> jumps;
  float last = 0;
  for (int i = 0; i < 50; ++i) {
    FixedStep();
    const float vy = body->velocity().y;
    if (vy > 1 && last <= 1) jumps.push_back(i);
    last = vy;
  }
  ASSERT_GE(jumps.size(), 3u);
  // 0.3 s is 15 steps of 0.02 s; in floats the fifteenth leaves a hair above 0, so the next jump
  // comes on the sixteenth.
  for (size_t i = 1; i < jumps.size(); ++i) EXPECT_EQ(jumps[i] - jumps[i - 1], 16);
}

TEST_F(BoyRunnerTest, OnlyAnObjectNamedFloorCanBeJumpedFrom) {
  runner->timeOut = 0;
  FixedStep(3);
  EXPECT_TRUE(runner->IsGround());
  ground->name = "Platform";
  EXPECT_FALSE(runner->IsGround());
  Hold();
  FixedStep(3);
  EXPECT_LE(body->velocity().y, 0) << "no jump off a platform of another name";
}

TEST_F(BoyRunnerTest, AFlipKicksUpwardsAndThenJumpsGoDownFromTheCeiling) {
  runner->timeOut = 0;
  FixedStep(2);
  gyro->SetComplete();
  EXPECT_FLOAT_EQ(body->velocity().y, 5);
  EXPECT_FLOAT_EQ(runner->gravity, -20);
  EXPECT_FLOAT_EQ(body->gravityScale, -1);
  EXPECT_FLOAT_EQ(body->transform()->localScale().y, -1);
  FixedStep(40);  // up against the ceiling, whose underside is y = 3
  EXPECT_NEAR(body->position().y, 2.5f, 0.05f);
  EXPECT_TRUE(runner->IsGround()) << "the ray looks up now";
  Hold();
  FixedStep();
  EXPECT_FLOAT_EQ(body->velocity().y, -5) << "a jump away from the ceiling";

  gyro->Reset();
  gyro->SetComplete();  // flipped back: the kick is upwards again, whichever way gravity points
  EXPECT_FLOAT_EQ(body->velocity().y, 5);
  EXPECT_FLOAT_EQ(runner->gravity, 20);
  EXPECT_FLOAT_EQ(body->transform()->localScale().y, 1);
}

TEST_F(BoyRunnerTest, DeathFreezesEverythingAndTheDeadFigureTakesTheMirror) {
  runner->timeOut = 0;
  FixedStep(2);
  gyro->SetComplete();
  FixedStep(3);
  const Vector2 velocity = body->velocity();
  dead->SetComplete();
  EXPECT_TRUE(runner->_isDead);
  EXPECT_EQ(deadBoy->localScale(), (Vector3{1, -1, 1}));
  const float x = strip->localPosition().x;
  runner->OnGyroComplete();
  EXPECT_FLOAT_EQ(runner->gravity, -20) << "a dead figure flips no more";
  Hold();
  FixedStep(5);
  EXPECT_FLOAT_EQ(strip->localPosition().x, x);
  EXPECT_FLOAT_EQ(body->velocity().y, velocity.y) << "no gravity of its own any more";
}

TEST_F(BoyRunnerTest, TheLevelsWinStopsScrollAndJumpsButTheFigureStillFalls) {
  runner->timeOut = 0;
  body->transform()->SetPosition({0, 2, 0});
  FixedStep();
  level->finalTrigger->SetComplete();
  EXPECT_TRUE(runner->_stop);
  const float x = strip->localPosition().x;
  Hold();
  FixedStep(30);
  EXPECT_FLOAT_EQ(strip->localPosition().x, x);
  EXPECT_NEAR(body->position().y, 0.5f, 0.05f) << "it fell onto the floor and did not jump";
}

TEST_F(BoyRunnerTest, TheControllerLeavesItsTriggersWhenItGoes) {
  FixedStep();
  Object::Destroy(runner->gameObject());
  FixedStep();
  gyro->SetComplete();
  dead->SetComplete();
  level->finalTrigger->SetComplete();  // nothing calls the freed controller
  EXPECT_FLOAT_EQ(body->gravityScale, 1);
}
