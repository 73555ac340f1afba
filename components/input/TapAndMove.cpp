/*
 * Drags an object with one finger and, if asked, glides it back home afterwards. The pointer
 * handlers only change state; the moving is done once a frame in LateUpdate, where Drag either
 * follows the finger or hands over to ReturnToStart, and UpdateRaise then keeps the object in a
 * raised canvas while it moves. The trigger is complete from the press until the release, or until
 * the glide ends when returnToStartAfterUntup is set. Twist gestures arrive separately and turn
 * the object only during a drag.
 */
#include "components/input/TapAndMove.h"

#include <algorithm>
#include <cmath>

#include "components/input/Tap.h"
#include "engine/core/Time.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "game/BaseLevel.h"
#include "game/GameController.h"

// Without a target the object moves itself; with one, touches on this object move the other.
Transform* TapAndMove::Target() const { return target ? target.get() : transform(); }

void TapAndMove::Start() { Init(); }

void TapAndMove::Init() {
  UpdateStartPosition();
  _startRotation = Target()->localEulerAngles();
  // The flag keeps a repeated Init from subscribing twice, and tells OnDestroy whether there is
  // anything to remove.
  if (canRotate && !_gestureSubscribed) {
    Gestures::Get().onGesture.Add(this, &TapAndMove::OnGesture);
    _gestureSubscribed = true;
  }
  if (Tap* tap = GetComponent<Tap>()) tap->disableExit = true;  // leaving the object must not end the tap
  // The value is taken as it is and later compared with a squared distance: 4 lets the finger
  // travel 2 world units before the drag begins.
  if (swipeThreshold > 0) _sqrTrashHold = swipeThreshold;
}

void TapAndMove::OnDestroy() {
  if (_gestureSubscribed) Gestures::Get().onGesture.Remove(this, &TapAndMove::OnGesture);
}

// Home is the present local position plus the offset, so calling this after the object has moved
// makes the new place its home.
void TapAndMove::UpdateStartPosition() { _startPosition = Target()->localPosition() + deltaStartPosition; }

// Nothing is clamped here: the limits are whatever the handlers of onUpdateBounds apply.
void TapAndMove::UpdateMinMaxBounds() { onUpdateBounds.Invoke(); }

bool TapAndMove::LevelCompleteOrRestarting() {
  const BaseLevel* level = GetBaseLevel();
  return level && (level->complete || level->restarting);
}

Vector3 TapAndMove::TouchWorldPoint() const {
  Vector3 screen = GetTouchPosition();
  Camera* camera = Camera::main();
  return camera ? camera->ScreenToWorldPoint(screen) : screen;
}

void TapAndMove::OnPointerDown(PointerEventData& e) {
  if (LevelCompleteOrRestarting() || touchId >= 0) return;
  _trashHoldComplete = false;
  isTracking = true;
  activeState = false;
  // A press catches the object in the middle of its glide, and the drag goes on from there.
  isReturning = false;
  isMagneting = false;
  touchId = e.pointerId;
  pointerEventData = std::make_shared<PointerEventData>(e);
  _startTapPosition = TouchWorldPoint();
  // Keeps the grabbed spot under the finger: finger at x 5 and object at x 4 give 1, which Drag
  // subtracts again.
  _deltaPosition = _startTapPosition - Target()->position();
  onStartTracking.Invoke();
  SetComplete();
}

void TapAndMove::OnPointerUp(PointerEventData& e) {
  if (e.pointerId != touchId) return;
  // Raised before the state is cleared, so handlers still see isTracking and touchId of the ending
  // drag.
  onStopTracking.Invoke();
  ClearState();
}

void TapAndMove::OnPointerExit(PointerEventData& e) {
  if (!usePointerExit) return;
  TapAndMove::OnPointerUp(e);
}

void TapAndMove::ClearState() {
  // Must come before isTracking is cleared, so that only a real drag reports the error.
  if (isTracking && errorOnUnTap) StartRoutine(ShowErrorOnUnTap());
  isTracking = false;
  touchId = -1;
  activeState = true;
  if (!returnToStartAfterUntup) Reset();  // otherwise it stays complete until the glide ends
}

Routine TapAndMove::ShowErrorOnUnTap() {
  // The frame's wait lets reactions to the release disable this object, and then no error is
  // shown.
  co_await NextFrame{};
  if (!isActiveAndEnabled()) co_return;
  if (GameController* controller = GameController::instance.get()) controller->Error();
}

// Drag runs first because it sets isReturning: on release the canvas then stays raised into the
// glide instead of dropping for a frame.
void TapAndMove::LateUpdate() {
  Drag();
  UpdateRaise();
}

// The canvas is kept and switched off between moves, and handed back to RaiseInCanvas for the next
// one.
void TapAndMove::UpdateRaise() {
  const bool moving = isTracking || isReturning;
  if (moving && !(_raisedCanvas && _raisedCanvas->enabled()))
    _raisedCanvas = RaiseInCanvas(Target()->gameObject(), _raisedCanvas.get());
  if (!moving && _raisedCanvas && _raisedCanvas->enabled()) _raisedCanvas->SetEnabled(false);
}

// LateUpdate no longer runs on a disabled component, so the canvas has to be lowered here.
void TapAndMove::OnDisable() {
  if (_raisedCanvas) _raisedCanvas->SetEnabled(false);
}

