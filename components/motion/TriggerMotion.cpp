/*
 * Turns or slides objects in answer to level triggers, either continuously in Update or by one
 * step in the event handler. The continuous movers that are triggers use their own Complete flag
 * as the running switch, while Rotation uses a private-purpose flag and TwoAngleRotation its
 * enabled state. Handlers are added in Start or OnEnable and removed in the matching OnDestroy or
 * OnDisable, and the two must stay paired. RandomStepRotation listens to nothing and waits for a
 * call to Rotate.
 */
#include "components/motion/TriggerMotion.h"

#include <cmath>

#include "engine/core/Core.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RectTransform.h"
#include "game/BaseLevel.h"

namespace {
// Reads the local angles and writes them back with only z changed, so any tilt about x and y is
// kept.
void AddZ(Transform* t, float degrees) {
  Vector3 e = t->localEulerAngles();
  t->SetLocalEulerAngles({e.x, e.y, e.z + degrees});
}
}  // namespace

// MoveObject

void MoveObject::Start() {
  if (BaseTrigger* watched = target.get()) {
    watched->onComplete.Add(this, &MoveObject::OnActivate);
    // A completion that happened before this subscription would not be heard, so the current state
    // is checked as well.
    if (watched->Complete) SetComplete();
  } else {
    SetComplete();
  }
  _time = timer;
}

void MoveObject::Update() {
  if (!Complete) return;
  BaseLevel* level = GetBaseLevel();
  // This return comes before the countdown, so time spent with the level missing, won or
  // restarting does not use up the travel time.
  if (!level || level->complete || level->restarting) return;
  if (timer > 0) {
    // The time is tested before it is reduced, so the last frame is moved in full: with timer 0.05
    // and frames of 0.02 s the object moves for three frames, 0.06 s in all. Only Start refills
    // _time.
    if (_time <= 0) return;
    _time -= Time::deltaTime;
  }
  // The up axis is read anew in each frame, so an object that is turned while sliding changes
  // course.
  transform()->SetPosition(transform()->position() + transform()->up() * (speed * Time::deltaTime));
}

void MoveObject::OnDestroy() {
  if (BaseTrigger* watched = target.get()) watched->onComplete.Remove(this, &MoveObject::OnActivate);
}

void MoveObject::Describe(Fields<MoveObject> f) {
  BaseTrigger::Describe(f);
  f("target", &MoveObject::target)("speed", &MoveObject::speed)("timer", &MoveObject::timer)("_time", &MoveObject::_time);
  f.method("OnActivate", &MoveObject::OnActivate);
}

// RotateObject

void RotateObject::Start() {
  if (BaseTrigger* watched = target.get()) watched->onComplete.Add(this, &RotateObject::OnActivate);
}

void RotateObject::Update() {
  if (Complete) AddZ(transform(), speed * Time::deltaTime);
}

void RotateObject::OnDestroy() {
  if (BaseTrigger* watched = target.get()) watched->onComplete.Remove(this, &RotateObject::OnActivate);
}

void RotateObject::Describe(Fields<RotateObject> f) {
  BaseTrigger::Describe(f);
  f("target", &RotateObject::target)("speed", &RotateObject::speed);
  f.method("OnActivate", &RotateObject::OnActivate);
}

// RotateRigidbody2dObject

void RotateRigidbody2dObject::Start() {
  if (BaseTrigger* watched = target.get()) watched->onComplete.Add(this, &RotateRigidbody2dObject::OnActivate);
}

void RotateRigidbody2dObject::Update() {
  if (!Complete) return;
  // Set again in each frame, so that contacts or damping cannot slow the body for long.
  if (Rigidbody2D* body = targetRigidbody2D.get()) body->SetAngularVelocity(speed);
}

void RotateRigidbody2dObject::OnDestroy() {
  if (BaseTrigger* watched = target.get()) watched->onComplete.Remove(this, &RotateRigidbody2dObject::OnActivate);
}

void RotateRigidbody2dObject::Describe(Fields<RotateRigidbody2dObject> f) {
  BaseTrigger::Describe(f);
  f("target", &RotateRigidbody2dObject::target)("speed", &RotateRigidbody2dObject::speed);
  f("targetRigidbody2D", &RotateRigidbody2dObject::targetRigidbody2D);
  f.method("OnActivate", &RotateRigidbody2dObject::OnActivate);
}

// FixedRotateObject

void FixedRotateObject::OnActivate() { AddZ(transform(), speed); }

