#include "minigames/AntFlower/AntFlowerGameController.h"

#include "tests/minigames/MiniGameFixture.h"

namespace {
// The ant climbs from (0, -4) to the flower at (0, 6), with the default speeds, at 60 frames a
// second.
class AntFlowerTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    button = MakeTap("Crawl");
    button->useUnTap = true;
    gyro = Object("Tilt")->AddComponent<BaseTrigger>();
    ant = Object("Ant", {0, -4, 0})->AddComponent<Image>();
    flower = Object("Flower", {0, 6, 0})->transform();
    game = Object("Climb")->AddComponent<AntFlowerGameController>();
    game->gyroTrigger = gyro, game->ant = ant, game->crawlButton = button, game->flowerTransform = flower;
    Step();
  }
  float Way() const { return game->_iterator; }
  /// Holds the crawl button for `frames` frames, then leaves it held.
  void Hold(int frames) {
    if (!button->Complete) Press(button, 0, {});
    Step(frames - 1);
  }

  Tap* button = nullptr;
  BaseTrigger* gyro = nullptr;
  Image* ant = nullptr;
  Transform* flower = nullptr;
  AntFlowerGameController* game = nullptr;
};
}  // namespace

// The speed falls from 1 to 0.2 path fractions a second over the lower half: about a second.
// The upper half, at 0.2, takes 2.5 seconds.
TEST_F(AntFlowerTest, WithTheTiltTheLowerHalfTakesASecondAndTheUpperTwoAndAHalf) {
  gyro->SetComplete();
  Hold(58);
  EXPECT_LT(Way(), 0.5f);
  EXPECT_GT(Way(), 0.45f);
  Step(4);
  EXPECT_GE(Way(), 0.5f);
  EXPECT_FLOAT_EQ(game->_currentSpeed, 0.2f);
  Step(145);
  EXPECT_LT(Way(), 1.0f);
  Step(8);
  EXPECT_EQ(Way(), 1.0f);
  Step();
  EXPECT_NEAR(ant->transform()->position().y, 6, 1e-5) << "at the flower, and no further";
}

TEST_F(AntFlowerTest, WithoutTheTiltTheAntStopsJustPastHalfWayAndSlidesBackWhenLetGo) {
  Hold(120);
  const float stopped = Way();
  EXPECT_GE(stopped, 0.5f) << "the step that crosses one half is still taken";
  EXPECT_LT(stopped, 0.5f + 0.21f / 60);
  Step(60);
  EXPECT_EQ(Way(), stopped);
  EXPECT_NEAR(ant->transform()->position().y, -4 + 10 * stopped, 1e-4);

  Release(button, 0);
  Step();  // the first slide back is at the speed of the upper half
  EXPECT_NEAR(Way(), stopped - 0.2f / 60, 1e-6);
  Step(120);
  EXPECT_EQ(Way(), 0.0f) << "all the way down, and not below";

  gyro->SetComplete();  // a tilt alone does not climb
  Step(10);
  EXPECT_EQ(Way(), 0.0f);
}

TEST_F(AntFlowerTest, TheTiltEndingPastHalfWayHoldsTheAntWhereItIs) {
  gyro->SetComplete();
  Hold(90);
  gyro->Reset();
  Step();
  const float held = Way();
  Step(30);
  EXPECT_EQ(Way(), held);
}

TEST_F(AntFlowerTest, AMovingFlowerCarriesThePathAndTheAntKeepsItsFraction) {
  Hold(120);
  const float way = Way();
  flower->SetPosition({4, 2, 0});
  Step();
  EXPECT_EQ(Way(), way);
  const Vector3 at = ant->transform()->position();
  EXPECT_NEAR(at.x, 4 * way, 1e-4);
  EXPECT_NEAR(at.y, -4 + 6 * way, 1e-4);
}
