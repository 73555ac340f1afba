/*
 * Drops an egg under real 2D physics and checks how the controller judges the landing. The egg
 * reports its contacts with the plank and the floor, and the controller remembers each in a flag.
 * A floor contact without the plank breaks the egg and restarts the level, while one after the
 * plank wins, both half a second later. A separate check at the completion time restarts the level
 * if the egg has not landed by then. Restarts are counted from the log and wins from the
 * completion callback.
 */
#include "minigames/EggDrop/EggFall.h"

#include "engine/core/Debug.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// An egg hanging 4 units above the floor for half a second, with three seconds to land; the
// line is a plank the test puts in its way (or not).
class EggFallTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    world.AddSystem(std::make_unique<PhysicsWorld2D>(1.0f));
    Physics2D::SetGravity({0, -20});
    floor = Object("Floor", {0, -0.5f, 0});
    // The box is one unit high and centred at -0.5, so the floor's surface lies at y = 0.
    floor->AddComponent<BoxCollider2D>()->size = {40, 1};
    line = Object("Line", {0, 2, 0});
    line->AddComponent<BoxCollider2D>()->size = {3, 0.2f};
    line->SetActive(false);
    GameObject* shell = Object("Egg", {0, 4, 0});
    shell->AddComponent<Rigidbody2D>();
    shell->AddComponent<CircleCollider2D>()->radius = 0.3f;
    egg = shell->AddComponent<Egg>();
    egg->lineObject = line, egg->floorObject = floor;
    broken = Object("Broken");
    broken->SetActive(false);
    game = Object("Game")->AddComponent<EggFallController>();
    game->egg = egg, game->brokenEgg = broken, game->baseLevel = level;
    game->delay = 0.5f, game->completionTime = 3;
    game->onComplete.Add([this] { ++wins; });
  }
  /// The plank tilted by `degrees`, so that the egg rolls off it (or, flat, stays).
  void PutLine(float degrees) {
    // A negative angle lowers the right end. The plank is turned while still inactive, so the egg
    // meets it already tilted.
    line->transform()->SetEulerAngles({0, 0, degrees});
    line->SetActive(true);
  }
  int Restarts() const {
    int n = 0;
    for (const std::string& l : log.Lines())
      if (l == "Level OnRestart") ++n;
    return n;
  }
  float EggY() const { return egg->transform()->position().y; }

  // A member, so it is already capturing when SetUp() builds the scene.
  LogCapture log;
  GameObject *floor = nullptr, *line = nullptr, *broken = nullptr;
  Egg* egg = nullptr;
  EggFallController* game = nullptr;
  int wins = 0;
};
}  // namespace

TEST_F(EggFallTest, TheEggHangsForItsDelayThenFalls) {
  Step(2);
  EXPECT_EQ(egg->GetComponent<Rigidbody2D>()->bodyType, RigidbodyType2D::Static);
  // 2 + 25 = 27 frames, or 0.45 s, is still within the delay of 0.5 s; the six frames after it
  // reach 0.55 s.
  Step(25);  // 0.45 s
  EXPECT_FLOAT_EQ(EggY(), 4);
  Step(6);
  EXPECT_EQ(egg->GetComponent<Rigidbody2D>()->bodyType, RigidbodyType2D::Dynamic);
  Step(3);
  EXPECT_LT(EggY(), 4);
}

TEST_F(EggFallTest, AnEggLandingWithoutTheLineBreaksAtOnceAndRestartsHalfASecondLater) {
  // The egg's centre falls 3.7 units, from 4 to 0.3. At gravity 20 that takes about 0.61 s, so
  // with the delay it lands near frame 67, well under the limit.
  int frames = 0;
  while (egg->gameObject()->activeSelf() && frames < 120) Step(), ++frames;
  ASSERT_LT(frames, 120);
  EXPECT_TRUE(broken->activeSelf());
  EXPECT_TRUE(game->_floorCollided);
  EXPECT_EQ(egg->GetComponent<Rigidbody2D>()->bodyType, RigidbodyType2D::Static);
  // 28 frames are 0.47 s and the next three make 0.52 s, so the two checks enclose the half
  // second.
  Step(28);
  EXPECT_EQ(Restarts(), 0);
  Step(3);
  EXPECT_EQ(Restarts(), 1);
  controller->StopRoutine(controller->levelRestart);  // as if the level went on
  level->restarting = false, GameWindow::showErrorOnScreenCenter = false;
  // Enough frames to pass the three-second mark whenever the egg landed, so a second restart from
  // the landing check would be counted.
  Step(200);
  EXPECT_EQ(Restarts(), 1) << "the landing check at three seconds sees the landing";
  EXPECT_EQ(wins, 0);
}

TEST_F(EggFallTest, AnEggSavedByTheLineWinsOnceHalfASecondAfterItLands) {
  PutLine(-30);
  int frames = 0;
  while (!game->_floorCollided && frames < 180) Step(), ++frames;
  ASSERT_LT(frames, 180);
  EXPECT_TRUE(game->_eggCollided);
  EXPECT_TRUE(egg->gameObject()->activeSelf());
  EXPECT_FALSE(broken->activeSelf());
  game->OnFloorCollision();  // a bounce: a second landing, a second delayed win
  Step(28);
  EXPECT_EQ(wins, 0);
  Step(3);
  EXPECT_EQ(wins, 1);
  // Another second gives the win scheduled by the second landing time to run out; it must not
  // count again.
  Step(60);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(Restarts(), 0);
}

TEST_F(EggFallTest, AnEggLyingOnAFlatLineRestartsTheLevelWhenItsTimeIsUp) {
  PutLine(0);
  Step(178);  // 2.97 s
  EXPECT_TRUE(game->_eggCollided);
  // The plank's top is at 2 + 0.1 and the egg's radius is 0.3, which puts its centre at 2.4.
  EXPECT_NEAR(EggY(), 2.4f, 0.05f) << "resting on the plank";
  EXPECT_EQ(Restarts(), 0);
  // Goes from frame 178 to 181, across the three-second limit at frame 180.
  Step(3);
  EXPECT_EQ(Restarts(), 1);
  EXPECT_EQ(wins, 0);
}

TEST_F(EggFallTest, OnlyTheStartOfAContactWithTheLineOrTheFloorIsReported) {
  int lines = 0, floors = 0;
  egg->onLineCollision.AddListener([&] { ++lines; });
  egg->onFloorCollision.AddListener([&] { ++floors; });
  PutLine(-30);
  Step(180);
  EXPECT_EQ(lines, 1);
  EXPECT_EQ(floors, 1) << "rolling on the floor is one contact";
}
