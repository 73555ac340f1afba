#pragma once
// Recognises drawn shapes by point-cloud matching: the drawing and each authored pattern are
// resampled to the same number of points, scaled to a unit box and centred, and matched point to
// point regardless of stroke order and direction. The score is 1 for the same shape and falls
// towards 0 as the mean distance between matched points grows to a quarter of the box.

#include <string>
#include <vector>

#include "engine/core/Math.h"

struct StrokePattern {
  std::string id;
  std::vector<std::vector<Vector2>> lines;  // points in 0..1
};

struct StrokeMatch {
  const StrokePattern* pattern = nullptr;  // null: nothing could be matched
  float score = 0;
  explicit operator bool() const { return pattern != nullptr; }
};

class StrokeRecognizer {
 public:
  std::vector<StrokePattern> patterns;

  /// The best pattern for the strokes (any units); empty for a drawing with no length.
  StrokeMatch Recognize(const std::vector<std::vector<Vector2>>& strokes) const;
  /// Match score of the strokes against one pattern, in 0..1.
  static float Score(const std::vector<std::vector<Vector2>>& strokes, const StrokePattern& pattern);
};
