/*
 * Checks the angle helpers of MathExt, which work in degrees, with tables of known directions and
 * with floats at the edge of their precision.
 */
#include "foundation/MathExt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(MathExt, HorizontalAngleIsABearingClockwiseFromUp) {
  struct Case {
    Vector3 from, to;
    float degrees;
  };
  const Case cases[] = {
      {{0, 0}, {1, 0}, 90},
      {{0, 0}, {-1, 0}, 270},
      {{0, 0}, {0, 1}, 0},
      {{0, 0}, {0, -1}, 180},
      {{0, 0}, {1, 1}, 45},
      {{0, 0}, {1, -1}, 135},
      {{0, 0}, {-1, -1}, 225},
      {{0, 0}, {-1, 1}, 315},
      {{2, 3, 5}, {3, 4, -7}, 45},     // z plays no part
      {{0, 0}, {0.00005f, 0}, 0},      // closer than 0.0001 horizontally, dy exactly 0
      {{0, 0}, {-0.00005f, -2}, 180},
      {{5, 5}, {5, 5}, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(MathExt::CalculateHorizontalAngle(c.from, c.to), c.degrees, 1e-3f)
        << c.to.x - c.from.x << "," << c.to.y - c.from.y;
}

TEST(MathExt, HorizontalAngleStaysBelowAFullTurn) {
  // Almost straight up and a hair to the left: the float sum reaches 360 unless it is wrapped.
  for (float dy : {1e3f, 1e5f, 1e7f}) {
    // The true bearing is a tiny fraction below 360, closer than a float can tell apart from 360
    // itself.
    const float a = MathExt::CalculateHorizontalAngle({0, 0}, {-0.0002f, dy});
    EXPECT_GE(a, 0.0f);
    EXPECT_LT(a, 360.0f);
  }
}

TEST(MathExt, DeltaAngleRemovesWholeTurns) {
  struct Case {
    float from, to, delta;
  };
  // Both ends of the range occur, and a half turn keeps the sign of the difference: 540 gives 180
  // and -540 gives -180. From 0 to 190 the short way is 190 - 360 = -170.
  const Case cases[] = {
      {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, -180, -180}, {0, 540, 180},
      {0, -540, -180}, {0, 720, 0}, {0, 190, -170}, {-170, 170, -20}, {1000, 0, 80},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(MathExt::GetDeltaAngle(c.from, c.to), c.delta) << c.from << "->" << c.to;

  // Floats near 1e30 lie far more than a turn apart, so the range is all that can be checked.
  const float huge = MathExt::GetDeltaAngle(0, 1e30f);
  EXPECT_TRUE(huge >= -180 && huge <= 180) << huge;
  EXPECT_TRUE(std::isnan(MathExt::GetDeltaAngle(0, std::numeric_limits<float>::infinity())));
}

TEST(MathExt, SignedAngleTakesItsSignFromTheCrossProductsY) {
  // The cross product of x and z is (0, -1, 0), hence the minus; swapping the two turns the sign
  // round.
  EXPECT_NEAR(MathExt::SignedAngle({1, 0, 0}, {0, 0, 1}), -90, 1e-4f);
  EXPECT_NEAR(MathExt::SignedAngle({0, 0, 1}, {1, 0, 0}), 90, 1e-4f);
  EXPECT_NEAR(MathExt::SignedAngle({1, 0, 0}, {-1, 0, 0}), 180, 1e-4f);  // zero y counts as positive
  EXPECT_NEAR(MathExt::SignedAngle({1, 0, 0}, {0, 1, 0}), 90, 1e-4f);
}
