/*
 * Drives a pitch from timer to impact. The game controller counts down and calls Fire on the
 * machine, which clones the template and hands the clone a reference back to itself. Each ball
 * then runs its own flight and, if it was not hit, calls HitToPlayer when its time is up. A ball's
 * targetScale doubles as its state: above 0 it is still coming at the player, at 0 it has been
 * hit.
 */
#include "minigames/Baseball/BaseballGame.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/GameObjectExtension.h"
#include "foundation/URandom.h"
#include "game/BaseLevel.h"

// ---- PitchMachineController ----

void PitchMachineController::Fire() {
  FlyBallController* original = flyBallControllerPrefab.get();
  if (!original) return;
  FlyBallController* ball = Instantiate(original, nullptr);
  ball->transform()->SetPosition(original->transform()->position());
  ball->transform()->SetRotation(original->transform()->rotation());
  // Set before activation, so the ball has its machine by the time its own updates run.
  ball->pitchMachineController = this;
  ball->gameObject()->SetActive(true);
  _current = ball;
  // Drops references to balls that are gone, so the list doesn't grow with every pitch.
  std::erase_if(_flying, [](const Ref<FlyBallController>& b) { return !b; });
  _flying.emplace_back(ball);
  // Pitches beyond the end of the display are still fired; they just hide nothing.
  if (_currentIndex >= 0 && _currentIndex < static_cast<int>(balls.size()))
    if (GameObject* shown = balls[_currentIndex].get()) shown->SetActive(false);
  ++_currentIndex;
}

void PitchMachineController::HitToPlayer() { SetComplete(); }

void PitchMachineController::LateUpdate() {
  // Once a ball has reached the player the crack picture stays in place and no longer follows.
  if (Complete) return;
  FlyBallController* ball = _current.get();
  Transform* glass = crashGlass.get();
  if (ball && !ball->IsDestroyPending() && glass) glass->SetPosition(ball->transform()->position());
}

void PitchMachineController::OnDestroy() {
  for (const Ref<FlyBallController>& b : _flying)
    if (FlyBallController* ball = b.get()) Object::Destroy(ball->gameObject());
  _flying.clear();
}

void PitchMachineController::Describe(Fields<PitchMachineController> f) {
  BaseTrigger::Describe(f);
  f("flyBallControllerPrefab", &PitchMachineController::flyBallControllerPrefab);
  f("crashGlass", &PitchMachineController::crashGlass)("balls", &PitchMachineController::balls);
  f("_current", &PitchMachineController::_current)("_currentIndex", &PitchMachineController::_currentIndex);
  f.method("Fire", &PitchMachineController::Fire);
  f.method("HitToPlayer", &PitchMachineController::HitToPlayer);
}

// ---- BaseBallGameController ----

BaseBallGameController::BaseBallGameController() { touchId = -1; }

void BaseBallGameController::Start() { _time = maxTime; }

void BaseBallGameController::Update() {
  if (BaseLevel* level = GetBaseLevel(); level && (level->complete || level->restarting)) return;
  _time -= Time::deltaTime;
  if (_time > 0) return;
  if (lifeCount <= 0) {
    SetComplete();
    return;
  }
  --lifeCount;
  // The pause is set afresh, not added to the remainder, so any overshoot of the last frame is
  // dropped. With lifeCount at 5, the fifth pitch leaves 0 and the next expiry completes.
  _time = URandom::gameplay().Range(minTime, maxTime);
  if (PitchMachineController* machine = pitchMachineController.get()) machine->Fire();
}

void BaseBallGameController::Describe(Fields<BaseBallGameController> f) {
  BaseTrigger::Describe(f);
  f("pitchMachineController", &BaseBallGameController::pitchMachineController);
  f("minTime", &BaseBallGameController::minTime)("maxTime", &BaseBallGameController::maxTime);
  f("lifeCount", &BaseBallGameController::lifeCount)("_time", &BaseBallGameController::_time);
}

// ---- FlyBallController ----

