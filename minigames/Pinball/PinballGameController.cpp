/*
 * Runs a pinball table from trigger events, splitting the work by clock: tap handlers set flags,
 * FixedUpdate turns the flippers from them, routines handle the plunger charge and the ball's
 * brake, and Update steers the ball once it is homing. The ball's body type doubles as the mode
 * switch: ChangeGravity makes it kinematic, which starts the homing in Update and ends the hole's
 * dodging. Subscribe connects all handlers in Start and disconnects them in OnDestroy.
 */
#include "minigames/Pinball/PinballGameController.h"

#include "components/input/Tap.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/URandom.h"
#include "game/BaseLevel.h"
#include "game/GameController.h"

namespace {
// Flipper angles in degrees: raised while held, else at rest.
constexpr float kLeftUp = -30, kLeftRest = -45, kRightUp = 30, kRightRest = 45;
// The brake on a rising ball after a dodge, units per second squared.
constexpr float kBrake = 100;
}  // namespace

void PinballGameController::Start() {
  if (GameController* game = GameController::instance.get()) _baseLevel = game->currentLevel;
  // Kept as the fixed origin for later dodges, so it has to be read before the hole first moves.
  if (BaseTrigger* hole = greenHoleTrigger.get()) _startGreenHolePosition = hole->transform()->position();
  Subscribe(true);
}

void PinballGameController::OnDestroy() { Subscribe(false); }

// One table serves both adding and removing, so a new handler entered here is also taken off again
// in OnDestroy. Missing triggers are skipped.
void PinballGameController::Subscribe(bool add) {
  auto wire = [this, add](BaseTrigger* trigger, Event<> BaseTrigger::*event, void (PinballGameController::*handler)()) {
    if (!trigger) return;
    if (add)
      (trigger->*event).Add(this, handler);
    else
      (trigger->*event).Remove(this, handler);
  };
  wire(springTap.get(), &BaseTrigger::onComplete, &PinballGameController::SpringTap);
  wire(leftTap.get(), &BaseTrigger::onComplete, &PinballGameController::OnLeftTap);
  wire(leftTap.get(), &BaseTrigger::onReset, &PinballGameController::OnLeftUnTap);
  wire(rightTap.get(), &BaseTrigger::onComplete, &PinballGameController::OnRightTap);
  wire(rightTap.get(), &BaseTrigger::onReset, &PinballGameController::OnRightUnTap);
  wire(greenHoleChangePosTrigger.get(), &BaseTrigger::onComplete, &PinballGameController::OnHoleGreenActivated);
  wire(changeGravityTrigger.get(), &BaseTrigger::onComplete, &PinballGameController::ChangeGravity);
}

void PinballGameController::SpringTap() {
  // The flag is never lowered here, so a second tap during or after the charge cannot start
  // another routine and a second shot.
  if (_gameStarted) return;
  _gameStarted = true;
  _springProgress = 0;
  StartRoutine(SpringHold());
}

Routine PinballGameController::SpringHold() {
  // Charges while the tap stays complete, and stops in the first frame that finds it released or
  // the charge above 1. At a progress speed of 0.5 the full charge takes about 2 seconds. The tap
  // is looked up again each time because it may go away between frames.
  while (springTap && springTap->Complete && _springProgress <= 1) {
    _springProgress += Time::deltaTime * springProgressSpeed;
    if (Transform* spring = springTransform.get())
      spring->SetLocalScale({1, Mathf::Lerp(springStartScale, springEndScale, _springProgress), 1});
    co_await NextFrame{};
  }
  // The charge picks the impulse: with forces 5 and 15, letting go at 0.4 gives 5 + 0.4 * 10 = 9.
  if (Rigidbody2D* ball = ballRigidbody2D.get())
    ball->AddForce({0, Mathf::Lerp(minSpringForce, maxSpringForce, _springProgress)}, ForceMode2D::Impulse);
  if (Transform* spring = springTransform.get()) spring->SetLocalScale({1, springStartScale, 1});
  co_await NextFrame{};
  if (Tap* tap = springTap.get()) tap->gameObject()->SetActive(false);
  if (BaseTrigger* gravity = changeGravityTrigger.get()) gravity->gameObject()->SetActive(true);
}

// The target angle is given again at every physics step, so a flipper knocked aside is driven
// back. Once the level is complete no new targets are set.
void PinballGameController::FixedUpdate() {
  if (BaseLevel* level = _baseLevel.get(); level && level->complete) return;
  if (Rigidbody2D* left = leftLegRigidbody2D.get()) left->MoveRotation(_activateLeft ? kLeftUp : kLeftRest);
  if (Rigidbody2D* right = rightLegRigidbody2D.get()) right->MoveRotation(_activateRight ? kRightUp : kRightRest);
}

// There is no separate flag, so any other code that makes the ball kinematic would start the
// homing as well.
bool PinballGameController::Homing() const {
  const Rigidbody2D* ball = ballRigidbody2D.get();
  return ball && ball->bodyType == RigidbodyType2D::Kinematic;
}

