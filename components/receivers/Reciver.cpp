/*
 * Watches one target and completes when it comes into range or, for the opposite receiver, when it
 * goes out. Update checks the state flags, range, angle and drag; Receive then applies the
 * take-over and either completes at once or starts the pull, turn and scale coroutines side by
 * side. These share _movementIterator, which the pull moves and the other two read. Complete and
 * _isMagneting shut Update out until Reset, which a loss watch calls after the drag has been
 * enabled again. Derived receivers replace the range test, the pull, the turn and the watch
 * through virtual calls.
 */
#include "components/receivers/Reciver.h"

#include <cmath>

#include "components/input/TapAndMove.h"
#include "components/input/TapAndRotate.h"
#include "components/input/Tap.h"
#include "components/effects/VibrationPulse.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"

// ---- Reciver ----

void Reciver::Start() {
  // The target should be set by now: the drag that Update consults is looked up here and not
  // again.
  GameObject* t = target.get();
  if (!t) return;
  _tapAndMove = t->GetComponent<TapAndMove>();
  RecordStartData();
}

void Reciver::RecordStartData() {
  const Transform* t = target->transform();
  _startPosition = t->position();
  _startRotation = t->localEulerAngles();
  _startScale = t->localScale();
}

bool Reciver::CheckTargetInRange() {
  return (target->transform()->position() - transform()->position()).sqrMagnitude() <= radius * radius;
}

float Reciver::GetDeltaAngle() {
  const float z = Mathf::Repeat(target->transform()->localEulerAngles().z, 360.0f);
  // Adding 180 before the wrap and taking it off afterwards gives the signed short way. For z =
  // 350 and targetAngle = 10: 350 - 10 + 180 = 520, wrapped to 160, less 180 is -20, which a
  // deltaAngle of 20 just accepts.
  return Mathf::Repeat(z - targetAngle + 180.0f, 360.0f) - 180.0f;
}

bool Reciver::CheckAngle() { return !useAngle || std::fabs(GetDeltaAngle()) <= deltaAngle; }

void Reciver::Update() {
  GameObject* t = target.get();
  if (!t || Complete || _isMagneting) return;
  if (!t->activeInHierarchy() && !trackDeactivatedTarget) return;
  if (_lookingForLostTarget || !CheckTargetInRange() || !CheckAngle()) return;
  if (needDeactiveTargetForComplete) {
    if (const TapAndMove* drag = _tapAndMove.get(); drag && (drag->isTracking || drag->isReturning)) return;
  }
  Receive();
}

// Called from Update alone, with a live target. The changes above the magnet branch apply to
// pulled and unpulled targets alike.
void Reciver::Receive() {
  GameObject* t = target.get();
  if (changeParent) t->transform()->SetParent(transform(), true);
  if (disableRaycastTarget)
    for (Image* image : t->GetComponentsInChildren<Image>()) image->raycastTarget = false;
  if (!dontDisableTapAndMove)
    if (TapAndMove* drag = t->GetComponent<TapAndMove>()) drag->SetEnabled(false);
  if (disableTapAndRotateOnComplete)
    if (TapAndRotate* turn = t->GetComponent<TapAndRotate>()) turn->SetEnabled(false);
  if (disableCollider)
    if (Collider2D* collider = t->GetComponent<Collider2D>()) collider->SetEnabled(false);
  if (!sortingLayer.empty())
    if (SpriteRenderer* sprite = t->GetComponent<SpriteRenderer>()) sprite->sortingLayerName = sortingLayer;
  // The turn and the scale go along with the pull. Completing, watching for the loss and hiding
  // are left to MagnetWithDelay, hence the early return.
  if (magnetTarget) {
    if (setRotation) StartRoutine(SetRotationWithDelay());
    if (setScale) StartRoutine(SetScaleWithDelay());
    StartRoutine(MagnetWithDelay());
    return;
  }
  // Completes while the target is still active. The code after it uses t, because a handler may
  // have changed target.
  SetComplete();
  if (canLostTarget) StartRoutine(LookForLostTarget());
  if (hideTarget) {
    t->SetActive(false);
    return;
  }
  if (setRotation) t->transform()->SetLocalEulerAngles(transform()->localEulerAngles());
}

