/*
 * Decides whether a press on an object counts as a tap. Presses and slide-ons go through
 * BeginPress, which completes at once in plain mode; in drag mode the press is only marked, Update
 * watches the object's pose, and the release or exit completes the tap if _objectMoved is still
 * false. Start has to run first, as it picks the mode from the components on the object. Events
 * are passed on to the linked drag before the tap's own checks, so that drag gets them even when
 * the tap refuses.
 */
#include "components/input/Tap.h"

#include <cmath>

#include "components/input/Hold.h"
#include "components/input/SwipeTrigger.h"
#include "components/input/TapAndMove.h"
#include "components/input/TapAndRotate.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "components/effects/VibrationPulse.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "game/BaseLevel.h"
#include "game/GameController.h"

void Tap::Start() {
  _spriteRenderer = GetComponent<SpriteRenderer>();
  // The mode is settled once, here: a drag or swipe component added later does not switch the tap
  // to drag mode.
  _tapAndMoveMode = sendEventsToTapAndMove || GetComponent<TapAndMove>() || GetComponent<TapAndRotate>() ||
                    GetComponent<Scaler>() || GetComponent<SwipeTrigger>() || GetComponent<Hold>() ||
                    GetComponent<SwipeProgressTrigger>();
  _hold = GetComponent<Hold>();
  if (Hold* hold = _hold.get()) hold->onComplete.Add(this, &Tap::OnHold);
  if (GameController* c = GameController::instance.get()) _baseLevel = c->currentLevel;
  if (switcher && defaultSwitcherState) SetComplete();
}

void Tap::OnDestroy() {
  if (Hold* hold = _hold.get()) hold->onComplete.Remove(this, &Tap::OnHold);
}

// A finished hold borrows the moved flag, so the release that follows it does not count as a tap
// as well, unless disableCheckPositionOnUntup is set.
void Tap::OnHold() {
  if (_pressed && !_objectMoved) _objectMoved = true;
}

// The pose is compared with the one at the press, not with the last frame, so a slow drift counts
// too. The limit of 0.001 is a squared length, about 0.03 units. Once set, the flag stays even if
// the object comes back.
void Tap::Update() {
  if (!_pressed || _objectMoved) return;
  Transform* t = transform();
  // The angle difference is the raw one of the two readings, without wrapping at 360.
  if ((t->position() - _position).sqrMagnitude() > 0.001f || std::fabs(t->eulerAngles().z - _angle) > 10.0f ||
      (t->localScale() - _scale).sqrMagnitude() > 0.001f)
    _objectMoved = true;
}

// Dropping the press here keeps a release that arrives after re-enabling from completing the tap.
void Tap::OnDisable() {
  _pressed = false;
  if (resetOnDisable) Reset();
}

bool Tap::LevelEnded() const {
  const BaseLevel* level = _baseLevel.get();
  return level && (level->complete || level->restarting);
}

void Tap::RaiseToTop() {
  if (SpriteRenderer* sprite = _spriteRenderer.get()) {
    // The home layer is saved only once; a second raise before the restore would otherwise save
    // "TopGame" as home.
    if (_sortingLayer.empty()) _sortingLayer = sprite->sortingLayerName;
    sprite->sortingLayerName = "TopGame";
  } else {
    // Without a sprite the sibling order does the raising, and RestoreLayer leaves that order as
    // it is.
    transform()->SetAsLastSibling();
  }
}

void Tap::RestoreLayer() {
  SpriteRenderer* sprite = _spriteRenderer.get();
  if (!moveToTop || !sprite) return;
  TapAndMove* drag = GetComponent<TapAndMove>();
  if (!drag || !drag->returnToStartAfterUntup)
    sprite->sortingLayerName = _sortingLayer.empty() ? "Default" : _sortingLayer;
  else
    StartRoutine(WaitForReturningAndMoveToDefaultLayer());
}

Routine Tap::WaitForReturningAndMoveToDefaultLayer() {
  // The drag sets isReturning only in its LateUpdate after the release, so testing it at once
  // would end the wait before the glide began. The component is looked up anew each frame, so the
  // wait also ends if it is gone.
  co_await NextFrame{};
  co_await NextFrame{};
  for (TapAndMove* drag = GetComponent<TapAndMove>(); drag && drag->isReturning; drag = GetComponent<TapAndMove>())
    co_await NextFrame{};
  if (SpriteRenderer* sprite = _spriteRenderer.get()) sprite->sortingLayerName = "Default";
}

bool Tap::RefuseMultiTouch() {
  if (!disableMultyTap || Input::touchCount() < 2) return false;
  activeState = true;
  // OnPointerDown has already stored the finger, so a refused press gives it back.
  touchId = -1;
  return true;
}