// There is no Update for this class: the whole step is made in the handler, so speed is not scaled
// by frame time. The handler does not call SetComplete, so turning leaves this trigger's own state
// alone.
void FixedRotateObject::Start() {
  if (BaseTrigger* watched = target.get()) watched->onComplete.Add(this, &FixedRotateObject::OnActivate);
}

void FixedRotateObject::OnDestroy() {
  if (BaseTrigger* watched = target.get()) watched->onComplete.Remove(this, &FixedRotateObject::OnActivate);
}

void FixedRotateObject::Describe(Fields<FixedRotateObject> f) {
  BaseTrigger::Describe(f);
  f("target", &FixedRotateObject::target)("speed", &FixedRotateObject::speed);
  f.method("OnActivate", &FixedRotateObject::OnActivate);
}

// RotateOnTrigger

void RotateOnTrigger::Start() {
  // Must be read before any turn is made, because it is the pose that returnOnSecond goes back to.
  _baseRotation = transform()->localEulerAngles();
  _rotated = false;
  if (BaseTrigger* watched = waitForTrigger.get()) watched->onComplete.Add(this, &RotateOnTrigger::OnComplete);
  // This flag is separate from the component's enabled state and only gates OnComplete.
  _enabled = true;
  // The overload without arguments is used here, and despite its name it clears _enabled; nothing
  // but Start sets it again.
  if (BaseTrigger* off = deactivationTrigger.get()) off->onComplete.Add(this, &RotateOnTrigger::SetEnabled);
}

void RotateOnTrigger::OnComplete() {
  if (!_enabled) return;
  if (!returnOnSecond) {
    AddZ(transform(), angle);
    return;
  }
  // With a start z of 30 and angle 90, successive completions give 120, 30, 120. The way back
  // writes the stored angles and does not subtract, so it also undoes local turns made by others
  // in between.
  if (!_rotated)
    AddZ(transform(), angle);
  else
    transform()->SetLocalEulerAngles(_baseRotation);
  _rotated = !_rotated;
}

void RotateOnTrigger::SetEnabled() { _enabled = false; }

// When there is no other trigger on the object, waitForTrigger is left unchanged.
void RotateOnTrigger::FillWaitForTriggers() {
  for (BaseTrigger* trigger : gameObject()->GetComponents<BaseTrigger>()) {
    if (trigger == this) continue;
    waitForTrigger = trigger;
    return;
  }
}

void RotateOnTrigger::OnDestroy() {
  if (BaseTrigger* watched = waitForTrigger.get()) watched->onComplete.Remove(this, &RotateOnTrigger::OnComplete);
  if (BaseTrigger* off = deactivationTrigger.get()) off->onComplete.Remove(this, &RotateOnTrigger::SetEnabled);
}

void RotateOnTrigger::Describe(Fields<RotateOnTrigger> f) {
  BaseTrigger::Describe(f);
  f("waitForTrigger", &RotateOnTrigger::waitForTrigger)("deactivationTrigger", &RotateOnTrigger::deactivationTrigger);
  f("returnOnSecond", &RotateOnTrigger::returnOnSecond)("angle", &RotateOnTrigger::angle);
  f("_enabled", &RotateOnTrigger::_enabled)("_baseRotation", &RotateOnTrigger::_baseRotation);
  f("_rotated", &RotateOnTrigger::_rotated);
  f.method("OnComplete", &RotateOnTrigger::OnComplete);
  f.method("SetEnabled", &RotateOnTrigger::SetEnabled);
}

// Rotation

void Rotation::OnEnable() {
  _transform = transform();
  // A new angle is drawn at each enabling, and x and y are set to zero with it.
  if (randomAngle) transform()->SetLocalEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
  _active = true;
  if (BaseTrigger* watched = waitForTrigger.get()) {
    // Waiting starts over at each enabling: a spin that was running when the component was
    // disabled needs a new completion to go on.
    _active = false;
    watched->onComplete.Add(this, &Rotation::OnTrigger);
    watched->onReset.Add(this, &Rotation::OnTriggerRelease);
  }
}

// Mirrors OnEnable, so that switching the component off and on does not add the handlers twice.
void Rotation::OnDisable() {
  if (BaseTrigger* watched = waitForTrigger.get()) {
    watched->onComplete.Remove(this, &Rotation::OnTrigger);
    watched->onReset.Remove(this, &Rotation::OnTriggerRelease);
  }
}

void Rotation::Update() {
  Transform* t = _transform.get();
  // The absolute value lets negative speeds through, which spin the other way; only speeds of
  // practically zero are skipped.
  if (!t || !_active || std::fabs(rotationSpeed) <= 0.0001f) return;
  // Unlike AddZ this writes x and y as zero, so it suits only objects that are flat in their
  // parent.
  t->SetLocalEulerAngles({0, 0, t->localEulerAngles().z + rotationSpeed * Time::deltaTime});
}