Routine Reciver::MagnetWithDelay() {
  _isMagneting = true;
  if (completeBeforeMagnet) SetComplete();
  co_await RoutineGuard{target};
  if (!linearMovement) {
    while ((target->transform()->position() - transform()->position()).sqrMagnitude() > 0.01f) {
      Transform* t = target->transform();
      t->SetPosition(Vector3::Lerp(t->position(), transform()->position(), Time::deltaTime * magnetSpeed));
      co_await NextFrame{};
    }
  } else {
    while (_movementIterator < 1) {
      // The linear pull lasts 1 / magnetSpeed seconds whatever the distance: at speed 2 and frames
      // of 0.125 s it adds 0.25 a frame and arrives after four. The clamp keeps the last step from
      // overshooting.
      _movementIterator = Mathf::Clamp01(_movementIterator + magnetSpeed * Time::deltaTime);
      target->transform()->SetPosition(Vector3::Lerp(_startPosition, transform()->position(), _movementIterator));
      co_await NextFrame{};
    }
  }
  target->transform()->SetPosition(transform()->position());
  // The angle is corrected once the target is on the centre; z ends exactly on targetAngle, while
  // x and y are kept.
  if (useAngle) {
    while (std::fabs(GetDeltaAngle()) > 0.01f) {
      Transform* t = target->transform();
      Vector3 angles = t->localEulerAngles();
      angles.z = Mathf::LerpAngle(angles.z, targetAngle, Time::deltaTime * magnetSpeed);
      t->SetLocalEulerAngles(angles);
      co_await NextFrame{};
    }
    Vector3 angles = target->transform()->localEulerAngles();
    angles.z = targetAngle;
    target->transform()->SetLocalEulerAngles(angles);
  }
  // A completion may let go of the target (a pulse receiver does): hide the one pulled in.
  Ref<GameObject> pulled = target;
  if (!completeBeforeMagnet) SetComplete();
  if (canLostTarget) StartRoutine(LookForLostTarget());
  if (hideTarget && pulled) pulled->SetActive(false);
}

Routine Reciver::SetRotationWithDelay() {
  co_await RoutineGuard{target};
  if (resetStartDataOnReset) _startRotation = target->transform()->localEulerAngles();
  if (linearMovement) {
    // Reads the iterator without moving it, so this loop needs a pull running beside it to come to
    // an end.
    while (_movementIterator < 1) {
      const float z = Mathf::LerpAngle(_startRotation.z, transform()->localEulerAngles().z, _movementIterator);
      target->transform()->SetLocalEulerAngles({0, 0, z});
      co_await NextFrame{};
    }
  } else {
    // Ends on the wrapped difference, as the turn goes the short way round.
    while (std::fabs(Mathf::DeltaAngle(target->transform()->localEulerAngles().z, transform()->localEulerAngles().z)) >
           0.1f) {
      Transform* t = target->transform();
      t->SetLocalEulerAngles(
          {0, 0, Mathf::LerpAngle(t->localEulerAngles().z, transform()->localEulerAngles().z, magnetSpeed * Time::deltaTime)});
      co_await NextFrame{};
    }
  }
  target->transform()->SetLocalEulerAngles(transform()->localEulerAngles());
}

Routine Reciver::SetScaleWithDelay() {
  co_await RoutineGuard{target};
  if (linearMovement) {
    while (_movementIterator < 1) {
      target->transform()->SetLocalScale(Vector3::Lerp(_startScale, targetScale, _movementIterator));
      co_await NextFrame{};
    }
  } else {
    while ((target->transform()->localScale() - targetScale).sqrMagnitude() > 0.01f) {
      Transform* t = target->transform();
      t->SetLocalScale(Vector3::Lerp(t->localScale(), targetScale, magnetSpeed * Time::deltaTime));
      co_await NextFrame{};
    }
  }
  target->transform()->SetLocalScale(targetScale);
}

