#pragma once
// Drawn shapes.
//
// - GestureRecognizer: holds the authored stroke patterns of a level (an id and lines of points
//   in 0..1) and matches drawings against them with the engine's stroke recogniser.
// - GestureDrawDetector: records the stroke of one finger pressed inside its rectangle and, when
//   the finger lifts, raises onRecognize with the best pattern of its recognizer, or with the
//   empty result when nothing scores at least scoreToAccept. Its `line`, when set, shows the ink
//   while the finger draws. A disabled detector takes no strokes.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/EventSystem.h"
#include "game/BaseControl.h"

class LineRenderer;

/// One authored shape: its id and its lines, points normalised to 0..1 (y up).
struct GesturePattern {
  std::string id;
  std::vector<std::vector<Vector2>> lines;

  static void Describe(Fields<GesturePattern> f);
};

/// What a drawing was taken for: the matched pattern's id and score, or the empty result.
struct GestureResult {
  std::string id;
  float score = 0;
  bool empty = true;

  /// "id (score)" with the score to two places, or "empty".
  std::string ToString() const;
};

class GestureRecognizer : public Behaviour {
 public:
  std::vector<GesturePattern> patterns;

  /// The best pattern for the strokes (any units), empty without patterns or for a drawing of
  /// no length.
  GestureResult Recognize(const std::vector<std::vector<Vector2>>& strokes) const;

  static void Describe(Fields<GestureRecognizer> f);
};

class GestureDrawDetector : public BaseControl, public IPointerDownHandler, public IPointerUpHandler {
 public:
  Ref<GestureRecognizer> recognizer;
  float scoreToAccept = 0;
  Ref<LineRenderer> line;     // the ink, in world space; optional
  float minPointDistance = 4;  // screen pixels between recorded points
  Event<const GestureResult&> onRecognize;
  std::vector<Vector2> _stroke;  // screen points of the stroke being drawn

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void Update() override;
  /// Drops the stroke being drawn and its ink.
  void OnDisable() override;

  static void Describe(Fields<GestureDrawDetector> f);

 private:
  void AddPoint(Vector2 screen);
  void ClearInk();
};