void PinballGameController::OnHoleGreenActivated() {
  Rigidbody2D* ball = ballRigidbody2D.get();
  BaseTrigger* holeTrigger = greenHoleTrigger.get();
  if (!ball || Homing()) return;
  // Comes before the hole check, so a rising ball is braked even when no hole is set.
  if (ball->velocity().y > 0) StartRoutine(ChangeBallDirection());
  if (!holeTrigger) return;
  Transform* hole = holeTrigger->transform();
  // The sign of the local x tells the hole's side and 0 means it has not left the middle, so its
  // parent's origin must lie on the table's centre line. The moves themselves are in world space.
  if (hole->localPosition().x != 0) {
    Transform* side = (hole->localPosition().x < 0 ? rightGreenPos : leftGreenPos).get();
    if (!side) return;
    // Lands in the last quarter of the way from the original position to the side marker: a random
    // value of 0.5 gives 0.875. Starting from the original position instead of the present one
    // keeps repeated dodges within that stretch.
    const float way = Mathf::Clamp01(0.75f + 0.25f * URandom::gameplay().value());
    hole->SetPosition(Vector3::Lerp(_startGreenHolePosition, side->position(), way));
  } else if (Transform* side = (ball->velocity().x > 0 ? leftGreenPos : rightGreenPos).get()) {
    // The first dodge goes against the ball's sideways motion, all the way to the marker; a ball
    // with no sideways speed sends the hole right.
    hole->SetPosition(side->position());
  }
}

Routine PinballGameController::ChangeBallDirection() {
  while (true) {
    // Fetched anew each frame, since the ball may be gone after a wait.
    Rigidbody2D* ball = ballRigidbody2D.get();
    if (!ball || ball->velocity().y <= 0) co_return;
    // At 0.02 seconds a frame this takes off 2 units per second, so a ball rising at 5 goes to 3,
    // 1 and -1, and the routine ends. Sideways speed is untouched.
    ball->SetVelocity(ball->velocity() + Vector2{0, -kBrake} * Time::deltaTime);
    co_await NextFrame{};
  }
}

void PinballGameController::ChangeGravity() {
  if (Rigidbody2D* ball = ballRigidbody2D.get()) {
    // A kinematic body no longer answers to forces or impulses, which leaves Update alone in
    // charge of its path.
    ball->bodyType = RigidbodyType2D::Kinematic;
    ball->gravityScale = 0;
  }
}

void PinballGameController::Update() {
  Rigidbody2D* ball = ballRigidbody2D.get();
  if (!ball || !Homing()) return;
  BaseTrigger* hole = greenHoleTrigger.get();
  if (!hole) return;
  const Vector3 from = ball->transform()->position();
  const Vector3 direction = (hole->transform()->position() - from).normalized();  // zero at the hole
  // Scaled by the frame time, so the pace does not depend on the frame rate: at speed 100 a frame
  // of 0.02 seconds moves the ball 2 units.
  const Vector2 step = Vector2{direction.x, direction.y} * (speed * Time::deltaTime);
  ball->MovePosition(Vector2{from.x, from.y} + step);
  if (hole->Complete) {
    Transform* t = ball->transform();
    // The clamp keeps a long frame from overshooting into negative scale. Frames of 0.01 seconds
    // or more shrink the ball to nothing at once; one of 0.005 halves it.
    t->SetLocalScale(Vector3::Lerp(t->localScale(), Vector3::zero(), Mathf::Clamp01(Time::deltaTime * 100)));
  }
}

void PinballGameController::Describe(Fields<PinballGameController> f) {
  f("springTransform", &PinballGameController::springTransform)("springTap", &PinballGameController::springTap);
  f("minSpringForce", &PinballGameController::minSpringForce)("maxSpringForce", &PinballGameController::maxSpringForce);
  f("springProgressSpeed", &PinballGameController::springProgressSpeed);
  f("springStartScale", &PinballGameController::springStartScale);
  f("springEndScale", &PinballGameController::springEndScale);
  f("ballRigidbody2D", &PinballGameController::ballRigidbody2D);
  f("changeGravityTrigger", &PinballGameController::changeGravityTrigger)("speed", &PinballGameController::speed);
  f("leftLegRigidbody2D", &PinballGameController::leftLegRigidbody2D);
  f("rightLegRigidbody2D", &PinballGameController::rightLegRigidbody2D);
  f("leftTap", &PinballGameController::leftTap)("rightTap", &PinballGameController::rightTap);
  f("greenHoleTrigger", &PinballGameController::greenHoleTrigger);
  f("greenHoleChangePosTrigger", &PinballGameController::greenHoleChangePosTrigger);
  f("leftGreenPos", &PinballGameController::leftGreenPos)("rightGreenPos", &PinballGameController::rightGreenPos);
  f("_gameStarted", &PinballGameController::_gameStarted)("_springProgress", &PinballGameController::_springProgress);
  f("_activateLeft", &PinballGameController::_activateLeft)("_activateRight", &PinballGameController::_activateRight);
  f("_startGreenHolePosition", &PinballGameController::_startGreenHolePosition);
  f("_baseLevel", &PinballGameController::_baseLevel);
  // The flipper handlers are not listed as methods; they are reached through Subscribe.
  f.method("SpringTap", &PinballGameController::SpringTap);
  f.method("OnHoleGreenActivated", &PinballGameController::OnHoleGreenActivated);
  f.method("ChangeGravity", &PinballGameController::ChangeGravity);
}
