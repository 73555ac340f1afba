#include "minigames/Platformers/JoystickPlatformers.h"

#include "components/controls/JoystickWaiters.h"
#include "components/effects/FrameAnimation.h"
#include "components/input/TapAndMove.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// A figure one unit square standing on a wide floor whose top is y = 0, under gravity of 10
// units/s², without a window manager (a canvas scale of 1).
class PlatformerTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    world.AddSystem(std::make_unique<PhysicsWorld2D>(1.0f));
    Physics2D::SetGravity({0, -10});
    Object("Ground", {0, -0.5f, 0})->AddComponent<BoxCollider2D>()->size = {40, 1};
    waiter = Object("Joystick")->AddComponent<LeftRightJoystickWaiter>();
  }
  template <class Figure, class Collider>
  Figure* Make() {
    GameObject* figure = Object("Figure", {0, 0.5f, 0});
    body = figure->AddComponent<Rigidbody2D>();
    body->freezeRotation = true;
    figure->AddComponent<Collider>()->size = {1, 1};
    auto* game = Object("Game")->AddComponent<Figure>();
    game->rigidbody2D = body, game->leftRightJoystickWaiter = waiter;
    game->upForce = 6, game->speed = 3, game->resetY = -3;
    Step(3);
    return game;
  }
  /// Frames at which a held jump lifted the figure, over `frames` frames.
  std::vector<int> HeldJumps(int frames) {
    std::vector<int> jumps;
    for (int i = 0; i < frames; ++i) {
      const float before = body->velocity().y;
      waiter->OnJump();
      if (body->velocity().y > before + 0.25f) jumps.push_back(i);
      Step();
    }
    return jumps;
  }
  LeftRightJoystickWaiter* waiter = nullptr;
  Rigidbody2D* body = nullptr;
};
}  // namespace

TEST_F(PlatformerTest, AHeldJumpLeavesTheGroundAgainOnlyAfterLandingAndItsPause) {
  auto* dog = Make<DogGameController, BoxCollider2D>();
  EXPECT_TRUE(dog->_onGround);
  const std::vector<int> jumps = HeldJumps(90);
  // An impulse of 6 on a body of 1 kg: 1.2 s in the air, far longer than the 0.3 s pause. Off a
  // canvas the ground ray reaches one unit below the figure, which it is back within after 1 s.
  ASSERT_EQ(jumps.size(), 2u) << testing::PrintToString(jumps);
  EXPECT_GE(jumps[1] - jumps[0], 55) << "the second jump waits until it is back down";
  EXPECT_NEAR(dog->_lastJumpTime, Time::time - (90 - jumps[1]) / 60.0f, 1e-3f);
}

TEST_F(PlatformerTest, TheJumpPauseHoldsOnTheGroundToo) {
  auto* dog = Make<DogGameController, BoxCollider2D>();
  dog->upForce = 0.5f;  // a hop that lands at once
  const std::vector<int> jumps = HeldJumps(60);
  ASSERT_GE(jumps.size(), 2u);
  for (size_t i = 1; i < jumps.size(); ++i) EXPECT_GE(jumps[i] - jumps[i - 1], 18) << "0.3 s at 60 frames a second";
}

TEST_F(PlatformerTest, FallingOffRestartsTheLevelOnceAndDisablesTheFigure) {
  for (int kind = 0; kind < 2; ++kind) {
    SCOPED_TRACE(kind ? "Dudle" : "Dog");
    level->restarting = false, GameWindow::showErrorOnScreenCenter = false;
    PlatformerFigure* game = kind ? static_cast<PlatformerFigure*>(Make<DudleGameController, CapsuleCollider2D>())
                                  : Make<DogGameController, BoxCollider2D>();
    body->transform()->SetPosition({30, 0, 0});  // past the floor's end
    for (int i = 0; i < 120 && game->enabled(); ++i) Step();
    EXPECT_FALSE(game->enabled());
    EXPECT_TRUE(level->restarting);
    EXPECT_LE(body->transform()->localPosition().y, -3);
    controller->StopRoutine(controller->levelRestart);  // no reload of the fixture's level
    Object::Destroy(game->gameObject());
    Object::Destroy(body->gameObject());
    Step();
  }
}

