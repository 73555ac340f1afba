/*
 * Scores a drawing against patterns by turning both into clouds of 32 points and measuring how far
 * apart the matched points lie. Normalize builds a cloud, Match finds the smallest distance over
 * several greedy matchings, and ToScore maps it to 0..1. Strokes with no length leave the cloud
 * invalid, and it is never matched.
 */
#include "engine/input/StrokeRecognizer.h"

#include <cmath>
#include <limits>

namespace {
constexpr int kPoints = 32;

struct Cloud {
  std::vector<Vector2> points;
  bool valid = false;
};

// Evenly spaced points along all strokes together (the pen lifts between strokes are not drawn).
Cloud Normalize(const std::vector<std::vector<Vector2>>& strokes) {
  float length = 0;
  for (const auto& s : strokes)
    for (size_t i = 1; i < s.size(); ++i) length += Vector2::Distance(s[i - 1], s[i]);
  Cloud cloud;
  if (length <= 0) return cloud;
  // 32 points have 31 gaps between them.
  const float step = length / (kPoints - 1);
  // Distance since the last point placed; it runs on from stroke to stroke, with the gap between
  // them left out.
  float carried = 0;
  for (const auto& s : strokes) {
    if (s.empty()) continue;
    if (cloud.points.empty()) cloud.points.push_back(s.front());
    Vector2 prev = s.front();
    for (size_t i = 1; i < s.size(); ++i) {
      Vector2 cur = s[i];
      float d = Vector2::Distance(prev, cur);
      // With step 1, carried 0.4 and a segment of 2, points fall at 0.6 and 1.6, and 0.4 is
      // carried on.
      while (carried + d >= step && d > 0) {
        float t = (step - carried) / d;
        Vector2 q = Vector2::LerpUnclamped(prev, cur, t);
        cloud.points.push_back(q);
        d = Vector2::Distance(q, cur);
        prev = q;
        carried = 0;
      }
      carried += d;
      prev = cur;
    }
  }
  while (static_cast<int>(cloud.points.size()) < kPoints) cloud.points.push_back(strokes.back().back());
  cloud.points.resize(kPoints);

  Vector2 lo = cloud.points[0], hi = cloud.points[0], centre;
  for (auto p : cloud.points) {
    lo = Vector2::Min(lo, p);
    hi = Vector2::Max(hi, p);
    centre += p;
  }
  centre /= static_cast<float>(kPoints);
  float size = std::max(hi.x - lo.x, hi.y - lo.y);
  if (size <= 0) return cloud;
  // One divisor for both axes keeps the proportions, and the zero side of a straight line is never
  // divided by.
  for (auto& p : cloud.points) p = (p - centre) / size;
  cloud.valid = true;
  return cloud;
}

// Greedy matching from `start`: each point of a takes the nearest free point of b; earlier
// matches weigh more, as they had more choice.
float CloudDistance(const Cloud& a, const Cloud& b, int start) {
  bool taken[kPoints] = {};
  float sum = 0, weights = 0;
  int i = start;
  do {
    int best = -1;
    float bestD = std::numeric_limits<float>::max();
    for (int j = 0; j < kPoints; ++j) {
      if (taken[j]) continue;
      float d = Vector2::Distance(a.points[static_cast<size_t>(i)], b.points[static_cast<size_t>(j)]);
      if (d < bestD) {
        bestD = d;
        best = j;
      }
    }
    taken[best] = true;
    // The weights fall from 1 at `start` to 1/32 at the last point, 16.5 in all.
    float w = 1.0f - static_cast<float>((i - start + kPoints) % kPoints) / kPoints;
    sum += w * bestD;
    weights += w;
    i = (i + 1) % kPoints;
  } while (i != start);
  return sum / weights;
}

float Match(const Cloud& a, const Cloud& b) {
  float best = std::numeric_limits<float>::max();
  // The root of 32 is about 5.66, so the stride is 5 and the starts are 0, 5 and so on to 30.
  // Greedy matching depends on the start and on which cloud leads, so both orders are tried.
  const int stride = static_cast<int>(std::floor(std::pow(kPoints, 0.5)));
  for (int s = 0; s < kPoints; s += stride) best = std::min({best, CloudDistance(a, b, s), CloudDistance(b, a, s)});
  return best;
}

// A distance of 0 gives 1, 0.125 gives 0.5, and 0.25 or more gives 0.
float ToScore(float meanDistance) { return std::max(0.0f, 1.0f - meanDistance / 0.25f); }
}  // namespace

float StrokeRecognizer::Score(const std::vector<std::vector<Vector2>>& strokes, const StrokePattern& pattern) {
  Cloud drawn = Normalize(strokes), wanted = Normalize(pattern.lines);
  if (!drawn.valid || !wanted.valid) return 0;
  return ToScore(Match(drawn, wanted));
}

StrokeMatch StrokeRecognizer::Recognize(const std::vector<std::vector<Vector2>>& strokes) const {
  StrokeMatch result;
  Cloud drawn = Normalize(strokes);
  if (!drawn.valid) return result;
  for (const auto& pattern : patterns) {
    Cloud wanted = Normalize(pattern.lines);
    if (!wanted.valid) continue;
    float score = ToScore(Match(drawn, wanted));
    // The first usable pattern is taken even at score 0, and a tie keeps the earlier one. The
    // result points into `patterns`, so changing that vector can leave it dangling.
    if (!result || score > result.score) result = {&pattern, score};
  }
  return result;
}
