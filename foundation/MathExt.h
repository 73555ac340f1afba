#pragma once
// Angle helpers, in degrees. Positions are 3D points of which only x and y are used.

#include "engine/core/Math.h"

class MathExt {
 public:
  /// The bearing of pos2 seen from pos1, clockwise from straight up: 0 up, 90 right, 180 down,
  /// 270 left; in [0, 360). Points less than 0.0001 apart horizontally count as straight up
  /// (dy >= 0) or down.
  static float CalculateHorizontalAngle(Vector3 pos1, Vector3 pos2);
  /// The unsigned angle between a and b, negative when the y of a x b is negative.
  static float SignedAngle(Vector3 a, Vector3 b);
  /// toAngle - fromAngle brought into [-180, 180] by whole turns; exactly +-180 stay as they are.
  static float GetDeltaAngle(float fromAngle, float toAngle);
};
