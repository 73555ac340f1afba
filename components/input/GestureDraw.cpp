/*
 * Turns one finger's movement into a list of screen points and, on release, into a recognition
 * result. The detector keeps the finger's id in touchId, where a negative value means no stroke,
 * and AddPoint feeds both the stroke and the ink. The recognizer keeps no state between drawings,
 * so the detector decides alone whether a score is good enough.
 */
#include "components/input/GestureDraw.h"

#include <fmt/format.h>

#include "engine/input/StrokeRecognizer.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

void GesturePattern::Describe(Fields<GesturePattern> f) {
  f("id", &GesturePattern::id)("lines", &GesturePattern::lines);
}

std::string GestureResult::ToString() const {
  return empty ? std::string("empty") : fmt::format("{} ({:.2f})", id, score);
}

// The engine is built anew for each call, so changes to patterns take effect at the next drawing.
// The result has its own copy of the id and does not depend on this local engine.
GestureResult GestureRecognizer::Recognize(const std::vector<std::vector<Vector2>>& strokes) const {
  StrokeRecognizer engine;
  engine.patterns.reserve(patterns.size());
  for (const GesturePattern& p : patterns) engine.patterns.push_back({p.id, p.lines});
  const StrokeMatch match = engine.Recognize(strokes);
  if (!match) return {};
  return {match.pattern->id, match.score, false};
}

void GestureRecognizer::Describe(Fields<GestureRecognizer> f) { f("patterns", &GestureRecognizer::patterns); }

void GestureDrawDetector::OnPointerDown(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || touchId >= 0) return;
  touchId = eventData.pointerId;
  _stroke.clear();
  ClearInk();
  AddPoint(eventData.position);
}

void GestureDrawDetector::Update() {
  if (touchId < 0 || !IsTouched()) return;
  const Vector3 at = GetTouchPosition();
  const Vector2 screen{at.x, at.y};
  // Distance is taken from the last recorded point, so slow movement adds up: with a minimum of 4,
  // a finger 3 pixels away is skipped, but recorded once it is 6 away.
  if (_stroke.empty() || (screen - _stroke.back()).magnitude() >= minPointDistance) AddPoint(screen);
}

void GestureDrawDetector::OnPointerUp(PointerEventData& eventData) {
  if (eventData.pointerId != touchId) return;
  touchId = -1;
  if (!isActiveAndEnabled()) return;
  // The lifting point is added whatever its distance, so the stroke ends where the finger did.
  AddPoint(eventData.position);
  GestureResult result;
  if (GestureRecognizer* r = recognizer.get()) result = r->Recognize({_stroke});
  if (!result.empty && result.score < scoreToAccept) result = {};
  // Cleared before the event, so listeners find the detector ready for a new stroke.
  _stroke.clear();
  ClearInk();
  onRecognize.Invoke(result);
}

void GestureDrawDetector::OnDisable() {
  touchId = -1;
  _stroke.clear();
  ClearInk();
}

void GestureDrawDetector::AddPoint(Vector2 screen) {
  if (!_stroke.empty() && screen == _stroke.back()) return;
  _stroke.push_back(screen);
  LineRenderer* ink = line.get();
  Camera* camera = Camera::main();
  // The point is already recorded, so recognition works without a line or a camera.
  if (!ink || !camera) return;
  Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
  world.z = 0;
  ink->positions.push_back(world);
}

void GestureDrawDetector::ClearInk() {
  if (LineRenderer* ink = line.get()) ink->positions.clear();
}

void GestureDrawDetector::Describe(Fields<GestureDrawDetector> f) {
  BaseControl::Describe(f);
  f("recognizer", &GestureDrawDetector::recognizer)("scoreToAccept", &GestureDrawDetector::scoreToAccept);
  f("line", &GestureDrawDetector::line)("minPointDistance", &GestureDrawDetector::minPointDistance);
}
