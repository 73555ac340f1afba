/*
 * Moves a plane and a yacht along x, each at a current speed that trigger callbacks switch between
 * plain and boosted. Start sets the speeds, subscribes to the triggers and launches a delay during
 * which the controller is disabled, so Update moves nothing until it ends. OnDestroy removes the
 * same subscriptions.
 */
#include "minigames/YachtPlaneRace/YachtPlaneRaceController.h"

#include "components/input/TapAndMove.h"
#include "components/receivers/Reciver.h"
#include "engine/core/Time.h"
#include "engine/render/Canvas.h"

namespace {
// A trigger that isn't set is skipped, so each one is optional.
template <class T, class C>
void Watch(const Ref<T>& trigger, C* controller, void (C::*handler)()) {
  if (T* t = trigger.get()) t->onComplete.Add(controller, handler);
}
template <class T, class C>
void Unwatch(const Ref<T>& trigger, C* controller, void (C::*handler)()) {
  if (T* t = trigger.get()) t->onComplete.Remove(controller, handler);
}

void MoveX(const Ref<Transform>& racer, float distance) {
  if (Transform* t = racer.get()) t->SetPosition(t->position() + Vector3{distance, 0, 0});
}
}  // namespace

void YachtPlaneRaceController::Start() {
  _yachtSpeed = yachtSpeed;
  // The plane starts out boosted and the yacht at its plain speed: a `planeSpeed` of 100 with a
  // `boostValue` of 2 starts at 200, until OnPlaneUnRecive drops it to 100.
  _planeSpeed = planeSpeed * boostValue;
  Watch(planeBoostReciver, this, &YachtPlaneRaceController::OnPlaneRecive);
  Watch(planeBoostUnReciver, this, &YachtPlaneRaceController::OnPlaneUnRecive);
  Watch(yachtBoostReciver, this, &YachtPlaneRaceController::OnYachtRecive);
  Watch(yachtBoostUnReciver, this, &YachtPlaneRaceController::OnYachtUnRecive);
  Watch(cloud, this, &YachtPlaneRaceController::OnCloudTap);
  StartRoutine(StartDelay());
}

void YachtPlaneRaceController::OnDestroy() {
  Unwatch(planeBoostReciver, this, &YachtPlaneRaceController::OnPlaneRecive);
  Unwatch(planeBoostUnReciver, this, &YachtPlaneRaceController::OnPlaneUnRecive);
  Unwatch(yachtBoostReciver, this, &YachtPlaneRaceController::OnYachtRecive);
  Unwatch(yachtBoostUnReciver, this, &YachtPlaneRaceController::OnYachtUnRecive);
  Unwatch(cloud, this, &YachtPlaneRaceController::OnCloudTap);
}

// Relies on the routine going on while its own component is disabled; otherwise the race would
// never start.
Routine YachtPlaneRaceController::StartDelay() {
  co_await RoutineGuard{this};
  SetEnabled(false);
  co_await Seconds{delayValue};
  SetEnabled(true);
}

// The boosted speed is worked out from the base speed, not from the current one, so a repeated
// event doesn't add up: 100 with a boost of 2 stays at 200. Each racer's pair of handlers touches
// only its own speed.
void YachtPlaneRaceController::OnPlaneRecive() { _planeSpeed = planeSpeed * boostValue; }
void YachtPlaneRaceController::OnPlaneUnRecive() { _planeSpeed = planeSpeed; }
void YachtPlaneRaceController::OnYachtRecive() { _yachtSpeed = yachtSpeed * boostValue; }
void YachtPlaneRaceController::OnYachtUnRecive() { _yachtSpeed = yachtSpeed; }

void YachtPlaneRaceController::OnCloudTap() {
  TapAndMove* drag = cloud.get();
  if (!drag) return;
  // Hangs the cloud under `cloudParent` with its world placement kept, so it doesn't jump on the
  // tap.
  if (Transform* parent = cloudParent.get()) drag->transform()->SetParent(parent, true);
}

void YachtPlaneRaceController::Update() {
  // Speeds are in canvas units per second. At 100 units, a canvas scale of 0.01 and a frame of
  // 0.02 s, a racer moves 0.02 world units.
  const float scale = CanvasUnitScale(gameObject()) * Time::deltaTime;
  MoveX(plane, _planeSpeed * scale);
  MoveX(yacht, _yachtSpeed * scale);
}

void YachtPlaneRaceController::Describe(Fields<YachtPlaneRaceController> f) {
  f("plane", &YachtPlaneRaceController::plane);
  f("yacht", &YachtPlaneRaceController::yacht);
  f("boostValue", &YachtPlaneRaceController::boostValue);
  f("planeSpeed", &YachtPlaneRaceController::planeSpeed);
  f("yachtSpeed", &YachtPlaneRaceController::yachtSpeed);
  f("planeBoostReciver", &YachtPlaneRaceController::planeBoostReciver);
  f("planeBoostUnReciver", &YachtPlaneRaceController::planeBoostUnReciver);
  f("yachtBoostReciver", &YachtPlaneRaceController::yachtBoostReciver);
  f("yachtBoostUnReciver", &YachtPlaneRaceController::yachtBoostUnReciver);
  f("cloud", &YachtPlaneRaceController::cloud);
  f("cloudParent", &YachtPlaneRaceController::cloudParent);
  f("delayValue", &YachtPlaneRaceController::delayValue);
  // Start overwrites both current speeds from the settings above.
  f("_planeSpeed", &YachtPlaneRaceController::_planeSpeed);
  f("_yachtSpeed", &YachtPlaneRaceController::_yachtSpeed);
}
