/*
 * Turns one 64-bit state into random integers, floats, points and rotations. Next() advances and
 * mixes the state; value() and the integer Range() draw from it directly, while the float Range(),
 * the shapes and rotation() build on value(). The rejection loops use a varying number of draws,
 * so adding, removing or reordering a call shifts the later results of the same stream.
 */
#include "foundation/MyRandom.h"

#include <cmath>

#include "foundation/URandom.h"

namespace {

// The rotation turning +z onto `forward` (unit length) with its +y axis as close to `up` as
// possible. Looking straight along `up` leaves the roll free: then +z is tipped about the x axis.
Quaternion LookRotation(Vector3 forward, Vector3 up) {
  Vector3 right = Vector3::Cross(up, forward);
  if (right.sqrMagnitude() < 1e-12f) {
    return Quaternion::AngleAxis(Vector3::Dot(forward, up) > 0 ? -90.0f : 90.0f, Vector3::right());
  }
  right = right.normalized();
  const Vector3 newUp = Vector3::Cross(forward, right);
  // The rotation matrix has the columns right, newUp, forward.
  const float m00 = right.x, m01 = newUp.x, m02 = forward.x;
  const float m10 = right.y, m11 = newUp.y, m12 = forward.y;
  const float m20 = right.z, m21 = newUp.z, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // The branches keep the square root's argument well above zero, because the root ends up in a
  // divisor. The identity has trace 3, so s = 0.25 and w = 1.
  if (trace > 0) {
    float s = 0.5f / std::sqrt(trace + 1.0f);
    q = {(m21 - m12) * s, (m02 - m20) * s, (m10 - m01) * s, 0.25f / s};
  } else if (m00 > m11 && m00 > m22) {
    float s = 2.0f * std::sqrt(1.0f + m00 - m11 - m22);
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = 2.0f * std::sqrt(1.0f + m11 - m00 - m22);
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = 2.0f * std::sqrt(1.0f + m22 - m00 - m11);
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

}  // namespace

MyRandom::MyRandom() { seed(URandom::randomSeed()); }

// The cast to 32 bits keeps a negative seed from sign-extending: -1 starts the state at
// 4294967295.
void MyRandom::seed(int value) { _random = static_cast<uint32_t>(value); }

uint64_t MyRandom::Next() {
  uint64_t z = (_random += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

float MyRandom::value() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }

int MyRandom::Range(int min, int max) {
  // Widened first, since max - min can overflow an int. An empty span returns without using a
  // draw.
  const int64_t span = static_cast<int64_t>(max) - min;
  if (span == 0) return min;
  const uint64_t bound = static_cast<uint64_t>(span > 0 ? span : -span);
  // Drawing below 2^64 mod bound would favour the low results; draw again instead.
  const uint64_t reject = (0 - bound) % bound;
  // With bound 10, 2^64 mod 10 is 6, so draws 0 to 5 are repeated and each remainder is equally
  // likely.
  uint64_t r;
  do r = Next();
  while (r < reject);
  const int64_t step = static_cast<int64_t>(r % bound);
  return static_cast<int>(span > 0 ? min + step : min - step);
}

float MyRandom::Range(float min, float max) { return min + (max - min) * value(); }

Vector2 MyRandom::insideUnitCircle() {
  for (;;) {
    const float x = 2.0f * value() - 1.0f;
    const float y = 2.0f * value() - 1.0f;
    const float s = x * x + y * y;
    if (s <= 1.0f && s >= 0.0001f) return {x, y};
  }
}

Vector3 MyRandom::insideUnitSphere() {
  for (;;) {
    const float x = 2.0f * value() - 1.0f;
    const float y = 2.0f * value() - 1.0f;
    const float z = 2.0f * value() - 1.0f;
    const float s = x * x + y * y + z * z;
    if (s <= 1.0f && s >= 0.0001f) return {x, y, z};
  }
}

// The lower limit on the squared length keeps this division away from zero.
Vector3 MyRandom::onUnitSphere() { return insideUnitSphere().normalized(); }

Quaternion MyRandom::rotation() { return LookRotation(onUnitSphere(), Vector3::up()); }
