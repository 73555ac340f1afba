/*
 * Moves objects along simple paths by four routes: per-frame updates, a coroutine, physics steps
 * and one-off velocity changes. Apart from AccelerationToRigidbody2d, which polls the tilt, the
 * classes can add a handler to another trigger's onComplete in Start and take it off in OnDestroy.
 * Progress lives in the component's own fields and is advanced by the frame time, so a motion
 * resumes from whatever those fields hold.
 */
#include "components/motion/Trajectories.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/BaseLevel.h"
#include "game/GameController.h"

namespace {
// Does nothing when there is no GameController instance, so DropOut also runs in a scene without
// one.
void SetTopPanel(bool active) {
  if (GameController* controller = GameController::instance.get()) controller->SetTopPanelActive(active);
}
}  // namespace

// AcceleratedTransition

void AcceleratedTransition::Start() {
  if (Transform* moved = transformToMove.get()) _startPosition = moved->position();
  // The running speed is a copy, so the authored startVelocity is not changed by the motion.
  _currentVelocity = startVelocity;
  _iterator = 0;
  if (BaseTrigger* watched = waitForTrigger.get()) {
    // Off until the watched trigger completes; the handler is the overload without arguments,
    // which switches the component on again.
    BaseTrigger::SetEnabled(false);
    watched->onComplete.Add(this, &AcceleratedTransition::SetEnabled);
  }
}

void AcceleratedTransition::SetEnabled() { BaseTrigger::SetEnabled(true); }

void AcceleratedTransition::Update() {
  Transform* moved = transformToMove.get();
  Transform* end = finalPosition.get();
  if (!moved || !end) return;
  // Tested before moving, so an overshoot is never shown: a fraction that steps from 0.9 to 1.1
  // lands exactly on the end in the next frame.
  if (_iterator >= 1) {
    moved->SetPosition(end->position());
    BaseTrigger::SetEnabled(false);
    return;
  }
  // The position is set before the fraction advances, so the first frame shows the start. With
  // startVelocity 0.5, acceleration 1 and frames of 0.1 s, the fraction runs 0, 0.05, 0.11.
  moved->SetPosition(Vector3::LerpUnclamped(_startPosition, end->position(), _iterator));
  _iterator += _currentVelocity * Time::deltaTime;
  _currentVelocity += acceleration * Time::deltaTime;
}

// Takes off the handler added in Start, so that the watched trigger does not call into a destroyed
// object.
void AcceleratedTransition::OnDestroy() {
  if (BaseTrigger* watched = waitForTrigger.get()) watched->onComplete.Remove(this, &AcceleratedTransition::SetEnabled);
}

void AcceleratedTransition::Describe(Fields<AcceleratedTransition> f) {
  BaseTrigger::Describe(f);
  f("waitForTrigger", &AcceleratedTransition::waitForTrigger);
  f("transformToMove", &AcceleratedTransition::transformToMove);
  f("finalPosition", &AcceleratedTransition::finalPosition);
  f("startVelocity", &AcceleratedTransition::startVelocity);
  f("acceleration", &AcceleratedTransition::acceleration);
  f("_currentVelocity", &AcceleratedTransition::_currentVelocity);
  f("_iterator", &AcceleratedTransition::_iterator);
  f("_startPosition", &AcceleratedTransition::_startPosition);
  f.method("SetEnabled", &AcceleratedTransition::SetEnabled);
}

// DropOut

void DropOut::OnEnable() {
  if (!target) StartRoutine(UpdatePosition());
}

void DropOut::Start() {
  if (BaseTrigger* watched = target.get()) watched->onComplete.Add(this, &DropOut::ActivateTarget);
}

void DropOut::ActivateTarget() { StartRoutine(UpdatePosition()); }

Routine DropOut::UpdatePosition() {
  if (disableTopPanelOnComplete) SetTopPanel(false);
  while (timer > 0) {
    const float dt = Time::deltaTime;
    timer -= dt;
    // Velocity changes first and the move uses the new value: with gravity 10, an upward speed of
    // 5 and a frame of 0.1 s, the speed drops to 4 and the object rises 0.4.
    startDirection += Vector3{0, -1, 0} * (gravity * dt);
    transform()->SetPosition(transform()->position() + startDirection * dt);
    co_await NextFrame{};
  }
  // Completion is signalled before the change of parent and before the one-second wait, so neither
  // delays it.
  SetComplete();
  if (setNewParent) transform()->SetParent(newParent.get(), true);
  co_await Seconds{1};
  if (disableTopPanelOnComplete) SetTopPanel(true);
}

