/*
 * Evaluates a curve by wrapping an outside time into the key range, then interpolating between the
 * two keys around it.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

#include "engine/core/Math.h"

namespace {
// With keys from 1 to 3, time 3.5 clamps to 3, loops to 1.5 and ping-pongs to 2.5.
float Wrap(float t, float start, float length, CurveWrap mode) {
  if (length <= 0 || mode == CurveWrap::Clamp) return Mathf::Clamp(t, start, start + length);
  if (mode == CurveWrap::Loop) return start + Mathf::Repeat(t - start, length);
  return start + Mathf::PingPong(t - start, length);
}
}  // namespace

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0.0f;
  if (keys.size() == 1) return keys[0].value;
  const float start = keys.front().time, end = keys.back().time;
  if (time < start) time = Wrap(time, start, end - start, preWrapMode);
  else if (time > end) time = Wrap(time, start, end - start, postWrapMode);
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  const float dt = b.time - a.time;
  // Guards the division below; with sorted keys a.time <= time < b.time, so dt is positive.
  if (dt <= 0) return b.value;
  // Tangents are per second, so dt scales them to the segment. For values 0 and 1 with flat
  // tangents, s = 0.25 gives 0.1875 - 0.03125 = 0.15625.
  const float s = (time - a.time) / dt, s2 = s * s, s3 = s2 * s;
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * dt * b.inTangent;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal key times have no slope; 0 avoids the division by zero.
  const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}