void FlyBallController::Start() {
  _rigidbody = GetComponent<Rigidbody2D>();
  MyRandom& random = URandom::gameplay();
  const float x = random.Range(minVelocityX, maxVelocityX);
  const float y = random.Range(minVelocityY, maxVelocityY);
  if (Rigidbody2D* body = _rigidbody.get()) body->SetVelocity({x, y});
  // The full time is kept because timerToDestroy itself counts down, and the growth needs both.
  _timerToDestroy = timerToDestroy;
  // Only x is read and later written to all three axes, so the template is expected to be scaled
  // evenly.
  _startScale = transform()->localScale().x;
  if (BaseTrigger* swing = hitToPlayerBite.get()) {
    swing->onComplete.Add(this, &FlyBallController::HitToPlayerBite);
    _subscribed = true;
  }
}

void FlyBallController::Update() {
  const float dt = Time::deltaTime;
  if (timerToChangeLayer > 0) {
    timerToChangeLayer -= dt;
    // Nested under the running timer, so the layer changes once; a timer that starts at 0 never
    // changes it.
    if (timerToChangeLayer <= 0) GameObjectExtension::SetLayer(gameObject(), 0, true);
  }
  if (timerToDestroy > 0) {
    timerToDestroy -= dt;
    float size;
    if (targetScale > 0) {
      _hitTime += dt;
      // Progress is the share of the flight used up: with 2 s in all and 0.5 s left, 1 - 0.5 / 2 =
      // 0.75 of the way to targetScale. A full time of 0 counts as finished, which avoids the
      // division.
      size = Mathf::Lerp(_startScale, targetScale, _timerToDestroy > 0 ? 1 - timerToDestroy / _timerToDestroy : 1);
    } else {
      size = Mathf::Lerp(_startScale, 0, _hitTime > 0 ? 1 - timerToDestroy / _hitTime : 1);
    }
    transform()->SetLocalScale({size, size, size});
  }
  // Kept outside the block above, so a ball whose time is 0 from the start also ends. The pending
  // check stops a ball already being destroyed from reporting again.
  if (timerToDestroy <= 0 && !IsDestroyPending()) {
    // Only a ball that was not hit counts against the player; one that was hit just disappears.
    if (targetScale > 0)
      if (PitchMachineController* machine = pitchMachineController.get()) machine->HitToPlayer();
    Object::Destroy(gameObject());
  }
}

void FlyBallController::HitToPlayerBite() {
  targetScale = 0;
  // Shrinking starts from the size at the moment of the hit, so the ball doesn't jump in scale.
  _startScale = transform()->localScale().x;
  // Turns time flown into time left: hit 0.5 s into a 2 s flight, this becomes 1.5, about what
  // timerToDestroy still holds. The shrink in Update thus starts near 0 and reaches 1 as the timer
  // runs out.
  _hitTime = _timerToDestroy - _hitTime;
  const float side = URandom::gameplay().Range(-5.0f, 5.0f);
  // Added to the current velocity, so the ball keeps its earlier motion and gains up to 5 units a
  // second sideways.
  if (Rigidbody2D* body = _rigidbody.get()) body->SetVelocity(body->velocity() + Vector2{side, maxVelocityY});
}

void FlyBallController::OnDestroy() {
  // A ball destroyed before Start, or one without a swing trigger, never subscribed and has
  // nothing to remove.
  if (!_subscribed) return;
  if (BaseTrigger* swing = hitToPlayerBite.get()) swing->onComplete.Remove(this, &FlyBallController::HitToPlayerBite);
}

void FlyBallController::Describe(Fields<FlyBallController> f) {
  f("minVelocityX", &FlyBallController::minVelocityX)("maxVelocityX", &FlyBallController::maxVelocityX);
  f("minVelocityY", &FlyBallController::minVelocityY)("maxVelocityY", &FlyBallController::maxVelocityY);
  f("timerToChangeLayer", &FlyBallController::timerToChangeLayer);
  f("timerToDestroy", &FlyBallController::timerToDestroy);
  f("pitchMachineController", &FlyBallController::pitchMachineController);
  f("targetScale", &FlyBallController::targetScale)("hitToPlayerBite", &FlyBallController::hitToPlayerBite);
  f("_timerToDestroy", &FlyBallController::_timerToDestroy)("_startScale", &FlyBallController::_startScale);
  f("_hitTime", &FlyBallController::_hitTime);
  f.method("HitToPlayerBite", &FlyBallController::HitToPlayerBite);
}