void Rotation::Describe(Fields<Rotation> f) {
  f("randomAngle", &Rotation::randomAngle)("rotationSpeed", &Rotation::rotationSpeed);
  f("waitForTrigger", &Rotation::waitForTrigger)("_transform", &Rotation::_transform)("_active", &Rotation::_active);
  f.method("OnTrigger", &Rotation::OnTrigger);
  f.method("OnTriggerRelease", &Rotation::OnTriggerRelease);
}

// TwoAngleRotation

void TwoAngleRotation::Start() {
  // Switched off until StartRotation is called, so without a waitForTrigger it does not start by
  // itself. The handlers stay attached while it is off, which is what lets a completion wake it.
  SetEnabled(false);
  forward = true;
  // Null for an object that is not a UI element; the sweep value then still runs, but nothing is
  // turned.
  _rectTransform = dynamic_cast<RectTransform*>(transform());
  if (BaseTrigger* watched = waitForTrigger.get()) {
    watched->onComplete.Add(this, &TwoAngleRotation::StartRotation);
    watched->onReset.Add(this, &TwoAngleRotation::StopRotation);
  }
}

void TwoAngleRotation::StartRotation() {
  SetEnabled(true);
  Debug::Log("Starting rotation");
}

void TwoAngleRotation::StopRotation() { SetEnabled(false); }

// Moves the sweep value back and forth between 0 and 1, cutting off any overshoot at the turn. At
// speed 0.5 one sweep takes two seconds; with angles -10 and 30, a value of 0.25 gives 0 degrees.
void TwoAngleRotation::Update() {
  const float s = speed * Time::deltaTime;
  if (forward) {
    _iterator += s;
    if (_iterator > 1) _iterator = 1, forward = false;
  } else {
    _iterator -= s;
    if (_iterator < 0) _iterator = 0, forward = true;
  }
  if (RectTransform* rect = _rectTransform.get()) {
    const Vector3 e = rect->localEulerAngles();
    rect->SetLocalEulerAngles({e.x, e.y, startAngle + (endAngle - startAngle) * _iterator});
  }
}

void TwoAngleRotation::OnDestroy() {
  if (BaseTrigger* watched = waitForTrigger.get()) {
    watched->onComplete.Remove(this, &TwoAngleRotation::StartRotation);
    watched->onReset.Remove(this, &TwoAngleRotation::StopRotation);
  }
}

void TwoAngleRotation::Describe(Fields<TwoAngleRotation> f) {
  f("waitForTrigger", &TwoAngleRotation::waitForTrigger)("startAngle", &TwoAngleRotation::startAngle);
  f("endAngle", &TwoAngleRotation::endAngle)("speed", &TwoAngleRotation::speed);
  f("_iterator", &TwoAngleRotation::_iterator)("forward", &TwoAngleRotation::forward);
  f("_rectTransform", &TwoAngleRotation::_rectTransform);
  f.method("StartRotation", &TwoAngleRotation::StartRotation);
  f.method("StopRotation", &TwoAngleRotation::StopRotation);
}

// RandomStepRotation

void RandomStepRotation::Rotate() {
  for (const Ref<Transform>& ref : targets) {
    Transform* t = ref.get();
    if (!t) continue;
    const std::string& name = t->gameObject()->name;
    // The length test keeps substr within range. Names of four characters or fewer leave an empty
    // rest and so count among the others.
    const std::string rest = name.size() > 4 ? name.substr(4) : std::string();
    // The search is case-sensitive and looks anywhere in the rest: "abcdT" matches, "Tabcd" does
    // not.
    if (rest.find_first_of("TLP") != std::string::npos) {
      AddZ(t, 180);
      // Ends the current row, so the next of the others turns 90 degrees.
      _lastCommon = false;
      continue;
    }
    const bool before = _lastCommon;
    // From a fresh start, two others, a "T" piece and one more other turn by 90, 0, 180 and 90.
    // The flag is a field and is not cleared between calls, so a row carries on into the next
    // Rotate; empty references do not break it.
    _lastCommon = !_lastCommon;
    if (!before) AddZ(t, 90);
  }
}

void RandomStepRotation::Describe(Fields<RandomStepRotation> f) {
  f("targets", &RandomStepRotation::targets)("angles", &RandomStepRotation::angles);
  f("_lastCommon", &RandomStepRotation::_lastCommon);
  f.method("Rotate", &RandomStepRotation::Rotate);
}