// Skips itself, since a DropOut is a BaseTrigger too. When the object has no other trigger, target
// keeps its old value.
void DropOut::FillWaitForTriggers() {
  for (BaseTrigger* trigger : gameObject()->GetComponents<BaseTrigger>()) {
    if (trigger == this) continue;
    target = trigger;
    return;
  }
}

void DropOut::OnDestroy() {
  if (BaseTrigger* watched = target.get()) watched->onComplete.Remove(this, &DropOut::ActivateTarget);
}

void DropOut::Describe(Fields<DropOut> f) {
  BaseTrigger::Describe(f);
  f("target", &DropOut::target);
  f("startDirection", &DropOut::startDirection);
  f("gravity", &DropOut::gravity);
  f("timer", &DropOut::timer);
  f("setNewParent", &DropOut::setNewParent);
  f("newParent", &DropOut::newParent);
  f.method("ActivateTarget", &DropOut::ActivateTarget);
}

// JumpingBall

void JumpingBall::Start() {
  _transform = transform();
  _startPosition = transform()->localPosition();
  // The launch speed that just reaches height 1 under deceleration G, from v * v = 2 * G * height.
  // With G = 2 the speed is 2 and the top comes after one second.
  _speed = std::sqrt(2 * G);
  if (BaseTrigger* watched = completeTrigger.get()) watched->onComplete.Add(this, &JumpingBall::OnCompleteTrigger);
}

void JumpingBall::Update() {
  const float dt = Time::deltaTime;
  _iterator += _speed * dt;
  // Without a maxPoint both ends are the start, so the ball stands still while the bounce value
  // and the completion go on cycling.
  const Vector3 top = maxPoint ? maxPoint->localPosition() : _startPosition;
  transform()->SetLocalPosition(Vector3::Lerp(_startPosition, top, _iterator));
  _speed -= G * dt;
  // Each landing restarts from exactly 0 at full launch speed, so frame-step errors do not carry
  // over into the next bounce. With G at 0 the launch speed is 0 and the ball never leaves the
  // bottom.
  if (_iterator < 0.0001f) {
    _iterator = 0;
    _speed = std::sqrt(2 * G);
  }
  if (_levelCompleted) return;
  // Checking Complete as well makes each crossing of the threshold act once: going from 0.94 to
  // 0.97 completes, staying above does nothing, and falling to 0.93 resets.
  if (_iterator > 0.95f && !Complete)
    SetComplete();
  else if (_iterator <= 0.95f && Complete)
    Reset();
}

void JumpingBall::OnCompleteTrigger() {
  // Set before the reset, so that Update cannot complete the trigger again near the next peak.
  _levelCompleted = true;
  Reset();
}

void JumpingBall::OnDestroy() {
  if (BaseTrigger* watched = completeTrigger.get()) watched->onComplete.Remove(this, &JumpingBall::OnCompleteTrigger);
}

void JumpingBall::Describe(Fields<JumpingBall> f) {
  BaseTrigger::Describe(f);
  f("maxPoint", &JumpingBall::maxPoint);
  f("G", &JumpingBall::G);
  f("completeTrigger", &JumpingBall::completeTrigger);
  f("_transform", &JumpingBall::_transform);
  f("_speed", &JumpingBall::_speed);
  f("_startPosition", &JumpingBall::_startPosition);
  f("_iterator", &JumpingBall::_iterator);
  f("_levelCompleted", &JumpingBall::_levelCompleted);
  f.method("OnCompleteTrigger", &JumpingBall::OnCompleteTrigger);
}

// AccelerationToRigidbody2d

void AccelerationToRigidbody2d::Start() {
  // The level is looked up once. If none is found, FixedUpdate skips the level test and the tilt
  // keeps steering.
  if (GameController* controller = GameController::instance.get()) _baseLevel = controller->currentLevel;
  if (!targetRigidbody2D) targetRigidbody2D = GetComponent<Rigidbody2D>();
}

