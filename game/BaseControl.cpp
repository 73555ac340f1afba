#include "engine/core/Core.h"
#include "game/BaseControl.h"

#include "engine/input/Input.h"

bool BaseControl::IsTouched() const {
  for (const Touch& t : Input::touches())
    if (t.fingerId == touchId) return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
  return false;
}

Vector3 BaseControl::GetTouchPosition() const {
  for (const Touch& t : Input::touches())
    if (t.fingerId == touchId) return {t.position.x, t.position.y, 0};
  return {};
}
