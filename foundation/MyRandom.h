#pragma once
// One seeded pseudo-random stream of the game (the streams themselves live in URandom).
// A new stream is seeded with URandom::randomSeed(); the same seed gives the same sequence.
// Floats are uniform in [0, 1) with 24 random bits.

#include <cstdint>

#include "engine/core/Math.h"

class MyRandom {
 public:
  MyRandom();

  /// Write-only: restarts the stream from `value`.
  void seed(int value);

  /// Uniform in [0, 1).
  float value();
  /// min <= result < max; Range(n, n) is n. With max < min the result lies in (max, min].
  int Range(int min, int max);
  /// min + (max - min) * value(); float rounding may give max itself when the span is wide
  /// compared with min.
  float Range(float min, float max);
  /// A point with 0.0001 <= x^2 + y^2 <= 1: never within 0.01 of the origin.
  Vector2 insideUnitCircle();
  /// A point with 0.0001 <= x^2 + y^2 + z^2 <= 1 (x, y, z drawn in that order).
  Vector3 insideUnitSphere();
  /// insideUnitSphere() scaled to length 1.
  Vector3 onUnitSphere();
  /// The rotation whose forward (+z) axis points along a fresh onUnitSphere() direction, with the
  /// world up axis as up.
  Quaternion rotation();

 private:
  uint64_t Next();

  uint64_t _random = 0;  // SplitMix64 state
};
