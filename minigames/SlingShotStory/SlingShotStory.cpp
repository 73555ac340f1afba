/*
 * Carries a caught item from the pouch to the window and lets its hit move the story on. A
 * receiver's completion locks the item and starts a delayed Launch; Update then moves it until
 * OnShootEnd, whose onWallHit hands the item's type to StateSlingShotController. That handler runs
 * inside OnShootEnd and may clear ricochetTransform, so whether the item bounces is settled after
 * the call.
 */
#include "minigames/SlingShotStory/SlingShotStory.h"

#include "components/input/Tap.h"
#include "components/input/TapAndMove.h"
#include "components/receivers/Reciver.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/BaseLevel.h"

// ---- SlingShootable

void SlingShootable::Start() {
  // The end point is read once, so a window that moves later does not shift the flight's end.
  if (const Transform* window = firstTransform.get()) _endPosition = window->position();
}

void SlingShootable::Launch() {
  _moving = true;
  _startPosition = transform()->position();
}

void SlingShootable::Update() {
  if (!_moving) return;
  // Progress is a fraction of the path, so distance does not change the duration: at speed 2 a
  // flight takes about half a second, and a bounce takes the same again.
  _iterator += speed * Time::deltaTime;
  transform()->SetPosition(Vector3::Lerp(_startPosition, _endPosition, _iterator));
  if (_iterator > 0.9999f) OnShootEnd();
}

void SlingShootable::OnShootEnd() {
  // Two arrivals end here: that of a bounce, whose hit was already reported, and a first hit with
  // nowhere to bounce. firstHit keeps the former from reporting twice.
  if (_isWallHit || !ricochetTransform) {
    const bool firstHit = !_isWallHit;
    Stop();
    if (firstHit) onWallHit.Invoke(type);
    return;
  }
  // Marks the next arrival as the end of the bounce. _moving stays true, so Update carries
  // straight on with the second leg.
  _isWallHit = true;
  onWallHit.Invoke(type);
  // The story may have taken the bounce away meanwhile (the stone that breaks the window).
  if (const Transform* bounce = ricochetTransform.get()) {
    // The bounce point is copied, so clearing ricochetTransform later does not stop a bounce
    // already under way.
    _startPosition = transform()->position();
    _endPosition = bounce->position();
    _iterator = 0;
  } else {
    Stop();
  }
}

void SlingShootable::Stop() {
  _moving = false;
  gameObject()->SetActive(false);
}

void SlingShootable::Describe(Fields<SlingShootable> f) {
  f("firstTransform", &SlingShootable::firstTransform);
  f("ricochetTransform", &SlingShootable::ricochetTransform);
  f("speed", &SlingShootable::speed);
  f("type", &SlingShootable::type);
}

// ---- SlingShotReciver

void SlingShotReciver::Start() {
  for (const Ref<Reciver>& ref : recivers)
    if (Reciver* reciver = ref.get())
      reciver->onComplete.Add(this, [this, ref] {
        if (Reciver* r = ref.get()) OnRecive(r);
      });
  SetLaunchingObjects(false);
}

void SlingShotReciver::SetLaunchingObjects(bool value) {
  for (const Ref<GameObject>& o : launchingObjects)
    if (GameObject* object = o.get()) object->SetActive(value);
  for (const Ref<GameObject>& o : idleObjects)
    if (GameObject* object = o.get()) object->SetActive(!value);
}

void SlingShotReciver::OnRecive(Reciver* reciver) {
  SetLaunchingObjects(true);
  GameObject* item = reciver->target.get();
  if (!item) return;
  if (auto* sprite = item->GetComponent<SpriteRenderer>()) sprite->sortingOrder = newLayer;
  // With drag and tap off, the player cannot pull the item back out during the launch delay.
  if (auto* drag = item->GetComponent<TapAndMove>()) drag->SetEnabled(false);
  if (auto* tap = item->GetComponent<Tap>()) tap->SetEnabled(false);
  StartRoutine(DelayedLaunch(item));
}

Routine SlingShotReciver::DelayedLaunch(GameObject* item) {
  // The item is a plain pointer used again after the wait, so it is guarded before the wait
  // begins.
  co_await RoutineGuard{item};
  co_await Seconds{startDelay};
  if (auto* shootable = item->GetComponent<SlingShootable>()) shootable->Launch();
  SetLaunchingObjects(false);
}

void SlingShotReciver::Describe(Fields<SlingShotReciver> f) {
  f("newLayer", &SlingShotReciver::newLayer);
  f("recivers", &SlingShotReciver::recivers);
  f("startDelay", &SlingShotReciver::startDelay);
  f("idleObjects", &SlingShotReciver::idleObjects);
  f("launchingObjects", &SlingShotReciver::launchingObjects);
}

// ---- StateSlingShotController

void StateSlingShotController::Start() {
  _state = State::Start;
  for (const Ref<SlingShootable>& ref : shootables)
    if (SlingShootable* item = ref.get()) item->onWallHit.Add(this, &StateSlingShotController::OnWallHit);
}

// Stone, heart, then an item of any type walks the states Start, Girl, Husbando and completes. The
// state changes at the hit itself, while the new figure appears a second later.
void StateSlingShotController::OnWallHit(SlingShootable::Type type) {
  using Type = SlingShootable::Type;
  switch (_state) {
    case State::Start:
      if (type != Type::Stone) return Restart();
      SetActive(brokenWindow, true);
      StartRoutine(DelayedSetActive(girl.get(), 1, true));
      _state = State::Girl;
      // This reaches the stone that is still inside OnShootEnd: it finds its bounce gone and is
      // hidden at the window. Items launched later do not bounce either.
      for (const Ref<SlingShootable>& ref : shootables)
        if (SlingShootable* item = ref.get()) item->ricochetTransform = nullptr;
      return;
    // Another stone matches neither branch below and changes nothing.
    case State::Girl:
      if (type == Type::Heart) {
        SetActive(girl, false);
        StartRoutine(DelayedSetActive(husbando.get(), 1, true));
        _state = State::Husbando;
      } else if (type == Type::Bye) {
        SetActive(girl, false);
        SetActive(cryingGirl, true);
        Restart();
      }
      return;
    case State::Husbando:
      SetActive(husbando, false);
      SetComplete();
      return;
  }
}

Routine StateSlingShotController::DelayedSetActive(GameObject* object, float delay, bool value) {
  co_await RoutineGuard{object};
  co_await Seconds{delay};
  object->SetActive(value);
}

void StateSlingShotController::Restart() {
  // An assigned baseLevel takes precedence over the level the trigger finds for itself.
  if (BaseLevel* level = baseLevel ? baseLevel.get() : GetBaseLevel()) level->OnRestart();
}

void StateSlingShotController::SetActive(const Ref<GameObject>& object, bool value) {
  if (GameObject* o = object.get()) o->SetActive(value);
}

void StateSlingShotController::Describe(Fields<StateSlingShotController> f) {
  BaseTrigger::Describe(f);
  f("baseLevel", &StateSlingShotController::baseLevel);
  f("shootables", &StateSlingShotController::shootables);
  f("brokenWindow", &StateSlingShotController::brokenWindow);
  f("girl", &StateSlingShotController::girl);
  f("cryingGirl", &StateSlingShotController::cryingGirl);
  f("husbando", &StateSlingShotController::husbando);
}