TEST_F(PlatformerTest, TheDogsRunCycleFollowsItsRunningOnTheGround) {
  auto* dog = Make<DogGameController, BoxCollider2D>();
  dog->frameAnimation = Object("Cycle")->AddComponent<FrameAnimation>();
  Step();
  EXPECT_FALSE(dog->frameAnimation->isAnimate) << "standing";
  waiter->OnRight();
  EXPECT_FLOAT_EQ(body->velocity().x, 3);
  Step();
  EXPECT_TRUE(dog->frameAnimation->isAnimate);
  body->transform()->SetPosition({0, 3, 0});  // in the air, out of the ground ray's reach
  body->SetVelocity({-3, 0});
  Step();
  EXPECT_FALSE(dog->_onGround);
  EXPECT_FALSE(dog->frameAnimation->isAnimate);
}

TEST_F(PlatformerTest, AWonLevelKeepsTheLastGroundStateButTheJoystickStillActs) {
  auto* dog = Make<DogGameController, BoxCollider2D>();
  Step(20);
  level->complete = true;
  body->transform()->SetPosition({30, -10, 0});  // off the floor, below the reset height
  Step(5);
  EXPECT_TRUE(dog->_onGround) << "no more ground tests";
  EXPECT_TRUE(dog->enabled()) << "no more fall tests";
  EXPECT_FALSE(level->restarting);
  waiter->OnLeft();
  EXPECT_FLOAT_EQ(body->velocity().x, -3);
  const float vy = body->velocity().y;
  waiter->OnJump();
  EXPECT_NEAR(body->velocity().y, vy + 6, 1e-4f) << "the stale ground state still lets it jump";
}

TEST_F(PlatformerTest, DudleFacesItsWayAndRestsWhileThePlayerCarriesIt) {
  auto* dudle = Make<DudleGameController, CapsuleCollider2D>();
  dudle->tapAndMove = body->gameObject()->AddComponent<TapAndMove>();
  waiter->OnRight();
  EXPECT_EQ(body->transform()->localScale(), (Vector3{-1, 1, 1}));
  waiter->OnLeft();
  EXPECT_EQ(body->transform()->localScale(), (Vector3{1, 1, 1}));
  EXPECT_FLOAT_EQ(body->velocity().x, -3);

  dudle->tapAndMove->Complete = true;  // picked up
  Step();
  body->transform()->SetPosition({30, -10, 0});  // and carried below the reset height
  Step(5);
  EXPECT_FALSE(body->simulated);
  EXPECT_FALSE(level->restarting) << "no fall test while carried";
  EXPECT_FLOAT_EQ(body->transform()->position().y, -10);
  dudle->tapAndMove->Complete = false;  // put down over a gap
  body->transform()->SetPosition({0, 3, 0});
  Step();
  EXPECT_TRUE(body->simulated);
  Step(60);
  EXPECT_TRUE(dudle->_onGround);
}

TEST_F(PlatformerTest, APlatformLetGoInsideTheFigureStaysPassableUntilTheyPart) {
  Make<DudleGameController, CapsuleCollider2D>();
  GameObject* plank = Object("Plank", {5, 0.5f, 0});
  auto* collider = plank->AddComponent<BoxCollider2D>();
  collider->size = {2, 0.2f};
  auto* drag = plank->AddComponent<TapAndMove>();
  auto* platform = plank->AddComponent<DudlePlatform>();
  platform->player = body->gameObject();
  Step();
  drag->SetComplete();  // held
  EXPECT_TRUE(collider->isTrigger);
  plank->transform()->SetPosition({0, 0.5f, 0});  // carried into the figure
  Step();
  drag->Reset();  // and let go there
  EXPECT_TRUE(platform->_checkForPlayer);
  Step(3);
  EXPECT_TRUE(collider->isTrigger) << "it does not push the figure out";
  EXPECT_NEAR(body->position().y, 0.5f, 0.05f);
  plank->transform()->SetPosition({5, 0.5f, 0});
  Step(2);
  EXPECT_FALSE(collider->isTrigger);
  EXPECT_FALSE(platform->_checkForPlayer);
}