Routine Reciver::LookForLostTarget() {
  if (hideTarget || !target) co_return;
  TapAndMove* drag = target->GetComponent<TapAndMove>();
  if (!drag) co_return;
  co_await RoutineGuard{target, drag};
  // Keeps Update from receiving the target while the player is taking it away; lowered just before
  // the reset.
  _lookingForLostTarget = true;
  Vector3 previous = target->transform()->position();
  while (!drag->enabled()) co_await NextFrame{};
  if (!instantLostTarget) {
    // With a Tap, the release decides. Without one there is no press to read, so the target must
    // rest for a frame and then another half second passes.
    if (Ref<Tap> tap = target->GetComponent<Tap>()) {
      while (tap && tap->Pressed()) co_await NextFrame{};  // a Tap that goes counts as let go
    } else {
      for (;;) {  // until the target rests for a frame
        co_await NextFrame{};
        const Vector3 now = target->transform()->position();
        if (now == previous) break;
        previous = now;
      }
      co_await Seconds{0.5f};
    }
  }
  _lookingForLostTarget = false;
  Reset();
}

void Reciver::SetComplete() {
  if (vibrateOnComplete) VibrationPulse();
  BaseTrigger::SetComplete();
}

void Reciver::Reset() {
  // Lets the next linear pull start from 0; left at 1, its loop would be skipped and the target
  // set straight onto the centre.
  _movementIterator = 0;
  _isMagneting = false;
  if (resetStartDataOnReset && target) RecordStartData();
  BaseTrigger::Reset();
}

void Reciver::OnDisable() {
  if (resetOnDisable) Reset();
}

void Reciver::Describe(Fields<Reciver> f) {
  BaseTrigger::Describe(f);
  f("radius", &Reciver::radius)("target", &Reciver::target);
  f("needDeactiveTargetForComplete", &Reciver::needDeactiveTargetForComplete)("magnetTarget", &Reciver::magnetTarget);
  f("magnetSpeed", &Reciver::magnetSpeed)("completeBeforeMagnet", &Reciver::completeBeforeMagnet);
  f("setRotation", &Reciver::setRotation)("changeParent", &Reciver::changeParent)("hideTarget", &Reciver::hideTarget);
  f("canLostTarget", &Reciver::canLostTarget)("instantLostTarget", &Reciver::instantLostTarget);
  f("useAngle", &Reciver::useAngle)("targetAngle", &Reciver::targetAngle)("deltaAngle", &Reciver::deltaAngle);
  f("setScale", &Reciver::setScale)("targetScale", &Reciver::targetScale);
  f("dontDisableTapAndMove", &Reciver::dontDisableTapAndMove)("disableRaycastTarget", &Reciver::disableRaycastTarget);
  f("vibrateOnComplete", &Reciver::vibrateOnComplete)("linearMovement", &Reciver::linearMovement);
  f("resetOnDisable", &Reciver::resetOnDisable);
  f("disableTapAndRotateOnComplete", &Reciver::disableTapAndRotateOnComplete);
  f("resetStartDataOnReset", &Reciver::resetStartDataOnReset)("trackDeactivatedTarget", &Reciver::trackDeactivatedTarget);
  f("disableCollider", &Reciver::disableCollider)("sortingLayer", &Reciver::sortingLayer);
}

// ---- TapAndMoveReciver ----

void TapAndMoveReciver::Start() {
  if (GameObject* t = target.get()) {
    _tapAndRotate = t->GetComponent<TapAndRotate>();
    _startParent = t->transform()->parent();
  }
  Reciver::Start();
}

bool TapAndMoveReciver::DragAllowsPull() {
  // A target with no TapAndMove gets false here and can be pulled through TurnAllowsPull alone.
  const TapAndMove* drag = target ? target->GetComponent<TapAndMove>() : nullptr;
  return drag && !drag->isReturning && (completeBeforeMagnet || !drag->isTracking);
}

bool TapAndMoveReciver::TurnAllowsPull() {
  const TapAndRotate* turn = _tapAndRotate.get();
  return tapAndRotateMode && turn && (completeBeforeMagnet || !turn->IsTracking());
}

