#include "components/sensors/SensorTriggers.h"

#include "engine/core/Debug.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/LevelFixture.h"

namespace {
class SensorTest : public LevelFixture {
 protected:
  static void Tilt(Vector3 g) { InputSystem::Get().SetAcceleration(g); }
  template <class T>
  T* Make(const std::type_identity_t<std::function<void(T&)>>& setup = {}) {
    T* trigger = Object("phone")->AddComponent<T>();
    if (setup) setup(*trigger);
    Step();
    return trigger;
  }
};
}  // namespace

TEST_F(SensorTest, AnAttitudeCountsWithinItsToleranceOnEveryAxis) {
  struct Case {
    Vector3 reading;
    bool inside;
  };
  const Case cases[] = {
      {{0, 1, 0}, true},          // upside down
      {{0.3f, 0.8f, 0.25f}, true},  // each deviation equal to delta still counts
      {{0.31f, 1, 0}, false},     {{0, 0.7f, 0}, false},  {{0, 1, -0.3f}, false},
      {{0, -1, 0}, false},  // upright
  };
  for (const Case& c : cases) {
    Tilt({0, 0, -1});
    auto* gyro = Make<GyroTrigger>([](GyroTrigger& g) { g.target = {0, 1, 0}, g.delta = {0.3f, 0.2f, 0.25f}; });
    Tilt(c.reading);
    Step();
    EXPECT_EQ(gyro->Complete, c.inside) << c.reading.x << " " << c.reading.y << " " << c.reading.z;
  }
}

TEST_F(SensorTest, LeavingTheAttitudeResetsOnlyWithUseUnComplete) {
  for (bool unComplete : {false, true}) {
    Tilt({0, 0, -1});
    auto* gyro = Make<GyroTrigger>([&](GyroTrigger& g) {
      g.target = {0, 1, 0}, g.delta = {0.2f, 0.2f, 0.2f};
      g.useUnComplete = unComplete;
    });
    int resets = 0;
    gyro->onReset.Add([&] { ++resets; });
    Tilt({0, 1, 0});
    Step();
    EXPECT_TRUE(gyro->Complete);
    Tilt({0, -1, 0});
    Step();
    EXPECT_EQ(gyro->Complete, !unComplete);
    EXPECT_EQ(resets, unComplete ? 1 : 0);
  }
}

TEST_F(SensorTest, ZeroReadingsAreSkipped) {
  Tilt(Vector3::zero());
  auto* gyro = Make<GyroTrigger>([](GyroTrigger& g) { g.delta = {0.5f, 0.5f, 0.5f}; });  // target (0, 0, 0)
  auto* rotation = Make<GyroRotation>();
  Step(10);
  EXPECT_FALSE(gyro->Complete);
  EXPECT_TRUE(rotation->_alphas.empty());
  Tilt({0.05f, 0.05f, 0.1f});
  Step();
  EXPECT_TRUE(gyro->Complete);
  EXPECT_EQ(rotation->_alphas.size(), 1u);
}

TEST_F(SensorTest, TheRotationNeedsTenFramesInARowNearTheAnswer) {
  const auto atAngle = [](float degrees) {  // the reading whose raw angle, with startDelta 30, is `degrees`
    const float r = (degrees - 30) * Mathf::Deg2Rad;
    return Vector3{-std::sin(r), -std::cos(r), 0};
  };
  Tilt(atAngle(30));
  auto* rotation = Make<GyroRotation>([](GyroRotation& r) { r.correctAngle = 30, r.useUnComplete = true; });
  Step(3);  // four frames at the answer
  EXPECT_NEAR(Mathf::DeltaAngle(0, rotation->transform()->localEulerAngles().z), 30, 0.01f);
  Tilt(atAngle(170));  // the mean of five: 58, outside 20 degrees
  Step();
  EXPECT_EQ(rotation->_correctAnswerNumFrames, 0);
  Tilt(atAngle(30));
  Step(11);  // two more frames out while the far angle weighs on the mean, then nine in
  EXPECT_FALSE(rotation->Complete);
  EXPECT_EQ(rotation->_correctAnswerNumFrames, 9);
  Step();
  EXPECT_TRUE(rotation->Complete);
  Tilt(atAngle(170));
  Step(3);  // held at the answer it stayed complete; the check fails once the mean moves away
  EXPECT_FALSE(rotation->Complete);
}

