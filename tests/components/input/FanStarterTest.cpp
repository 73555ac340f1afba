/*
 * Checks a fan that a hand turn sets going: a large enough clockwise turn between press and
 * release makes the blades spin by themselves. The fixture plays the hand, raising the tracking
 * events and moving the angle in between. Times are counted in frames, sixty to the second.
 * Completion comes part of the way through the spin, after which the blades run on for a while and
 * stop for good.
 */
#include "components/input/FanStarter.h"

#include "components/input/TapAndRotate.h"
#include "engine/core/Debug.h"
#include "foundation/MathExt.h"
#include "tests/support/LevelFixture.h"

namespace {
class FanStarterTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    GameObject* o = Object("fan");
    turn = o->AddComponent<TapAndRotate>();
    fan = o->AddComponent<FanStarter>();
    fan->tapAndRotate = turn, fan->rotationTransform = o->transform();
    Step();
  }
  float Z() const { return fan->transform()->eulerAngles().z; }
  /// A press that turns the blades by `degrees` (counter-clockwise positive) over a few frames.
  void Turn(float degrees) {
    turn->onStartTracking.Invoke();
    for (int i = 0; i < 4; ++i) {
      fan->transform()->SetEulerAngles({0, 0, Z() + degrees / 4});
      Step();
    }
    turn->onStopTracking.Invoke();
  }
  TapAndRotate* turn = nullptr;
  FanStarter* fan = nullptr;
};
}  // namespace

TEST_F(FanStarterTest, OnlyAClockwiseTurnPastTheAngleStartsTheFan) {
  struct Case {
    float degrees;
    bool starts;
  };
  // The turns add up on one fan: 0, then -30, 20 and -30 degrees. The last ends where the first
  // did yet starts the fan, so each press is measured from its own beginning.
  const Case cases[] = {{-30, false}, {50, false}, {-50, true}};
  EXPECT_FALSE(fan->enabled());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    Turn(c.degrees);
    EXPECT_EQ(fan->_started, c.starts);
    EXPECT_FALSE(fan->enabled());
    EXPECT_EQ(turn->enabled(), !c.starts);
  }
}

TEST_F(FanStarterTest, SpinsOnItsOwnThenCompletesAndStops) {
  std::vector<float> turnedAtCompletion;
  Turn(-50);
  const float released = Z();
  fan->onComplete.Add([&] { turnedAtCompletion.push_back(MathExt::GetDeltaAngle(released, Z())); });
  // A second of frames (float time may need one more frame for its last sliver).
  Step(59);
  EXPECT_FALSE(fan->Complete);
  Step(2);
  EXPECT_TRUE(fan->Complete);
  ASSERT_EQ(turnedAtCompletion.size(), 1u);
  EXPECT_NEAR(turnedAtCompletion[0], 100, 1e-2);
  // 300 degrees in all: 100 before the completion and 200 after it.
  Step(180);
  const float stopped = Z();
  // Repeat wraps the difference into 0 to 360, so a turn of 300 is not read as -60.
  EXPECT_NEAR(Mathf::Repeat(stopped - released, 360), 300, 1e-2);
  Step(30);
  EXPECT_EQ(Z(), stopped);

  // A second press does nothing.
  turn->SetEnabled(true);
  Turn(-90);
  EXPECT_FALSE(fan->enabled());
  Step(30);
  EXPECT_NEAR(Z(), Mathf::Repeat(stopped - 90, 360), 1e-2);
  EXPECT_EQ(turnedAtCompletion.size(), 1u);
}

TEST_F(FanStarterTest, ItsDelaysAreItsOwn) {
  // Half a second to the completion and a quarter after it, at 60 degrees a second, make 45
  // degrees in all.
  fan->completeDelay = 0.5f, fan->afterCompleteRotationDuration = 0.25f, fan->rotationSpeed = 60;
  Turn(-60);
  const float released = Z();
  Step(29);
  EXPECT_FALSE(fan->Complete);
  Step(2);
  EXPECT_TRUE(fan->Complete);
  Step(40);
  EXPECT_NEAR(Mathf::Repeat(Z() - released, 360), 45, 1e-2);
}
