#pragma once
// The base of every component that follows one finger.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/input/EventSystem.h"

class BaseControl : public Behaviour {
 public:
  bool activeState = false;  // free for subclasses; the base never reads it
  int touchId = -1;          // the finger followed; -1: none
  std::shared_ptr<PointerEventData> pointerEventData;  // the last press a subclass kept

  /// The first touch with touchId is on the screen and neither ended nor cancelled.
  bool IsTouched() const;
  /// Screen position (x, y, 0) of the first touch with touchId; zero when there is none.
  Vector3 GetTouchPosition() const;
  /// The main camera's viewport point of a screen point.
  Vector3 GetViewPortPosition(Vector3 screen) const;

  static void Describe(Fields<BaseControl> f) { f("activeState", &BaseControl::activeState); }
};
