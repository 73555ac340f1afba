/*
 * Finds the followed finger by scanning the current touches for touchId on each call, so no touch
 * is kept between frames, and converts screen points through the main camera.
 */
#include "game/BaseControl.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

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

Vector3 BaseControl::GetViewPortPosition(Vector3 screen) const {
  Camera* camera = Camera::main();
  // Without a main camera the answer is the zero vector, which a caller cannot tell from a real
  // zero point.
  return camera ? camera->ScreenToViewportPoint(screen) : Vector3{};
}
