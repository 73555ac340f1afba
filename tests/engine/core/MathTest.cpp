/*
 * Checks the angle conventions of Quaternion and Mathf, in degrees: Euler angles read back from 0
 * up to 360, positive turns about z run counter-clockwise, and differences take the shorter way.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
  struct Case { Vector3 in, out; };
  const Case cases[] = {
      {{0, 0, 90}, {0, 0, 90}},
      {{0, 0, -10}, {0, 0, 350}},
      {{0, 0, 370}, {0, 0, 10}},
      {{30, 45, 60}, {30, 45, 60}},
      {{-30, 0, 0}, {330, 0, 0}},
  };
  for (const auto& c : cases) {
    Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    EXPECT_NEAR(e.x, c.out.x, 1e-3) << c.in.x << "," << c.in.y << "," << c.in.z;
    EXPECT_NEAR(e.y, c.out.y, 1e-3);
    EXPECT_NEAR(e.z, c.out.z, 1e-3);
  }
}

TEST(Quaternion, RotatesCounterClockwiseAboutZ) {
  Vector3 v = Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0};
  EXPECT_NEAR(v.x, 0, 1e-6);
  EXPECT_NEAR(v.y, 1, 1e-6);
}

TEST(Mathf, DeltaAngleTakesTheShortWayRound) {
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 0), 10);
  // The plain difference of 350 is more than half a turn, so a full turn comes off: 350 - 360 =
  // -10.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 350), -10);
  // Exactly half a turn is equally far both ways and comes out positive.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 190), 180);
  EXPECT_FLOAT_EQ(Mathf::WrapAngle(-0.0f), 0);
  EXPECT_FLOAT_EQ(Mathf::WrapAngle(720), 0);
}
