/*
 * Turns joystick events into rigid-body motion and tests each frame whether a figure stands on
 * ground or has fallen off. The handlers read `_onGround`, which the subclasses' Update methods
 * write, so a jump acts on the latest ground test. A win is tested before a fall, so falling after
 * the win restarts nothing. The platform works apart from this: drag events make its collider a
 * trigger, and Update makes it solid again.
 */
#include "minigames/Platformers/JoystickPlatformers.h"

#include <cmath>

#include "components/controls/JoystickWaiters.h"
#include "components/effects/FrameAnimation.h"
#include "components/input/TapAndMove.h"
#include "components/logic/LevelCalls.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Canvas.h"

// The listeners hold a Ref and look the figure up at every call, so an event arriving after the
// figure is gone does nothing. They call the virtual handlers, so a subclass's override runs.
void PlatformerFigure::Start() {
  LeftRightJoystickWaiter* waiter = leftRightJoystickWaiter.get();
  if (!waiter) return;
  const Ref<PlatformerFigure> self(this);
  waiter->onLeft.AddListener([self] {
    if (PlatformerFigure* figure = self.get()) figure->OnLeft();
  });
  waiter->onRight.AddListener([self] {
    if (PlatformerFigure* figure = self.get()) figure->OnRight();
  });
  waiter->onJump.AddListener([self] {
    if (PlatformerFigure* figure = self.get()) figure->OnJump();
  });
}

void PlatformerFigure::OnLeft() {
  // Keeps the vertical velocity, so walking does not cancel a jump or a fall.
  if (Rigidbody2D* body = rigidbody2D.get()) body->SetVelocity({-speed, body->velocity().y});
}

void PlatformerFigure::OnRight() {
  if (Rigidbody2D* body = rigidbody2D.get()) body->SetVelocity({speed, body->velocity().y});
}

void PlatformerFigure::OnJump() {
  Rigidbody2D* body = rigidbody2D.get();
  // The ground ray is longer than the figure's half height, so `_onGround` can still be true just
  // after take-off; the pause stops a second impulse then. With 0.3, a jump at 2.0 s blocks the
  // next until 2.3 s.
  if (!body || !_onGround || Time::time - _lastJumpTime < jumpTimeOut) return;
  _lastJumpTime = Time::time;
  body->AddForce({0, upForce}, ForceMode2D::Impulse);
}

bool PlatformerFigure::LevelWon() {
  const BaseLevel* level = logic::CurrentLevel();
  return level && level->complete;
}

bool PlatformerFigure::FellOff() {
  const Rigidbody2D* body = rigidbody2D.get();
  if (!body || body->transform()->localPosition().y > resetY) return false;
  // Disabled first, so that no later Update asks for a second restart.
  SetEnabled(false);
  logic::LevelRestart();
  return true;
}

bool PlatformerFigure::TouchesGround(const Collider2D& collider, Vector2 size, float reach) const {
  const GameObject* own = rigidbody2D ? rigidbody2D->gameObject() : nullptr;
  // The canvas scale: the window manager sits on an object of its own here, outside the canvas,
  // so the scale of the canvas the figure is drawn on stands for it.
  const float k = CanvasUnitScale(own);
  const Vector3 at = collider.transform()->position();
  const Vector2 from = Vector2{at.x, at.y} + collider.offset * k;
  // The ray starts inside the figure's own collider, so hits on its own object are skipped. With k
  // 0.5, reach 1 and height 4 it is 0.5 × (1 + 2) = 1.5 world units long.
  for (const RaycastHit2D& hit : Physics2D::RaycastAll(from, {0, -1}, k * (reach + size.y / 2)))
    if (hit.collider->gameObject() != own) return true;
  return false;
}

void PlatformerFigure::Describe(Fields<PlatformerFigure> f) {
  f("rigidbody2D", &PlatformerFigure::rigidbody2D);
  f("leftRightJoystickWaiter", &PlatformerFigure::leftRightJoystickWaiter);
  f("upForce", &PlatformerFigure::upForce);
  f("speed", &PlatformerFigure::speed);
  f("jumpTimeOut", &PlatformerFigure::jumpTimeOut);
  f("resetY", &PlatformerFigure::resetY);
  f("_onGround", &PlatformerFigure::_onGround);
  f("_lastJumpTime", &PlatformerFigure::_lastJumpTime);
  f.method("OnLeft", &PlatformerFigure::OnLeft);
  f.method("OnRight", &PlatformerFigure::OnRight);
  f.method("OnJump", &PlatformerFigure::OnJump);
}

