/*
 * Collects small touch helpers: a hold with its own first delay, a pointer-entry trigger, a choice
 * between tap and swipe, and an object that follows the finger. The first three turn input into
 * completions of a trigger, while the last only moves its transform.
 */
#include "components/input/TouchHelpers.h"

#include "components/input/SwipeTrigger.h"
#include "components/input/Tap.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

// ---- DelayedHold ----

void DelayedHold::Start() { _currentHoldTime = delay; }

// The time passed on is delay until the first completion and holdTime after it, until a release
// brings delay back.
void DelayedHold::Update() { HoldStep(_currentHoldTime); }

void DelayedHold::OnRelease() {
  _currentHoldTime = delay;
  Hold::OnRelease();
}

void DelayedHold::SetComplete() {
  // Switched before the base call, so whatever the completion sets off already sees the new time.
  _currentHoldTime = holdTime;
  Hold::SetComplete();
}

void DelayedHold::Describe(Fields<DelayedHold> f) {
  Hold::Describe(f);
  f("delay", &DelayedHold::delay);
  f("_currentHoldTime", &DelayedHold::_currentHoldTime);
}

// ---- EnterTap ----

void EnterTap::OnPointerEnter(PointerEventData&) {
  // The first entry completes and later ones report an error until Reset. The count rises before
  // SetComplete, so a Reset made by a completion handler still leaves it at 0.
  if (count++ == 0)
    SetComplete();
  else
    onError.Invoke();
}

void EnterTap::Reset() {
  BaseTrigger::Reset();
  count = 0;
}

void EnterTap::Describe(Fields<EnterTap> f) {
  BaseTrigger::Describe(f);
  f("count", &EnterTap::count);
  f("onError", &EnterTap::onError);
}

// ---- TapSwipeSelector ----

void TapSwipeSelector::Start() {
  if (Tap* t = tap.get()) t->onComplete.Add(this, &TapSwipeSelector::OnTap);
  if (SwipeTrigger* s = swipe.get()) s->onComplete.Add(this, &TapSwipeSelector::OnSwipe);
}

void TapSwipeSelector::OnDestroy() {
  if (Tap* t = tap.get()) t->onComplete.Remove(this, &TapSwipeSelector::OnTap);
  if (SwipeTrigger* s = swipe.get()) s->onComplete.Remove(this, &TapSwipeSelector::OnSwipe);
}

void TapSwipeSelector::OnSwipe() {
  // Noted for either type, because in Tap mode this is what makes OnTap ignore the tap that ends a
  // swipe.
  _swipeTriggered = true;
  if (type != TriggerType::Swipe) return;
  SetComplete();
  Reset();
}

void TapSwipeSelector::OnTap() {
  const bool swiped = _swipeTriggered;
  // The tap uses up the mark, so one swipe cancels one tap; this relies on the swipe being
  // reported first.
  _swipeTriggered = false;
  if (swiped || type != TriggerType::Tap) return;
  // The immediate reset makes this a pulse, ready for the next tap.
  SetComplete();
  Reset();
}

void TapSwipeSelector::Describe(Fields<TapSwipeSelector> f) {
  BaseTrigger::Describe(f);
  f("tap", &TapSwipeSelector::tap)("swipe", &TapSwipeSelector::swipe)("type", &TapSwipeSelector::type);
  f("_swipeTriggered", &TapSwipeSelector::_swipeTriggered);
  f.method("OnTap", &TapSwipeSelector::OnTap);
  f.method("OnSwipe", &TapSwipeSelector::OnSwipe);
}

// ---- SyncFingerPosition ----

void SyncFingerPosition::Update() {
  // The mouse is finger 0, so the touch list alone decides; the mouse position stands in only
  // when there are no touches at all.
  const int touches = Input::touchCount();
  Vector3 screen;
  if (touches == 1) {
    const Vector2 p = Input::GetTouch(0).position;
    screen = {p.x, p.y, 0};
  } else if (touches == 0 && Input::GetMouseButton(0)) {
    screen = Input::mousePosition();
  } else {
    // With two or more touches, or no press at all, the object stays where it is.
    return;
  }
  const Camera* camera = Camera::main();
  if (!camera) return;
  const Vector3 world = camera->ScreenToWorldPoint(screen);
  // The object keeps its own depth; the camera's z could move it out of its layer.
  transform()->SetPosition({world.x, world.y, transform()->position().z});
}
