/*
 * Steps one generator state shared by all callers and shapes its 32-bit output into floats,
 * integers and points.
 */
#include "engine/core/Random.h"

void Random::Init(uint32_t seed) {
  s_[0] = seed;
  for (int i = 1; i < 4; ++i) s_[i] = s_[i - 1] * 1812433253u + 1u;
}

uint32_t Random::NextUInt() {
  uint32_t t = s_[0] ^ (s_[0] << 11);
  s_[0] = s_[1];
  s_[1] = s_[2];
  s_[2] = s_[3];
  s_[3] = s_[3] ^ (s_[3] >> 19) ^ t ^ (t >> 8);
  return s_[3];
}

// Keeps the low 23 bits, so the largest draw, 8388607, divides to exactly 1.
float Random::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
  // Taken in 64 bits because max - min can overflow an int.
  int64_t span = static_cast<int64_t>(max) - min;
  if (span == 0) return min;
  uint32_t r = NextUInt();
  if (span > 0) return static_cast<int>(min + static_cast<int64_t>(r % static_cast<uint64_t>(span)));
  // Range(5, 2) has span -3 and gives 5, 4 or 3.
  return static_cast<int>(min - static_cast<int64_t>(r % static_cast<uint64_t>(-span)));
}

Vector2 Random::insideUnitCircle() {
  for (;;) {
    Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}