TEST_F(SensorTest, AShakeIsAJoltTheCalmAndAJoltWithinItsTime) {
  struct Case {
    int calmFrames;  // between the jolts
    bool completes;
  };
  for (const Case c : {Case{20, true}, Case{70, false}}) {
    Tilt({0, 0, -1});
    auto* shake = Make<AxelerometrShake>();
    Step(2);  // the window opened a frame after enabling
    Step(3);
    Tilt({3, 0, -1});
    Step();
    Tilt({0, 0, -1});
    Step(c.calmFrames);
    EXPECT_EQ(shake->_currentShakeCount, c.calmFrames < 60 ? 2 : 0) << c.calmFrames;
    Tilt({-3, 0, -1});
    Step();
    EXPECT_EQ(shake->Complete, c.completes) << c.calmFrames;
    Tilt({0, 0, -1});
    Step();
  }
}

TEST_F(SensorTest, TheThresholdIsSquaredOnceAcrossReenables) {
  Tilt({0, 0, -1});
  auto* shake = Make<AxelerometrShake>();
  EXPECT_FLOAT_EQ(shake->shakeDetectionThreshold, 4);
  EXPECT_FLOAT_EQ(shake->lowPassFilterFactor, 1.0f / 60);
  shake->SetEnabled(false);
  Step();
  shake->SetEnabled(true);
  Step(2);
  EXPECT_FLOAT_EQ(shake->shakeDetectionThreshold, 4);
  Tilt({1.85f, 0, -1});  // below 2 g
  Step();
  EXPECT_EQ(shake->_currentShakeCount, 0);
  Tilt({0, 0, -1});
  Step(5);
  Tilt({2.5f, 0, -1});  // above 2 g, below the 4 g a second squaring would ask for
  Step();
  EXPECT_EQ(shake->_currentShakeCount, 1);
}

TEST_F(SensorTest, AnAutoResetShakeCompletesAndResetsInOneFrame) {
  Tilt({0, 0, -1});
  auto* shake = Make<AxelerometrShake>([](AxelerometrShake& s) { s.autoReset = true, s.shakeCount = 1; });
  std::vector<std::string> calls;
  shake->onComplete.Add([&] { calls.push_back("complete"); });
  shake->onReset.Add([&] { calls.push_back("reset"); });
  Step(2);
  Tilt({0, 4, -1});
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"complete", "reset"}));
  EXPECT_FALSE(shake->Complete);
  EXPECT_EQ(shake->_currentShakeCount, 0);
  EXPECT_FLOAT_EQ(shake->_startTime, 0);
}

TEST_F(SensorTest, TiltMovesTheObjectInThePhysicsStepPastTheThreshold) {
  Tilt({0, -1, 0});
  auto* mover = Make<AxelerometrMove>([](AxelerometrMove& m) { m.speed = 5; });
  EXPECT_TRUE(Input::gyro().enabled);  // switched on a frame after enabling
  Step(3);  // the first reading is taken in a physics step
  const Vector3 start = mover->transform()->position();
  Tilt({0.29f, -1, 0});  // within 0.3 g of the first reading: still
  Step(5);
  EXPECT_EQ(mover->transform()->position(), start);
  Tilt({0.5f, -1, 0});
  mover->FixedUpdate();  // one physics step
  EXPECT_NEAR(mover->transform()->position().x - start.x, 0.5f * 5 * 0.02f, 1e-5f);
  EXPECT_NEAR(mover->transform()->position().y - start.y, -1 * 5 * 0.02f, 1e-5f);
  mover->SetEnabled(false);
  EXPECT_FALSE(Input::gyro().enabled);
}

TEST_F(SensorTest, ABodyMovesByVelocityAndStopsOnceTheLevelIsWon) {
  Tilt({0, 0, -1});
  GameObject* ball = Object("ball");
  auto* body = ball->AddComponent<Rigidbody2D>();
  body->gravityScale = 0;
  Make<AxelerometrMove>([&](AxelerometrMove& m) { m.targetRigidbody2D = body; });
  Step(3);  // the first reading is taken in a physics step
  Tilt({1, 0, -1});
  Step(3);
  EXPECT_NEAR(body->velocity().x, 10, 1e-4f);
  level->complete = true;
  Step(3);
  EXPECT_EQ(body->velocity(), Vector2::zero());
}
