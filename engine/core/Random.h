#pragma once
// The engine's general random generator (xorshift128), separate from the game's own streams.
// Seedable so that runs repeat exactly.

#include <cstdint>

#include "engine/core/Math.h"

class Random {
 public:
  static void Init(uint32_t seed);
  /// Uniform in [0, 1], both ends included.
  static float value();
  /// Uniform in [min, max], both ends included.
  static float Range(float min, float max);
  /// Uniform in [min, max): the maximum is excluded; Range(n, n) is n. With max < min the
  /// result lies in (max, min].
  static int Range(int min, int max);
  /// A point inside or on the unit circle.
  static Vector2 insideUnitCircle();
  static uint32_t NextUInt();

 private:
  static inline uint32_t s_[4] = {123456789u, 362436069u, 521288629u, 88675123u};
};
