/*
 * Drives the runner from the physics step: FixedUpdate applies gravity, waits out `timeOut`, tests
 * the floor, starts a jump and shifts the strip. The handlers subscribed in Start change flags,
 * gravity and the figure's scale, and the next step acts on them. `_isDead` skips the whole step,
 * while `_stop` still lets gravity act. OnDestroy takes back the same subscriptions.
 */
#include "minigames/Runner/BoyRunnerGameController.h"

#include "components/effects/FrameAnimation.h"
#include "components/logic/Combinators.h"
#include "components/logic/LevelCalls.h"
#include "components/sensors/SensorTriggers.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RectTransform.h"

void BoyRunnerGameController::Start() {
  if (Rigidbody2D* body = boy.get()) {
    const auto* rect = dynamic_cast<const RectTransform*>(body->transform());
    // Without a RectTransform the height is 0, and so is the length of the ground ray.
    const float height = rect ? rect->rect().height : 0;
    // Measured once, before a flip changes the sign of the scale, so the ray length is unaffected
    // by flips. A rect height of 100 at a world scale of 0.01 gives 1 world unit.
    _boyVerticalSize = height * body->transform()->lossyScale().y;
  }
  if (GyroTrigger* gyro = gyroTrigger.get()) gyro->onComplete.Add(this, &BoyRunnerGameController::OnGyroComplete);
  if (MultyTriggerCounter* counter = deadTriggerCounter.get())
    counter->onComplete.Add(this, &BoyRunnerGameController::OnDead);
  // The trigger is kept so that OnDestroy unsubscribes from this one, even if another level has
  // become current by then.
  if (BaseLevel* current = logic::CurrentLevel()) finalTrigger_ = current->finalTrigger;
  if (BaseTrigger* final = finalTrigger_.get()) final->onComplete.Add(this, &BoyRunnerGameController::OnComplete);
}

void BoyRunnerGameController::OnDestroy() {
  if (GyroTrigger* gyro = gyroTrigger.get()) gyro->onComplete.Remove(this, &BoyRunnerGameController::OnGyroComplete);
  if (MultyTriggerCounter* counter = deadTriggerCounter.get())
    counter->onComplete.Remove(this, &BoyRunnerGameController::OnDead);
  if (BaseTrigger* final = finalTrigger_.get()) final->onComplete.Remove(this, &BoyRunnerGameController::OnComplete);
}

void BoyRunnerGameController::FixedUpdate() {
  Rigidbody2D* body = boy.get();
  if (_isDead || !body) return;
  // Sideways velocity is zeroed every step, so pushes cannot carry the figure off its place. This
  // stands before the `_stop` and `timeOut` checks so that the figure can still land during the
  // countdown and after the finish.
  body->SetVelocity({0, body->velocity().y - Time::fixedDeltaTime * gravity});
  if (_stop) return;
  if (timeOut > 0) {
    timeOut -= Time::deltaTime;
    return;
  }
  const bool grounded = IsGround();
  // Runs down in the air as well and may go below zero; only the test against 0 matters.
  _jumpDelay -= Time::fixedDeltaTime;
  // A held finger counts too, so the figure jumps again on landing. Just after takeoff the ray may
  // still reach the floor, and the 0.3 s delay keeps that from starting a second jump.
  if (grounded && _jumpDelay <= 0 && (Input::GetMouseButton(0) || Input::touchCount() > 0)) {
    _jumpDelay = 0.3f;
    body->SetVelocity({body->velocity().x, gravity > 0 ? jump : -jump});
  }
  // `grounded` was read before the jump, so the run animation stops only on a later step, once the
  // ray misses the floor.
  SetRunning(grounded);
  if (Transform* strip = level.get()) strip->TranslateX(-speed * Time::fixedDeltaTime);
}

bool BoyRunnerGameController::IsGround() const {
  const Rigidbody2D* body = boy.get();
  if (!body) return false;
  const Vector3 at = body->transform()->position();
  const Vector2 direction = gravity > 0 ? Vector2{0, -1} : Vector2{0, 1};
  // Every hit is checked, not just the nearest, so a collider in front of the floor does not hide
  // it. With a height of 2 the ray is 1.02 long, 0.02 past the feet of a figure whose position is
  // its centre.
  for (const RaycastHit2D& hit : Physics2D::RaycastAll({at.x, at.y}, direction, _boyVerticalSize * 0.51f))
    if (hit.collider->gameObject()->name == "Floor") return true;
  return false;
}

void BoyRunnerGameController::OnGyroComplete() {
  Rigidbody2D* body = boy.get();
  if (_isDead || !body) return;  // a dead figure stays as it fell
  Transform* t = body->transform();
  Vector3 scale = t->localScale();
  scale.y = -scale.y;
  t->SetLocalScale(scale);
  gravity = -gravity;
  // Both pulls must change sign together; otherwise the body's own gravity would still draw the
  // figure to the old side.
  body->gravityScale = -body->gravityScale;
  body->SetVelocity({body->velocity().x, jump});
}

// The scale is copied so that a figure killed on the ceiling has an upside-down dead picture as
// well.
void BoyRunnerGameController::OnDead() {
  _isDead = true;
  SetRunning(false);
  if (Transform* dead = deadBoy.get())
    if (const Rigidbody2D* body = boy.get()) dead->SetLocalScale(body->transform()->localScale());
}

void BoyRunnerGameController::OnComplete() {
  _stop = true;
  SetRunning(false);
}

void BoyRunnerGameController::SetRunning(bool running) {
  if (FrameAnimation* animation = boyFrameAnimation.get()) animation->isAnimate = running;
}

// Lists running state such as `_isDead` beside the settings. `finalTrigger_` is absent, since
// Start looks it up again.
void BoyRunnerGameController::Describe(Fields<BoyRunnerGameController> f) {
  f("boy", &BoyRunnerGameController::boy);
  f("deadBoy", &BoyRunnerGameController::deadBoy);
  f("boyFrameAnimation", &BoyRunnerGameController::boyFrameAnimation);
  f("level", &BoyRunnerGameController::level);
  f("gyroTrigger", &BoyRunnerGameController::gyroTrigger);
  f("deadTriggerCounter", &BoyRunnerGameController::deadTriggerCounter);
  f("speed", &BoyRunnerGameController::speed);
  f("jump", &BoyRunnerGameController::jump);
  f("gravity", &BoyRunnerGameController::gravity);
  f("timeOut", &BoyRunnerGameController::timeOut);
  f("_boyVerticalSize", &BoyRunnerGameController::_boyVerticalSize);
  f("_isDead", &BoyRunnerGameController::_isDead);
  f("_stop", &BoyRunnerGameController::_stop);
  f("_jumpDelay", &BoyRunnerGameController::_jumpDelay);
  f.method("OnGyroComplete", &BoyRunnerGameController::OnGyroComplete);
  f.method("OnDead", &BoyRunnerGameController::OnDead);
  f.method("OnComplete", &BoyRunnerGameController::OnComplete);
}
