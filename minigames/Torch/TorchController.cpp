/*
 * A press stores the finger, Update carries the hole along with it, and the release either starts
 * the glide or puts the hole back. `_isPressed` and `touchId` link the tap's callbacks to Update,
 * while `_preCompleted` hands the hole over to the glide routine for good.
 */
#include "minigames/Torch/TorchController.h"

#include "components/input/Tap.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

void TorchController::Start() {
  if (Image* h = hole.get()) _startPosition = h->transform()->position();
  _preCompleted = false;
  if (Tap* tap = screenTap.get()) {
    tap->onComplete.Add(this, &TorchController::OnTap);
    tap->onPointerUp.Add(this, &TorchController::OnRelease);
  }
}

void TorchController::OnDestroy() {
  if (Tap* tap = screenTap.get()) {
    tap->onComplete.Remove(this, &TorchController::OnTap);
    tap->onPointerUp.Remove(this, &TorchController::OnRelease);
  }
}

void TorchController::OnTap() {
  _isPressed = true;
  if (Tap* tap = screenTap.get()) touchId = tap->touchId;
}

Vector3 TorchController::TouchWorldPoint() const {
  const Vector3 screen = GetTouchPosition();
  Camera* camera = Camera::main();
  // Without a main camera the screen position itself serves as the world point.
  Vector3 world = camera ? camera->ScreenToWorldPoint(screen) : screen;
  return {world.x, world.y, 0};
}

bool TorchController::FingerOnScreen() const {
  for (const Touch& t : Input::touches())
    if (t.fingerId == touchId) return true;
  return false;
}

void TorchController::Update() {
  Image* h = hole.get();
  if (!h || !_isPressed || _preCompleted || !FingerOnScreen()) return;
  Transform* t = h->transform();
  t->SetPosition(TouchWorldPoint());
  // World z 0 can be another depth inside the parent, so the local z is flattened separately.
  Vector3 local = t->localPosition();
  local.z = 0;
  t->SetLocalPosition(local);
}

void TorchController::OnRelease() {
  // The press is forgotten before the early returns, so a missing hole or spot cannot leave it
  // active.
  touchId = -1;
  _isPressed = false;
  if (_preCompleted) return;
  Image* h = hole.get();
  Transform* spot = finalPosition.get();
  if (!h || !spot) return;
  // Compares squares to spare the root: a radius of 2 accepts squared distances up to 4, edge
  // included.
  if ((h->transform()->position() - spot->position()).sqrMagnitude() <= radius * radius) {
    // Set before the routine starts, so neither Update nor a later release moves the hole during
    // the glide.
    _preCompleted = true;
    StartRoutine(MagnetWithDelay());
  } else {
    h->transform()->SetPosition(_startPosition);
  }
}

Routine TorchController::MagnetWithDelay() {
  co_await RoutineGuard{this, hole, finalPosition};
  Transform* t = hole->transform();
  // The limit is squared, so the glide ends within 0.1 units. Each frame covers a share of the
  // remaining way: at speed 5 and 0.02 seconds, a tenth. The clamp keeps a long frame from
  // overshooting.
  while ((t->position() - finalPosition->position()).sqrMagnitude() > 0.01f) {
    t->SetPosition(
        Vector3::Lerp(t->position(), finalPosition->position(), Mathf::Clamp01(Time::deltaTime * magnetSpeed)));
    co_await NextFrame{};
  }
  // Closes the last small gap before completion, so listeners find the hole exactly on the spot.
  t->SetPosition(finalPosition->position());
  SetComplete();
}

void TorchController::Describe(Fields<TorchController> f) {
  BaseTrigger::Describe(f);
  f("hole", &TorchController::hole);
  f("screenTap", &TorchController::screenTap);
  f("finalPosition", &TorchController::finalPosition);
  f("radius", &TorchController::radius);
  f("magnetSpeed", &TorchController::magnetSpeed);
  f("_startPosition", &TorchController::_startPosition);
  f("_isPressed", &TorchController::_isPressed);
  f("_preCompleted", &TorchController::_preCompleted);
  f.method("OnTap", &TorchController::OnTap);
  f.method("OnRelease", &TorchController::OnRelease);
}
