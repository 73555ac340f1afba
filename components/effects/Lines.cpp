/*
 * Draws a line between two transforms and measures the direction of a finger stroke. The line's
 * points are refreshed each frame from current world positions, so either end may move. The stroke
 * is held between pointer down and pointer up by touchId, and setting it to -1 frees the detector
 * for the next finger.
 */
#include "components/effects/Lines.h"

#include <cmath>

#include "engine/data/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RectTransform.h"

void DrawLine::CreateLine() {
  if (!fromTransform || !toTransform || !linePrefab) {
    SetEnabled(false);
    return;
  }
  SetEnabled(true);
  _currentLine = Instantiate(linePrefab.get(), transform());
  // Sets the points at once, so the new copy does not keep the prefab's own points until the next
  // Update.
  UpdateLine();
}

bool DrawLine::CheckLineDegenerate() const {
  if (!fromTransform || !toTransform) return true;
  // Compares squares and so needs no root: 0.0001 stands for a distance of 0.01 world units.
  return (toTransform->position() - fromTransform->position()).sqrMagnitude() < 0.0001f;
}

void DrawLine::UpdateLine() {
  LineRenderer* line = _currentLine.get();
  if (!line || !fromTransform || !toTransform) return;
  // Uses the object's active state, while SetLineActive uses the renderer's enabled flag, so this
  // update does not undo a caller's choice.
  line->gameObject()->SetActive(!CheckLineDegenerate());
  line->SetPositionCount(2);
  line->SetPosition(0, fromTransform->position());
  line->SetPosition(1, toTransform->position());
}

void DrawLine::SetLineActive(bool value) {
  if (LineRenderer* line = _currentLine.get()) line->SetEnabled(value);
}

void DrawLine::Describe(Fields<DrawLine> f) {
  f("fromTransform", &DrawLine::fromTransform)("toTransform", &DrawLine::toTransform);
  f("linePrefab", &DrawLine::linePrefab)("lineRectTransform", &DrawLine::lineRectTransform);
  f("_currentLine", &DrawLine::_currentLine);
  f.method("UpdateLine", &DrawLine::UpdateLine);
  f.method("SetLineActive", &DrawLine::SetLineActive);
}

Vector3 LineDetector::GetTouchWorldPosition() const {
  Camera* camera = Camera::main();
  if (!camera) return {};
  Vector3 world = camera->ScreenToWorldPoint(GetTouchPosition());
  world.z = 0;
  return world;
}

void LineDetector::OnPointerDown(PointerEventData& eventData) {
  if (touchId >= 0) return;
  // Set before the position is read, and in OnPointerUp cleared after it, because the position is
  // that of the tracked finger.
  touchId = eventData.pointerId;
  _startPosition = GetTouchWorldPosition();
}

void LineDetector::OnPointerUp(PointerEventData& eventData) {
  if (eventData.pointerId != touchId) return;
  const Vector3 end = GetTouchWorldPosition();
  touchId = -1;
  const Vector3 stroke = end - _startPosition;
  // x comes first in atan2, so the angle is measured from straight up, and the minus makes left
  // positive; 57.29578 turns radians into degrees. A stroke of (1, 1) gives -45, and a tap without
  // movement gives 0.
  Alpha = -std::atan2(stroke.x, stroke.y) * 57.29578f;
  if (Transform* turned = objectToRotate.get()) {
    const Vector3 e = turned->localEulerAngles();
    turned->SetLocalEulerAngles({e.x, e.y, Alpha});
    turned->gameObject()->SetActive(true);
  }
  // Comes last, so listeners find Alpha and the turned object up to date.
  SetComplete();
}

void LineDetector::Describe(Fields<LineDetector> f) {
  BaseTrigger::Describe(f);
  f("objectToRotate", &LineDetector::objectToRotate)("_startPosition", &LineDetector::_startPosition);
  f("Alpha", &LineDetector::Alpha);
}
