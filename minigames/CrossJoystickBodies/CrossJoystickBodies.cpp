/*
 * Connects two kinds of figure to the cross joystick and turns its callbacks into rigid body
 * velocities. Listen attaches the same four handlers for both. PlayerController sets the velocity
 * inside the handlers and uses Update for gravity and for ending a climb, while MazeGameController
 * only raises flags in them and builds the whole velocity in Update.
 */
#include "minigames/CrossJoystickBodies/CrossJoystickBodies.h"

#include <cmath>

#include "components/controls/JoystickWaiters.h"
#include "components/logic/LevelCalls.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Canvas.h"

namespace {
// Adds the four direction handlers of `figure` to the waiter, each through a weak reference.
template <class Figure>
void Listen(CrossJoystickWaiter* waiter, Figure* figure) {
  if (!waiter) return;
  const Ref<Figure> self(figure);
  // Binds a handler to the reference and returns a callable without arguments. The figure is
  // looked up at each call, not when the handler is added.
  auto relay = [self](void (Figure::*handler)()) {
    return [self, handler] {
      if (Figure* f = self.get()) (f->*handler)();
    };
  };
  waiter->onLeft.AddListener(relay(&Figure::OnLeft));
  waiter->onRight.AddListener(relay(&Figure::OnRight));
  waiter->onUp.AddListener(relay(&Figure::OnUp));
  waiter->onDown.AddListener(relay(&Figure::OnDown));
}

// A climb input counts this long; then the figure stops on both axes.
constexpr float kClimbHold = 0.1f;
}  // namespace

// ---- PlayerController ----

void PlayerController::Start() {
  // Must be read before the first Update, which may set the body's gravity scale to 0 at the
  // ladder.
  if (const Rigidbody2D* body = rigidbody2D.get()) _defaultGravityScale = body->gravityScale;
  Listen(joystick.get(), this);
}

void PlayerController::OnLeft() {
  // The vertical velocity is kept, so walking does not interrupt a fall or a climb.
  if (Rigidbody2D* body = rigidbody2D.get()) body->SetVelocity({-speed, body->velocity().y});
}

void PlayerController::OnRight() {
  if (Rigidbody2D* body = rigidbody2D.get()) body->SetVelocity({speed, body->velocity().y});
}

void PlayerController::OnUp() { Climb(speed); }
void PlayerController::OnDown() { Climb(-speed); }

void PlayerController::Climb(float ySpeed) {
  Rigidbody2D* body = rigidbody2D.get();
  // `_closeToLadder` is the value from the latest Update, so a climb input before the first Update
  // has no effect.
  if (!body || !_closeToLadder) return;
  _movingUp = true;
  // Each further input renews the time, which keeps the climb going while the direction is held.
  _movingUpTime = Time::time;
  body->SetVelocity({body->velocity().x, ySpeed});
}

bool PlayerController::IsCloseToLadder() const {
  const Transform* rung = ladder.get();
  const Rigidbody2D* body = rigidbody2D.get();
  if (!rung || !body) return false;
  // Dividing by the canvas scale turns world units into canvas units: at a scale of 0.01, a gap of
  // 0.005 is 0.5 canvas units, within the default limit of 1.
  return std::fabs(rung->position().x - body->position().x) / CanvasUnitScale(gameObject()) <= ladderMaxDistance;
}

void PlayerController::Update() {
  Rigidbody2D* body = rigidbody2D.get();
  if (!body) return;
  _closeToLadder = IsCloseToLadder();
  body->gravityScale = _closeToLadder ? 0.0f : _defaultGravityScale;
  // With the last input at 5.00 s, the climb still runs at 5.05 s and ends at 5.12 s. The ladder
  // is not asked for here, so a climb that has left its range ends too.
  if (_movingUp && Time::time - _movingUpTime > kClimbHold) {
    _movingUp = false;
    body->SetVelocity({0, 0});
  }
}

void PlayerController::Describe(Fields<PlayerController> f) {
  f("rigidbody2D", &PlayerController::rigidbody2D);
  f("joystick", &PlayerController::joystick);
  f("ladder", &PlayerController::ladder);
  f("speed", &PlayerController::speed);
  f("ladderMaxDistance", &PlayerController::ladderMaxDistance);
  f("_defaultGravityScale", &PlayerController::_defaultGravityScale);
  f("_closeToLadder", &PlayerController::_closeToLadder);
  f("_movingUp", &PlayerController::_movingUp);
  f("_movingUpTime", &PlayerController::_movingUpTime);
  f.method("OnLeft", &PlayerController::OnLeft);
  f.method("OnRight", &PlayerController::OnRight);
  f.method("OnUp", &PlayerController::OnUp);
  f.method("OnDown", &PlayerController::OnDown);
}

// ---- MazeGameController ----

void MazeGameController::Start() {
  _baseLevel = logic::CurrentLevel();
  Listen(crossJoystickWaiter.get(), this);
}

void MazeGameController::Update() {
  Rigidbody2D* body = player.get();
  if (!body) return;
  // The velocity is zeroed in each frame after completion, and the return leaves later joystick
  // flags unused.
  if (const BaseLevel* level = _baseLevel.get(); level && level->complete) {
    body->SetVelocity({0, 0});
    return;
  }
  Vector2 velocity;
  if (_isLeft || _isRight) {
    velocity.x = _isLeft ? -speed : speed;
    // The flags are used up here. A held direction raises its flag again through the waiter; a
    // released one does not, so the figure stops on that axis.
    _isLeft = _isRight = false;
  }
  if (_isUp || _isDown) {
    velocity.y = _isUp ? speed : -speed;
    _isUp = _isDown = false;
  }
  // Each axis gets the full speed, so a diagonal at the default 10 moves at about 14.1.
  body->SetVelocity(velocity);
}

void MazeGameController::Describe(Fields<MazeGameController> f) {
  BaseTrigger::Describe(f);
  f("speed", &MazeGameController::speed);
  f("player", &MazeGameController::player);
  f("crossJoystickWaiter", &MazeGameController::crossJoystickWaiter);
  f("_isLeft", &MazeGameController::_isLeft);
  f("_isRight", &MazeGameController::_isRight);
  f("_isUp", &MazeGameController::_isUp);
  f("_isDown", &MazeGameController::_isDown);
  f.method("OnLeft", &MazeGameController::OnLeft);
  f.method("OnRight", &MazeGameController::OnRight);
  f.method("OnUp", &MazeGameController::OnUp);
  f.method("OnDown", &MazeGameController::OnDown);
}