void DogGameController::Update() {
  if (LevelWon() || FellOff()) return;
  const Rigidbody2D* body = rigidbody2D.get();
  if (const BoxCollider2D* box = body ? body->GetComponent<BoxCollider2D>() : nullptr)
    _onGround = TouchesGround(*box, box->size, 1);
  // Sideways drift of up to 1 unit per second does not count as running.
  if (FrameAnimation* animation = frameAnimation.get())
    animation->isAnimate = _onGround && body && std::abs(body->velocity().x) > 1;
}

void DogGameController::Describe(Fields<DogGameController> f) {
  PlatformerFigure::Describe(f);
  f("frameAnimation", &DogGameController::frameAnimation);
}

void DudleGameController::OnLeft() {
  PlatformerFigure::OnLeft();
  // Replaces the whole local scale, so a size set through that scale is lost at the first step.
  if (Rigidbody2D* body = rigidbody2D.get()) body->transform()->SetLocalScale({1, 1, 1});
}

void DudleGameController::OnRight() {
  PlatformerFigure::OnRight();
  if (Rigidbody2D* body = rigidbody2D.get()) body->transform()->SetLocalScale({-1, 1, 1});
}

void DudleGameController::Update() {
  if (LevelWon()) return;
  Rigidbody2D* body = rigidbody2D.get();
  if (!body) return;
  const TapAndMove* drag = tapAndMove.get();
  if (drag && drag->Complete) {
    // While the figure is held, physics must not pull it away. The return also skips the fall
    // test, so dragging it below `resetY` restarts nothing.
    body->simulated = false;
    return;
  }
  body->simulated = true;
  if (FellOff()) return;
  if (const CapsuleCollider2D* capsule = body->GetComponent<CapsuleCollider2D>())
    _onGround = TouchesGround(*capsule, capsule->size, 2);
}

void DudleGameController::Describe(Fields<DudleGameController> f) {
  PlatformerFigure::Describe(f);
  f("tapAndMove", &DudleGameController::tapAndMove);
}

void DudlePlatform::Start() {
  _tapAndMove = GetComponent<TapAndMove>();
  _collider = GetComponent<Collider2D>();
  _playerCollider = player ? player->GetComponent<Collider2D>() : nullptr;
  if (TapAndMove* drag = _tapAndMove.get()) {
    drag->onComplete.Add(this, &DudlePlatform::OnDragStart);
    drag->onReset.Add(this, &DudlePlatform::OnDragEnd);
  }
}

void DudlePlatform::OnDestroy() {
  if (TapAndMove* drag = _tapAndMove.get()) {
    drag->onComplete.Remove(this, &DudlePlatform::OnDragStart);
    drag->onReset.Remove(this, &DudlePlatform::OnDragEnd);
  }
}

void DudlePlatform::OnDragStart() {
  // A trigger blocks nothing but still registers contacts, which Update needs for its touch test.
  if (Collider2D* collider = _collider.get()) collider->isTrigger = true;
}

void DudlePlatform::OnDragEnd() { _checkForPlayer = true; }

void DudlePlatform::Update() {
  if (!_checkForPlayer) return;
  Collider2D* collider = _collider.get();
  // Tried again every frame while the two touch: turning solid around the figure would make
  // physics push it out.
  if (collider && collider->IsTouching(_playerCollider.get())) return;
  _checkForPlayer = false;
  if (collider) collider->isTrigger = false;
}

void DudlePlatform::Describe(Fields<DudlePlatform> f) {
  f("player", &DudlePlatform::player);
  f("_tapAndMove", &DudlePlatform::_tapAndMove);
  f("_collider", &DudlePlatform::_collider);
  f("_playerCollider", &DudlePlatform::_playerCollider);
  f("_checkForPlayer", &DudlePlatform::_checkForPlayer);
  f.method("OnDragStart", &DudlePlatform::OnDragStart);
  f.method("OnDragEnd", &DudlePlatform::OnDragEnd);
}