void TapAndMove::Drag() {
  if (disableMultyTap && Input::touchCount() >= 2) {
    // A second touch ends the drag without raising onStopTracking, and the glide home waits until
    // fewer than two touches remain.
    if (isTracking) ClearState();
    return;
  }
  const BaseLevel* level = GetBaseLevel();
  if (!(isTracking && IsTouched() && !(level && level->complete))) {
    if (returnToStartAfterUntup) ReturnToStart();
    return;
  }
  if (level && level->restarting) return;
  freeFrame = 0;
  Transform* t = Target();
  const Vector3 start = t->position();
  const Vector3 finger = TouchWorldPoint();
  if (!_trashHoldComplete) {
    // The limit is capped at 100, a distance of 10 units. With 4, a finger at 1.9 is still held
    // back; at 2.3 the drag starts and the object moves by 0.4, the last step only.
    if ((finger - _startTapPosition).sqrMagnitude() <= std::min(_sqrTrashHold, 100.0f)) {
      _deltaPosition = finger - start;  // so the object does not jump by the travel so far
      return;
    }
    _trashHoldComplete = true;
  }
  Vector3 p = finger - _deltaPosition;
  // The finger's x leads and y follows the line: at 45 degrees, 2 units to the right also give 2
  // units up. The locks come after it, so they win over the line.
  if (lockAngle) p.y = start.y + (p.x - start.x) * std::tan(lockedAngle * Mathf::Deg2Rad);
  if (lockX) p.x = start.x;
  if (lockY) p.y = start.y;
  t->SetPosition(p);
  Vector3 local = t->localPosition();
  // Setting the world position first lets the transform convert it to the parent's space, where
  // the object is kept at depth 0.
  local.z = 0;
  if (useMaxRadius) {
    Vector3 offset = local - _startPosition;
    // With maxRadius 3, an offset of (6, 8), 10 long, becomes (1.8, 2.4): same direction, on the
    // rim.
    if (offset.magnitude() > maxRadius) local = _startPosition + offset.normalized() * maxRadius;
  }
  t->SetLocalPosition(local);
  // Comes last, so the handlers correct the final position and may overrule the radius.
  if (useMinMaxBounds) UpdateMinMaxBounds();
}

void TapAndMove::ReturnToStart() {
  const BaseLevel* level = GetBaseLevel();
  if ((disableReturnAfterLevelComplite && level && level->complete) || (disableReturnOnMagneting && isMagneting))
    return;
  Transform* t = Target();
  const Vector3 local = t->localPosition();
  Vector3 angles = t->localEulerAngles();
  // The glide turns the short way round, so its end is tested on the wrapped difference: angles
  // read back in [0, 360), and a glide from 350 towards 0 would otherwise never arrive.
  const bool away = (local - _startPosition).sqrMagnitude() > 0.01f ||
                    std::fabs(Mathf::DeltaAngle(angles.z, _startRotation.z)) > 0.01f;
  if (away) {
    isReturning = true;
    if (freeFrame <= 1) {  // the object rests two frames after the drag ends
      ++freeFrame;
      return;
    }
    // Each frame covers a share of what is left, so the glide slows down: with a step of 0.1, a
    // distance of 10 becomes 9, then 8.1. It would never quite arrive, hence the tolerance of 0.1
    // units (0.01 squared) and the exact placing below.
    const float step = Time::deltaTime * returnSpeed;
    t->SetLocalPosition(Vector3::Lerp(local, _startPosition, step));
    angles.z = Mathf::LerpAngle(angles.z, _startRotation.z, step);
    t->SetLocalEulerAngles(angles);
    return;
  }
  t->SetLocalPosition(_startPosition);
  // Makes up for the Reset that ClearState left out. This branch runs every idle frame, and the
  // check keeps it to one Reset per drag.
  if (Complete) {
    isReturning = false;
    Reset();
  }
  freeFrame = 0;
}

// Each subscriber hears the gestures, so isTracking picks out the object being dragged. With
// disableMultyTap two touches end the drag, and so the turning too.
void TapAndMove::OnGesture(const GestureFingers& fingers) {
  if (!isTracking) return;
  Transform* t = Target();
  t->SetLocalEulerAngles(t->localEulerAngles() + Vector3{0, 0, fingers.TwistDegrees()});
}

void TapAndMove::Describe(Fields<TapAndMove> f) {
  BaseTrigger::Describe(f);
  // _sqrTrashHold counts only while swipeThreshold is 0 or less; otherwise Init overwrites it.
  f("_sqrTrashHold", &TapAndMove::_sqrTrashHold)("usePointerExit", &TapAndMove::usePointerExit);
  f("lockX", &TapAndMove::lockX)("lockY", &TapAndMove::lockY)("lockAngle", &TapAndMove::lockAngle);
  f("lockedAngle", &TapAndMove::lockedAngle)("disableMultyTap", &TapAndMove::disableMultyTap);
  f("returnToStartAfterUntup", &TapAndMove::returnToStartAfterUntup)("returnSpeed", &TapAndMove::returnSpeed);
  f("disableReturnAfterLevelComplite", &TapAndMove::disableReturnAfterLevelComplite);
  f("disableReturnOnMagneting", &TapAndMove::disableReturnOnMagneting)("canRotate", &TapAndMove::canRotate);
  f("useMaxRadius", &TapAndMove::useMaxRadius)("maxRadius", &TapAndMove::maxRadius);
  f("deltaStartPosition", &TapAndMove::deltaStartPosition)("swipeThreshold", &TapAndMove::swipeThreshold);
  f("target", &TapAndMove::target)("useMinMaxBounds", &TapAndMove::useMinMaxBounds);
  f("errorOnUnTap", &TapAndMove::errorOnUnTap);
}
