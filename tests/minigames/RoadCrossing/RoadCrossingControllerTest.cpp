#include "minigames/RoadCrossing/RoadCrossingController.h"

#include "tests/minigames/MiniGameFixture.h"

namespace {
// One car loops from x = -5 to x = 5 in two seconds; after the green light it stops at x = -1.
class RoadCrossingTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    car = Object("Car", {-5, 0, 0})->AddComponent<Image>();
    light = Object("Light")->AddComponent<BaseTrigger>();
    road = Object("Road")->AddComponent<RoadCrossingController>();
    road->cars = {car};
    road->endTransforms = {Object("End", {5, 0, 0})->transform()};
    road->stopTransforms = {Object("Stop", {-1, 0, 0})->transform()};
    road->speeds = {0.5f};
    road->greenLightTrigger = light;
  }
  float X() const { return car->transform()->position().x; }
  Image* car = nullptr;
  BaseTrigger* light = nullptr;
  RoadCrossingController* road = nullptr;
};
}  // namespace

// The car is placed before its trip advances: on frame n of the loop it shows the progress of
// n - 1 frames.
TEST_F(RoadCrossingTest, CarsLoopFromTheirStartToTheirEndUntilTheLight) {
  Step();  // the start frame: placed at the start
  EXPECT_NEAR(X(), -5, 1e-5);
  Step(60);
  EXPECT_NEAR(X(), 0, 1e-4);
  Step(59);
  EXPECT_NEAR(X(), 5 - 10.0f / 120, 1e-3) << "the last place before the end";
  Step();
  EXPECT_NEAR(X(), -5, 1e-5) << "a trip within 0.001 of its end starts again from the start";
  Step(60);
  EXPECT_NEAR(X(), 0, 1e-3);
}

TEST_F(RoadCrossingTest, AtTheGreenLightEveryCarDrivesFromItsStartToItsStopAndStays) {
  Step(80);
  ASSERT_GT(X(), 0);
  light->SetComplete();
  Step();
  EXPECT_NEAR(X(), -5, 1e-5) << "back to the start, wherever it was on its loop";
  Step(60);
  EXPECT_NEAR(X(), -3, 1e-3) << "half way to its stop";
  Step(120);
  EXPECT_NEAR(X(), -1, 1e-5);
  EXPECT_EQ(road->_iterators[0], 1);
  light->Reset();
  Step(60);
  EXPECT_NEAR(X(), -1, 1e-5) << "the light stays green for the cars";
}
