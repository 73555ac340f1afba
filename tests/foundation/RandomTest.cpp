/*
 * Draws many times from the random generators and asserts bounds on what comes back. The fixture
 * tests share one member generator, seeded alike before each test, so a run's draws can be
 * repeated. The URandom and Random tests go through static functions instead, whose state outlives
 * a test, so those that depend on a seed or a clock set it first. The bounds come from worked-out
 * ranges, and loops are long enough that a wrong end would almost surely be hit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "foundation/MyRandom.h"
#include "foundation/URandom.h"

namespace {

class MyRandomTest : public testing::Test {
 protected:
  void SetUp() override { random.seed(77); }
  MyRandom random;
};

}  // namespace

TEST_F(MyRandomTest, IntRangeExcludesItsMaximum) {
  // Equal bounds are a case of their own: the range holds no number below its maximum, yet the
  // call must give back the bound.
  EXPECT_EQ(random.Range(3, 3), 3);
  int lowest = 1000, highest = -1000;
  for (int i = 0; i < 50000; ++i) {
    ASSERT_EQ(random.Range(0, 1), 0);
    // There are 2000 possible results and 50000 draws, so each is expected about 25 times and both
    // ends, -1000 and 999, should turn up.
    const int r = random.Range(-1000, 1000);
    lowest = std::min(lowest, r);
    highest = std::max(highest, r);
    // With the bounds reversed the first argument is still the included one: Range(5, 2) gives 3,
    // 4 or 5, but not 2.
    const int reversed = random.Range(5, 2);
    ASSERT_TRUE(reversed > 2 && reversed <= 5) << reversed;
    // The width of this range, 4294967295, does not fit in an int, so signed subtraction of the
    // bounds would overflow.
    const int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    ASSERT_LT(wide, std::numeric_limits<int>::max());
  }
  EXPECT_EQ(lowest, -1000);
  EXPECT_EQ(highest, 999);
}

TEST_F(MyRandomTest, FloatsStayInTheirRanges) {
  float lowest = 1, highest = 0;
  for (int i = 0; i < 50000; ++i) {
    const float v = random.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LT(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    const float r = random.Range(-2.0f, 3.0f);
    ASSERT_GE(r, -2.0f);
    ASSERT_LE(r, 3.0f);
  }
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
}

TEST_F(MyRandomTest, PointsInsideAvoidTheCentre) {
  // About one draw in 13000 falls within 0.01 of the centre, so a missing inner bound shows.
  for (int i = 0; i < 200000; ++i) {
    const float circle = random.insideUnitCircle().sqrMagnitude();
    // These are squared lengths, so 0.0001 stands for a distance of 0.01.
    ASSERT_GE(circle, 0.0001f);
    ASSERT_LE(circle, 1.0f);
  }
  for (int i = 0; i < 20000; ++i) {
    const float sphere = random.insideUnitSphere().sqrMagnitude();
    ASSERT_GE(sphere, 0.0001f);
    ASSERT_LE(sphere, 1.0f);
    ASSERT_NEAR(random.onUnitSphere().magnitude(), 1.0f, 1e-5f);
  }
}

TEST_F(MyRandomTest, RotationLooksAlongARandomDirectionKeepingUpUp) {
  for (int i = 0; i < 2000; ++i) {
    const Quaternion q = random.rotation();
    const Vector3 forward = q * Vector3::forward();
    const Vector3 right = q * Vector3::right();
    const Vector3 up = q * Vector3::up();
    ASSERT_NEAR(forward.magnitude(), 1.0f, 1e-4f);
    ASSERT_NEAR(right.y, 0.0f, 1e-4f) << "no roll: the right axis stays level";
    ASSERT_GE(up.y, -1e-4f);
  }
}

TEST(MyRandom, SameSeedSameSequence) {
  MyRandom a, b;
  a.seed(9);
  b.seed(9);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
  b.seed(10);
  int same = 0;
  // Each comparison adds 0 or 1. With a million possible values a chance match is rare, but a
  // couple are tolerated since different seeds do not forbid them.
  for (int i = 0; i < 100; ++i) same += a.Range(0, 1000000) == b.Range(0, 1000000);
  EXPECT_LT(same, 3);
}

TEST(URandom, SeedIsTheLowBitsOfTheLocalTickCount) {
  // 2021-06-15 12:34:56.789012 UTC in a zone three hours ahead.
  const int64_t utcMicros = 1623760496789012;
  Clock::SetFixed(utcMicros, 180);
  // Ten ticks make a microsecond and 600000000 make a minute, so the zone's 180 minutes are added
  // in ticks before the low 16 bits are taken.
  const int64_t localTicks = 621355968000000000 + utcMicros * 10 + 180 * 600000000LL;
  EXPECT_EQ(URandom::randomSeed(), static_cast<int>(localTicks & 0xFFFF));
  // The fixed time is global and would otherwise stay in force for later tests.
  Clock::UseSystem();
}

TEST(URandom, InitSeedsTheEngineGeneratorAndEveryStream) {
  URandom::Init(4242);
  const float engineDraw = Random::value();
  MyRandom reference;
  reference.seed(4242);
  const float expected = reference.value();
  for (MyRandom* stream : {&URandom::core(), &URandom::gameplay(), &URandom::weapon(), &URandom::visual(),
                           &URandom::audio()})
    EXPECT_EQ(stream->value(), expected);
  Random::Init(4242);
  EXPECT_EQ(Random::value(), engineDraw);
}

TEST(URandom, ConeDirectionsStayBetweenTheExcludedCoreAndTheRim) {
  Random::Init(5);
  const Quaternion turn = Quaternion::Euler(0, 90, 0);  // the cone's axis becomes +x
  const Vector3 axis = turn * Vector3::forward();
  // The core is cut by radius, not by angle: half of tan(30°) is about 0.289, whose arctangent is
  // about 16.1°, not 15°.
  const float innerAngle = std::atan(std::tan(30.0f * Mathf::Deg2Rad) * 0.5f) * Mathf::Rad2Deg;
  for (int i = 0; i < 5000; ++i) {
    const Vector3 d = URandom::RandomDirectionInUnitCone(60.0f, turn, 0.5f);
    ASSERT_NEAR(d.magnitude(), 1.0f, 1e-5f);
    const float fromAxis = Vector3::Angle(axis, d);
    ASSERT_LE(fromAxis, 30.0f + 1e-2f);
    ASSERT_GE(fromAxis, innerAngle - 1e-2f);
  }
}
