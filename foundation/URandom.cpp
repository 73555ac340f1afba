/*
 * Owns the random streams in one lazily built object, reached through All(). Init() reseeds them
 * together with the engine's Random, which the cone function draws from.
 */
#include "foundation/URandom.h"

#include <cmath>

#include "engine/core/Random.h"
#include "foundation/DateTime.h"

namespace {

// Members are constructed in declaration order: the order the streams are created in.
struct Streams {
  MyRandom core;
  MyRandom gameplay;
  MyRandom weapon;
  MyRandom visual;
  MyRandom audio;
};

Streams& All() {
  static Streams streams;
  return streams;
}

}  // namespace

MyRandom& URandom::core() { return All().core; }
MyRandom& URandom::gameplay() { return All().gameplay; }
MyRandom& URandom::weapon() { return All().weapon; }
MyRandom& URandom::visual() { return All().visual; }
MyRandom& URandom::audio() { return All().audio; }

// Must not touch a stream: the MyRandom constructor calls this while All() is still building them,
// and re-entering that initialisation is undefined.
int URandom::randomSeed() { return static_cast<int>(DateTime::Now().Ticks() & 0xFFFF); }

void URandom::Init() { Init(randomSeed()); }

void URandom::Init(int seed) {
  Random::Init(static_cast<uint32_t>(seed));
  Streams& s = All();
  for (MyRandom* stream : {&s.core, &s.gameplay, &s.weapon, &s.visual, &s.audio}) stream->seed(seed);
}

Vector3 URandom::RandomDirectionInUnitCone(float coneAngle, Quaternion initialRotation, float excludeRadiusPercents) {
  // Radius of the cone's cross-section at distance 1, so coneAngle has to stay below 180. For 60
  // degrees it is about 0.577, and an exclusion of 0.5 leaves r between 0.289 and 0.577.
  const float radius = std::tan(coneAngle * Mathf::Deg2Rad * 0.5f);
  const float angle = Random::Range(0.0f, 2.0f * Mathf::PI);
  const float r = Random::Range(radius * excludeRadiusPercents, radius);
  return (initialRotation * Vector3{r * std::cos(angle), r * std::sin(angle), 1.0f}).normalized();
}
