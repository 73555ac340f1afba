/*
 * Turns linear progress into eased progress. Most families define only their "in" shape, from
 * which Out and InOut derive the others; bounce starts from its "out" shape instead.
 */
#include "engine/anim/Easing.h"

#include <cmath>

#include "engine/core/Math.h"

namespace {
// Four parabolas that meet at 1. As n is d squared, the first arc reaches 1 at t = 1/d; the later
// ones dip to 0.75, 0.9375 and 0.984375, and the last ends at 0.015625 + 0.984375 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
// An "in" curve mirrored into its "out" and "in-out" forms.
template <class F>
float Out(F in, float t) { return 1 - in(1 - t); }
// Each half is the "in" curve at half size: for quad, 0.25 gives 0.25 / 2 = 0.125 and 0.75 gives 1
// - 0.125 = 0.875.
template <class F>
float InOut(F in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }
}  // namespace

float Evaluate(Ease ease, float t) {
  constexpr float kBack = 1.70158f;
  const float pi = Mathf::PI;
  auto quad = [](float x) { return x * x; };
  auto cubic = [](float x) { return x * x * x; };
  auto quart = [](float x) { return x * x * x * x; };
  auto sine = [pi](float x) { return 1 - std::cos(x * pi / 2); };
  // The power alone would give about 0.001 at 0, so the start is pinned to 0.
  auto expo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); };
  // The max keeps the root's argument from going negative when x passes 1.
  auto circ = [](float x) { return 1 - std::sqrt(std::max(0.0f, 1 - x * x)); };
  // Dips below 0 before rising: x = 0.5 gives about -0.088.
  auto back = [kBack](float x) { return (kBack + 1) * x * x * x - kBack * x * x; };
  auto elastic = [pi](float x) {
    if (x <= 0 || x >= 1) return x <= 0 ? 0.0f : 1.0f;
    return -std::pow(2.0f, 10 * x - 10) * std::sin((x * 10 - 10.75f) * (2 * pi / 3));
  };
  auto bounce = [](float x) { return 1 - OutBounce(1 - x); };
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return quad(t);
    case Ease::OutQuad: return Out(quad, t);
    case Ease::InOutQuad: return InOut(quad, t);
    case Ease::InCubic: return cubic(t);
    case Ease::OutCubic: return Out(cubic, t);
    case Ease::InOutCubic: return InOut(cubic, t);
    case Ease::InQuart: return quart(t);
    case Ease::OutQuart: return Out(quart, t);
    case Ease::InOutQuart: return InOut(quart, t);
    case Ease::InSine: return sine(t);
    case Ease::OutSine: return Out(sine, t);
    case Ease::InOutSine: return InOut(sine, t);
    // Past 1 the power keeps growing (1.1 would give 2), so the end is held at 1.
    case Ease::InExpo: return t >= 1 ? 1.0f : expo(t);
    case Ease::OutExpo: return t <= 0 ? 0.0f : Out(expo, t);
    case Ease::InOutExpo: return t <= 0 ? 0.0f : (t >= 1 ? 1.0f : InOut(expo, t));
    case Ease::InCirc: return circ(t);
    case Ease::OutCirc: return Out(circ, t);
    case Ease::InOutCirc: return InOut(circ, t);
    case Ease::InBack: return back(t);
    case Ease::OutBack: return Out(back, t);
    case Ease::InOutBack: return InOut(back, t);
    case Ease::InElastic: return elastic(t);
    case Ease::OutElastic: return Out(elastic, t);
    case Ease::InOutElastic: return InOut(elastic, t);
    case Ease::InBounce: return bounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(bounce, t);
  }
  // Reached only by a value that is none of the enumerators; it is treated as linear.
  return t;
}