bool Tap::BeginPress(PointerEventData& e) {
  if (switcher && Complete) {  // a switcher toggles on each press
    // The press that switches off runs the whole release first, then resets. Returning false
    // leaves _pressed unset, so in drag mode lifting this same finger does not complete the
    // switcher again.
    Tap::OnPointerUp(e);
    Reset();
    return false;
  }
  if (moveToTop) RaiseToTop();
  if (!_tapAndMoveMode) {
    SetComplete();
    return false;
  }
  return true;  // drag mode goes on
}

void Tap::OnPointerDown(PointerEventData& e) {
  if (TapAndMove* forward = sendEventsToTapAndMove.get()) forward->OnPointerDown(e);
  _tapFrame = Time::frameCount;
  _objectMoved = false;
  touchId = e.pointerId;
  if (disableTap) return;
  if (RefuseMultiTouch()) return;
  if (!Complete && vibrateOnTap) VibrationPulse();
  if (!BeginPress(e)) return;
  // The press is handed over by hand because the drag may have been disabled when it arrived. A
  // drag that already follows a finger ignores the second call.
  if (unBlockTapAndMoveOnTap) {
    if (TapAndMove* drag = GetComponent<TapAndMove>()) {
      drag->SetEnabled(true);
      drag->OnPointerDown(e);
    }
  }
  _position = transform()->position();
  _angle = transform()->eulerAngles().z;
  _scale = transform()->localScale();
  _pressed = true;
}

void Tap::OnPointerUp(PointerEventData& e) {
  if (TapAndMove* forward = sendEventsToTapAndMove.get()) forward->OnPointerUp(e);
  if (LevelEnded()) return;
  if (_pressed && _tapAndMoveMode) {
    _pressed = false;
    // The drag ends before the tap completes, so reactions to the tap find it already released.
    if (TapAndMove* drag = GetComponent<TapAndMove>()) drag->OnPointerUp(e);
    if (disableCheckPositionOnUntup || !_objectMoved) SetComplete();
  }
  // Reset follows SetComplete: in plain mode the tap stays complete from press to release, in drag
  // mode only within this call.
  if (useUnTap) Reset();
  RestoreLayer();
  touchId = -1;
  onPointerUp.Invoke();
}

// Leaving the object ends the press like a release, but without raising onPointerUp. TapAndMove
// sets disableExit on a tap beside it, so there only the forwarding runs.
void Tap::OnPointerExit(PointerEventData& e) {
  if (TapAndMove* forward = sendEventsToTapAndMove.get()) forward->OnPointerExit(e);
  if (LevelEnded() || disableExit) return;
  if (_tapAndMoveMode && _pressed) {
    _pressed = false;
    if (TapAndMove* drag = GetComponent<TapAndMove>()) drag->OnPointerExit(e);
    if ((disableCheckPositionOnUntup || !_objectMoved) && !disableCompleteAfterExit) SetComplete();
  }
  RestoreLayer();
  if (useUnTap) Reset();
  touchId = -1;
}

void Tap::OnPointerEnter(PointerEventData& e) {
  _objectMoved = false;
  if (!useEnter) return;
  if (TapAndMove* forward = sendEventsToTapAndMove.get()) forward->OnPointerDown(e);
  const auto& touches = Input::touches();
  // Only a first touch that is moving can slide on. The frame check drops an enter in the same
  // frame as the press, which would otherwise switch a switcher on and straight off again.
  if (touches.empty() || touches.front().phase != TouchPhase::Moved || Time::frameCount == _tapFrame) return;
  if (RefuseMultiTouch() || !BeginPress(e)) return;
  if (unBlockTapAndMoveOnTap)
    if (TapAndMove* drag = GetComponent<TapAndMove>()) drag->SetEnabled(true);
  _pressed = true;
}

// Only the options are described; press state such as _pressed starts from its defaults.
void Tap::Describe(Fields<Tap> f) {
  BaseTrigger::Describe(f);
  f("useUnTap", &Tap::useUnTap)("useEnter", &Tap::useEnter)("disableTap", &Tap::disableTap);
  f("disableExit", &Tap::disableExit)("disableMultyTap", &Tap::disableMultyTap);
  f("disableCompleteAfterExit", &Tap::disableCompleteAfterExit)("unBlockTapAndMoveOnTap", &Tap::unBlockTapAndMoveOnTap);
  f("moveToTop", &Tap::moveToTop)("resetOnDisable", &Tap::resetOnDisable)("switcher", &Tap::switcher);
  f("defaultSwitcherState", &Tap::defaultSwitcherState)("disableCheckPositionOnUntup", &Tap::disableCheckPositionOnUntup);
  f("vibrateOnTap", &Tap::vibrateOnTap)("sendEventsToTapAndMove", &Tap::sendEventsToTapAndMove);
}