void AccelerationToRigidbody2d::FixedUpdate() {
  Rigidbody2D* body = targetRigidbody2D.get();
  if (!body) return;
  const BaseLevel* level = _baseLevel.get();
  if (Complete || (level && level->complete)) {
    // Written in every step, so a push from elsewhere is cancelled at the next one.
    body->SetVelocity({0, 0});
    return;
  }
  const Vector3 tilt = Input::acceleration();
  // Replaces the velocity and does not add to it, so the body has no momentum of its own: a tilt
  // of 0.5 with force 10 gives 5 units a second. The tilt's z is ignored.
  body->SetVelocity({tilt.x * force, tilt.y * force});
}

void AccelerationToRigidbody2d::Describe(Fields<AccelerationToRigidbody2d> f) {
  BaseTrigger::Describe(f);
  f("targetRigidbody2D", &AccelerationToRigidbody2d::targetRigidbody2D);
  f("force", &AccelerationToRigidbody2d::force);
  f("_baseLevel", &AccelerationToRigidbody2d::_baseLevel);
}

// AddForceTrigger

void AddForceTrigger::Start() {
  if (BaseTrigger* watched = target.get()) watched->onComplete.Add(this, &AddForceTrigger::OnTargetActivate);
}

void AddForceTrigger::OnTargetActivate() {
  if (Complete) return;
  // A missing body does not stop the completion that follows.
  if (auto* body = GetComponent<Rigidbody2D>()) body->SetVelocity({velocity.x, velocity.y});
  SetComplete();
  if (resetAfterComplete) Reset();
}

void AddForceTrigger::OnDestroy() {
  if (BaseTrigger* watched = target.get()) watched->onComplete.Remove(this, &AddForceTrigger::OnTargetActivate);
}

void AddForceTrigger::Describe(Fields<AddForceTrigger> f) {
  BaseTrigger::Describe(f);
  f("target", &AddForceTrigger::target);
  f("resetAfterComplete", &AddForceTrigger::resetAfterComplete);
  f("velocity", &AddForceTrigger::velocity);
  f.method("OnTargetActivate", &AddForceTrigger::OnTargetActivate);
}

// MoveRigidbodyBySwipe

void MoveRigidbodyBySwipe::Start() {
  _rigidbody2D = GetComponent<Rigidbody2D>();
  if (SwipeTrigger* swipe = swipeTrigger.get()) swipe->onComplete.Add(this, &MoveRigidbodyBySwipe::OnActivate);
}

void MoveRigidbodyBySwipe::OnActivate() {
  Rigidbody2D* body = _rigidbody2D.get();
  SwipeTrigger* swipe = swipeTrigger.get();
  if (!body || !swipe) return;
  // With speed 10, a body moving at 6 ignores the swipe, while one at exactly 5 accepts it.
  if (body->velocity().magnitude() > speed * 0.5f) return;
  using Dir = SwipeDirections;
  Vector2 direction;
  switch (swipe->realSwipeDirection) {
    case Dir::Left: direction = {-1, 0}; break;
    case Dir::Right: direction = {1, 0}; break;
    case Dir::Up: direction = {0, 1}; break;
    case Dir::Down: direction = {0, -1}; break;
    // A direction other than these four leaves the velocity as it is.
    default: return;
  }
  body->SetVelocity(direction * speed);
}

void MoveRigidbodyBySwipe::OnDestroy() {
  if (SwipeTrigger* swipe = swipeTrigger.get()) swipe->onComplete.Remove(this, &MoveRigidbodyBySwipe::OnActivate);
}

void MoveRigidbodyBySwipe::Describe(Fields<MoveRigidbodyBySwipe> f) {
  f("swipeTrigger", &MoveRigidbodyBySwipe::swipeTrigger);
  f("speed", &MoveRigidbodyBySwipe::speed);
  f("_rigidbody2D", &MoveRigidbodyBySwipe::_rigidbody2D);
  f.method("OnActivate", &MoveRigidbodyBySwipe::OnActivate);
}
