/*
 * Swings a rectangle by stepping a value and its speed in each Update and turning the value into
 * an angle. Both behaviours disable themselves in Start and subscribe to a trigger, whose handler
 * enables them and points the speed outward. The pull toward 0 has constant strength and changes
 * sign with the side. GravityRotation keeps going once pushed, while TriggerGravityRotation counts
 * crossings of 0 and disables itself after the second.
 */
#include "components/motion/GravitySwing.h"

#include <cmath>

#include "engine/core/Core.h"
#include "engine/render/RectTransform.h"

namespace {
// Gives the speed the sign of the value and keeps its size. A value of exactly 0 counts as
// positive, so a speed of -2 at rest becomes 2.
void PointAwayFromRest(float iterator, float& speed) {
  if ((iterator >= 0 && speed < 0) || (iterator < 0 && speed > 0)) speed = -speed;
}

// Writes the angle to the chosen axes only; the others are read first and written back unchanged.
void SetAngles(Transform* element, float angle, bool onX, bool onY, bool onZ) {
  if (!element) return;
  Vector3 e = element->localEulerAngles();
  if (onX) e.x = angle;
  if (onY) e.y = angle;
  if (onZ) e.z = angle;
  element->SetLocalEulerAngles(e);
}
}  // namespace

// GravityRotation

void GravityRotation::Start() {
  SetEnabled(false);
  if (BaseTrigger* watched = waitForTrigger.get()) watched->onComplete.Add(this, &GravityRotation::Restart);
  _rectTransofrm = trasnformToRotate ? trasnformToRotate : Ref<RectTransform>(GetComponent<RectTransform>());
  // With a positive maxSpeed this starts negative, and the first push, made at value 0, turns it
  // positive.
  _currentSpeed = -maxSpeed;
}

void GravityRotation::Restart() {
  SetEnabled(true);
  PointAwayFromRest(_iterator, _currentSpeed);
  Transform* pusher = transformForDirection.get();
  // From rest the speed has just been made positive, so an object to the right reverses it and the
  // swing goes to the negative side. Once the value is 0.01 or more, the direction is left
  // outward.
  if (pusher && _iterator < 0.01f && pusher->position().x > transform()->position().x) _currentSpeed = -_currentSpeed;
}

void GravityRotation::Update() {
  // Without a speed the swing has no height to measure the angle against (0 / 0).
  if (maxSpeed == 0) return;
  const float dt = Time::deltaTime;
  _iterator += _currentSpeed * dt;
  // The share of the peak reached so far. With maxSpeed 2 and acceleration 4 the peak is 4 / 8 =
  // 0.5, so a value of 0.25 gives r = 0.5 and half of maxAngle. The clamps below hold the angle at
  // maxAngle when frame steps carry the value past its peak.
  const float r = acceleration * 2 * _iterator / maxSpeed / maxSpeed;
  float angle;
  if (_iterator >= 0) {
    _currentSpeed -= acceleration * dt;
    angle = maxAngle * Mathf::Clamp01(r);
  } else {
    _currentSpeed += acceleration * dt;
    angle = -maxAngle * Mathf::Clamp01(-r);
  }
  // Folds the negative half onto the positive side; the value itself still swings through both.
  if (absoluteAngle) angle = std::fabs(angle);
  SetAngles(_rectTransofrm.get(), angle, rotateOnX, rotateOnY, rotateOnZ);
}

void GravityRotation::OnDestroy() {
  if (BaseTrigger* watched = waitForTrigger.get()) watched->onComplete.Remove(this, &GravityRotation::Restart);
}

void GravityRotation::Describe(Fields<GravityRotation> f) {
  f("waitForTrigger", &GravityRotation::waitForTrigger);
  f("trasnformToRotate", &GravityRotation::trasnformToRotate);
  f("maxAngle", &GravityRotation::maxAngle);
  f("maxSpeed", &GravityRotation::maxSpeed);
  f("acceleration", &GravityRotation::acceleration);
  f("transformForDirection", &GravityRotation::transformForDirection);
  f("rotateOnX", &GravityRotation::rotateOnX);
  f("rotateOnY", &GravityRotation::rotateOnY);
  f("rotateOnZ", &GravityRotation::rotateOnZ);
  f("absoluteAngle", &GravityRotation::absoluteAngle);
  f("_iterator", &GravityRotation::_iterator);
  f("_currentSpeed", &GravityRotation::_currentSpeed);
  f("_rectTransofrm", &GravityRotation::_rectTransofrm);
  f.method("Restart", &GravityRotation::Restart);
}