// The base pulls and turns run as awaited routines, under this guard.
Routine TapAndMoveReciver::MagnetWithDelay() {
  co_await RoutineGuard{target};
  // A refusal leaves Complete and _isMagneting unset, so Update receives the target again on a
  // later frame and the question is asked anew; that is how the pull waits for the drag to end.
  if (DragAllowsPull()) {
    target->GetComponent<TapAndMove>()->isMagneting = true;
    co_await Reciver::MagnetWithDelay();
  }
  if (TurnAllowsPull()) co_await Reciver::MagnetWithDelay();
}

Routine TapAndMoveReciver::SetRotationWithDelay() {
  co_await RoutineGuard{target};
  if (DragAllowsPull()) co_await Reciver::SetRotationWithDelay();
  if (TurnAllowsPull()) co_await Reciver::SetRotationWithDelay();
}

Routine TapAndMoveReciver::LookForLostTarget() {
  if (hideTarget || !target) co_return;
  TapAndMove* drag = target->GetComponent<TapAndMove>();
  if (!drag) co_return;
  // Unlike the base watch this does not raise _lookingForLostTarget: Complete stays set until the
  // reset below and keeps Update out.
  co_await RoutineGuard{target, drag};
  while (!drag->enabled()) co_await NextFrame{};
  // Loss is judged by the virtual range test, not by movement. With instantLostTarget the test is
  // skipped, and an enabled drag alone counts as the loss.
  if (!instantLostTarget && CheckTargetInRange())
    while (CheckTargetInRange()) co_await NextFrame{};
  if (!dontResetAfterComplete) Reset();
}

void TapAndMoveReciver::Reset() {
  if (returnParentOnReset)
    if (GameObject* t = target.get()) {
      Transform* parent = _startParent.get();
      Debug::LogFormat("Returning parent of {0} to {1}", t->name, parent ? parent->gameObject()->name : "null");
      // Comes before the base reset, which may record local angles and scale: these must be
      // relative to the parent given back.
      t->transform()->SetParent(parent, true);
    }
  Reciver::Reset();
}

void TapAndMoveReciver::Describe(Fields<TapAndMoveReciver> f) {
  Reciver::Describe(f);
  f("dontResetAfterComplete", &TapAndMoveReciver::dontResetAfterComplete);
  f("tapAndRotateMode", &TapAndMoveReciver::tapAndRotateMode)("returnParentOnReset", &TapAndMoveReciver::returnParentOnReset);
}

// ---- RectReciver ----

bool RectReciver::CheckTargetInRange() {
  // Each axis is tested alone and z is ignored: with half sizes 3 and 1, an offset of (2.5, 0.9)
  // is inside and (0, 1.5) is not. The inherited radius plays no part in this test.
  const Vector3 d = target->transform()->position() - transform()->position();
  return std::fabs(d.x) <= horizontalRadius && std::fabs(d.y) <= verticalRadius;
}

void RectReciver::Describe(Fields<RectReciver> f) {
  TapAndMoveReciver::Describe(f);
  f("horizontalRadius", &RectReciver::horizontalRadius)("verticalRadius", &RectReciver::verticalRadius);
}

// ---- UnReciver ----

void UnReciver::Update() {
  GameObject* t = target.get();
  if (!t) return;
  const float d = (t->transform()->position() - transform()->position()).magnitude();
  // The two tests meet at the radius with no gap: at radius 10 a distance of 10 completes, and 9.9
  // resets when canReset is set. Without canReset the zone stays complete.
  if (!Complete && d >= radius) {
    Debug::Log("UnReciver " + gameObject()->name + " lost target " + t->name);
    if (!dontDisableTapAndMove)
      if (TapAndMove* drag = t->GetComponent<TapAndMove>()) drag->SetEnabled(false);
    SetComplete();
  } else if (Complete && d < radius && canReset) {
    Reset();
  }
}

void UnReciver::Describe(Fields<UnReciver> f) {
  BaseTrigger::Describe(f);
  f("radius", &UnReciver::radius)("target", &UnReciver::target);
  f("dontDisableTapAndMove", &UnReciver::dontDisableTapAndMove)("canReset", &UnReciver::canReset);
}
