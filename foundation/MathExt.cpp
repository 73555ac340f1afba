#include "foundation/MathExt.h"

#include <cmath>

float MathExt::CalculateHorizontalAngle(Vector3 pos1, Vector3 pos2) {
  const float dx = pos2.x - pos1.x;
  const float dy = pos2.y - pos1.y;
  if (std::fabs(dx) < 0.0001f) return dy >= 0 ? 0.0f : 180.0f;
  float angle = 90.0f + std::atan((pos1.y - pos2.y) / dx) * 57.29578f;
  if (pos2.x < pos1.x) angle += 180.0f;
  // Nearly straight up but a little to the left, the float sum rounds to a full turn.
  return angle >= 360.0f ? 0.0f : angle;
}

float MathExt::SignedAngle(Vector3 a, Vector3 b) {
  const float angle = Vector3::Angle(a, b);
  return Vector3::Cross(a, b).y < 0 ? -angle : angle;
}

float MathExt::GetDeltaAngle(float fromAngle, float toAngle) {
  float delta = toAngle - fromAngle;
  // fmod is the exact result of removing whole turns one by one, without a loop that never
  // ends for huge or infinite angles.
  if (delta > 180.0f || delta < -180.0f) delta = std::fmod(delta, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return delta;
}
