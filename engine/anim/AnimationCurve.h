#pragma once
// A curve of keyframes with Hermite tangents, evaluated at any time. Between two keys the value
// follows the cubic Hermite spline of their values and of the first key's out-tangent and the
// second's in-tangent (value per second); an infinite tangent holds the first value (a step).
// Outside the keys the wrap modes clamp, loop or ping-pong the time.

#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "engine/data/Fields.h"

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  static void Describe(Fields<Keyframe> f) {
    f("time", &Keyframe::time)("value", &Keyframe::value)("inTangent", &Keyframe::inTangent);
    f("outTangent", &Keyframe::outTangent);
  }
};

enum class CurveWrap { Clamp, Loop, PingPong };
constexpr auto EnumNames(CurveWrap) {
  return std::array{std::pair{CurveWrap::Clamp, "Clamp"}, std::pair{CurveWrap::Loop, "Loop"},
                    std::pair{CurveWrap::PingPong, "PingPong"}};
}

class AnimationCurve {
 public:
  /// Sorted by time; keep them so when editing.
  std::vector<Keyframe> keys;
  CurveWrap preWrapMode = CurveWrap::Clamp;
  CurveWrap postWrapMode = CurveWrap::Clamp;

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {}

  /// 0 without keys; the one value with a single key.
  float Evaluate(float time) const;
  float length() const { return keys.empty() ? 0.0f : keys.back().time - keys.front().time; }

  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  /// Flat tangents at both ends: the smooth-step shape.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

  static void Describe(Fields<AnimationCurve> f) {
    f("keys", &AnimationCurve::keys)("preWrapMode", &AnimationCurve::preWrapMode);
    f("postWrapMode", &AnimationCurve::postWrapMode);
  }
};
