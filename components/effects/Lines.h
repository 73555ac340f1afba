#pragma once
// Straight lines.
//
// - DrawLine: keeps a copy of `linePrefab` (made once, when the component wakes, as a child of
//   its object) stretched from `fromTransform` to `toTransform` every frame; the copy's object is
//   inactive while the two ends coincide. Without both ends it makes no line and stays disabled.
//   SetLineActive switches the drawing of the line, whatever the ends do.
// - LineDetector: a trigger that reads one stroke of one finger on its object; when the finger
//   lifts, `objectToRotate` takes the stroke's angle (Alpha: 0 straight up, -90 to the right, 90
//   to the left) as its z angle, is shown, and the trigger completes. Only the stroke's two ends
//   count; a second finger meanwhile is ignored.

#include "engine/input/EventSystem.h"
#include "game/BaseTrigger.h"

class LineRenderer;
class RectTransform;

class DrawLine : public Behaviour {
 public:
  Ref<Transform> fromTransform;
  Ref<Transform> toTransform;
  Ref<LineRenderer> linePrefab;
  Ref<RectTransform> lineRectTransform;  // for callers; not read here
  Ref<LineRenderer> _currentLine;

  /// Shows the line unless its ends coincide, then puts its points on the two ends.
  void UpdateLine();
  void SetLineActive(bool value);
  /// The squared distance between the ends is below 0.0001.
  bool CheckLineDegenerate() const;
  void CreateLine();

  void Awake() override { CreateLine(); }
  void Update() override { UpdateLine(); }
  static void Describe(Fields<DrawLine> f);
};

class LineDetector : public BaseTrigger, public IPointerDownHandler, public IPointerUpHandler {
 public:
  Ref<Transform> objectToRotate;
  Vector3 _startPosition;
  float Alpha = 0;  // degrees, the angle of the last stroke

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  /// The tracked finger in world coordinates, z = 0.
  Vector3 GetTouchWorldPosition() const;
  static void Describe(Fields<LineDetector> f);
};