// TriggerGravityRotation

void TriggerGravityRotation::Start() {
  SetEnabled(false);
  if (BaseTrigger* watched = waitForTrigger.get()) watched->onComplete.Add(this, &TriggerGravityRotation::OnTrigger);
  _rectTransform = transformToRotate ? transformToRotate : Ref<RectTransform>(GetComponent<RectTransform>());
  _currentSpeed = -std::fabs(maxSpeed);
}

void TriggerGravityRotation::OnTrigger() {
  SetEnabled(true);
  PointAwayFromRest(_iterator, _currentSpeed);
  // Marks the next crossing of 0 as the middle of the swing, not its end.
  _firstLap = true;
}

void TriggerGravityRotation::Update() {
  const float dt = Time::deltaTime;
  const float limit = std::fabs(maxAngle);
  _iterator += _currentSpeed * dt;
  float angle;
  if (_iterator >= 0) {
    _currentSpeed -= acceleration * dt;
    // The value is used directly as the share of the limit: 0.5 with a limit of 30 gives 15
    // degrees, and anything above 1 holds at 30.
    angle = limit * Mathf::Clamp01(_iterator);
  } else {
    _currentSpeed += acceleration * dt;
    angle = -limit * Mathf::Clamp01(-_iterator);
  }
  // The product is negative only when the value changed sign since the last frame, which means it
  // has just passed through rest.
  if (_iterator * _prevIterator < 0) {
    if (_firstLap) {
      _firstLap = false;
    } else {
      // The second crossing ends the swing. The value goes back to exactly 0 so that the next push
      // starts from rest, and the zero angle is still written below, in this last Update.
      _iterator = 0;
      _currentSpeed = -maxSpeed;
      SetEnabled(false);
      angle = 0;
    }
    // Restores full speed in the current direction, so errors from the frame steps of the first
    // lap do not change the height of the second.
    _currentSpeed = std::copysign(std::fabs(maxSpeed), _currentSpeed);
  }
  // After the end this stores 0, so the first frame of the next push gives a product of 0 and is
  // not taken for a crossing.
  _prevIterator = _iterator;
  SetAngles(_rectTransform.get(), angle, rotateOnX, rotateOnY, rotateOnZ);
}

void TriggerGravityRotation::OnDestroy() {
  if (BaseTrigger* watched = waitForTrigger.get()) watched->onComplete.Remove(this, &TriggerGravityRotation::OnTrigger);
}

void TriggerGravityRotation::Describe(Fields<TriggerGravityRotation> f) {
  f("waitForTrigger", &TriggerGravityRotation::waitForTrigger);
  f("transformToRotate", &TriggerGravityRotation::transformToRotate);
  f("maxAngle", &TriggerGravityRotation::maxAngle);
  f("maxSpeed", &TriggerGravityRotation::maxSpeed);
  f("acceleration", &TriggerGravityRotation::acceleration);
  f("rotateOnX", &TriggerGravityRotation::rotateOnX);
  f("rotateOnY", &TriggerGravityRotation::rotateOnY);
  f("rotateOnZ", &TriggerGravityRotation::rotateOnZ);
  f("_iterator", &TriggerGravityRotation::_iterator);
  f("_prevIterator", &TriggerGravityRotation::_prevIterator);
  f("_currentSpeed", &TriggerGravityRotation::_currentSpeed);
  f("_rectTransform", &TriggerGravityRotation::_rectTransform);
  f("_firstLap", &TriggerGravityRotation::_firstLap);
  f.method("OnTrigger", &TriggerGravityRotation::OnTrigger);
}
