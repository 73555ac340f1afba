/*
 * Turns joystick reports into car velocities and slides the parking spot when triggers complete.
 * The joystick's callbacks only raise flags; Update reads them, sets the car's velocities and
 * lowers them again, so input and motion meet once per frame. OnStop raises _stop, which nothing
 * here lowers, and from then on Update holds the car still. The slides run apart from this as a
 * routine whose handle is kept in slide_. Start makes the connections and records the spot's first
 * x, which OnSlideBack needs.
 */
#include "minigames/Parking/ParkingGameController.h"

#include "components/controls/JoystickWaiters.h"
#include "components/logic/LevelCalls.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"

void ParkingGameController::Start() {
  if (const BaseLevel* level = logic::CurrentLevel()) {
    // A copy of the list, kept so that OnDestroy unsubscribes from the same triggers whatever the
    // current level is by then. Without a level the list stays empty and only a direct OnStop call
    // raises _stop.
    stopTriggers_ = level->restartTriggers;
    stopTriggers_.push_back(level->finalTrigger);
  }
  logic::AddAll(stopTriggers_, &BaseTrigger::onComplete, this, &ParkingGameController::OnStop);
  if (CrossJoystickWaiter* waiter = crossJoystickWaiter.get()) {
    // OnDestroy does not remove these joystick listeners, so they hold a Ref instead of a bare
    // this and do nothing once it yields null.
    const Ref<ParkingGameController> self(this);
    auto relay = [self](void (ParkingGameController::*handler)()) {
      return [self, handler] {
        if (ParkingGameController* controller = self.get()) (controller->*handler)();
      };
    };
    waiter->onLeft.AddListener(relay(&ParkingGameController::OnLeft));
    waiter->onRight.AddListener(relay(&ParkingGameController::OnRight));
    waiter->onUp.AddListener(relay(&ParkingGameController::OnUp));
    waiter->onDown.AddListener(relay(&ParkingGameController::OnDown));
  }
  if (BaseTrigger* t = slideTrigger.get()) t->onComplete.Add(this, &ParkingGameController::OnSlide);
  if (BaseTrigger* t = slideBackTrigger.get()) t->onComplete.Add(this, &ParkingGameController::OnSlideBack);
  // Must be read before the first slide, or sliding back would aim at a moved position.
  if (const Transform* spot = parking.get()) _baseX = spot->localPosition().x;
}

void ParkingGameController::OnDestroy() {
  logic::RemoveAll(stopTriggers_, &BaseTrigger::onComplete, this, &ParkingGameController::OnStop);
  if (BaseTrigger* t = slideTrigger.get()) t->onComplete.Remove(this, &ParkingGameController::OnSlide);
  if (BaseTrigger* t = slideBackTrigger.get()) t->onComplete.Remove(this, &ParkingGameController::OnSlideBack);
}

void ParkingGameController::Update() {
  Rigidbody2D* car = player.get();
  if (!car) return;
  const BaseLevel* level = logic::CurrentLevel();
  // The zeros are written again in every update, so a push from another body cannot set the car
  // drifting.
  if ((level && level->complete) || _stop) {
    car->SetVelocity({0, 0});
    car->SetAngularVelocity(0);
    return;
  }
  if (_isLeft || _isRight) {
    // Left wins if both flags are up. Lowering both means a turn lasts only until the next update
    // unless the joystick reports it again.
    car->SetAngularVelocity(_isLeft ? speedAngular : -speedAngular);
    _isLeft = _isRight = false;
  } else {
    car->SetAngularVelocity(0);
  }
  if (!_isUp && !_isDown) {
    car->SetVelocity({0, 0});
  } else {
    const Vector3 up = car->transform()->up();
    // The whole velocity is replaced, so no sideways drift survives a turn. At speed 10 a car
    // facing (0, 1) gets (0, 10) for up and (0, -10) for down; facing (-1, 0), up gives (-10, 0).
    // Up wins over down.
    const Vector2 along = Vector2{up.x, up.y} * speed;
    car->SetVelocity(_isUp ? along : along * -1.0f);
    _isUp = _isDown = false;
  }
}

void ParkingGameController::OnSlide() { Slide(targetX); }
void ParkingGameController::OnSlideBack() { Slide(_baseX); }

void ParkingGameController::Slide(float x) {
  // Two slides at once would pull the spot both ways and leave it midway: the newer one wins.
  StopRoutine(slide_);
  // The handle has to be stored, since the next Slide uses it to stop this routine.
  slide_ = StartRoutine(MoveZone(x));
}

Routine ParkingGameController::MoveZone(float x) {
  // The code below uses the spot without a null check, so this guard has to come first.
  co_await RoutineGuard{this, parking};
  Transform* spot = parking.get();
  // Ends on exact equality, which works because MoveTowards lands on the target instead of passing
  // it. From 0 to -511 at 200 units a second and 0.02 seconds a frame, 127 steps of 4 reach -508
  // and the 128th covers the last 3. The speed must be above zero for the loop to end.
  while (spot->localPosition().x != x) {
    const Vector3 at = spot->localPosition();
    // Only x has a new goal; y and z are taken from the current position, so other movement on
    // those axes is kept.
    spot->SetLocalPosition(Vector3::MoveTowards(at, {x, at.y, at.z}, moveParkingSpeed * Time::deltaTime));
    co_await NextFrame{};
  }
}

void ParkingGameController::Describe(Fields<ParkingGameController> f) {
  BaseTrigger::Describe(f);
  f("crossJoystickWaiter", &ParkingGameController::crossJoystickWaiter);
  f("player", &ParkingGameController::player);
  f("speed", &ParkingGameController::speed);
  f("speedAngular", &ParkingGameController::speedAngular);
  f("slideTrigger", &ParkingGameController::slideTrigger);
  f("slideBackTrigger", &ParkingGameController::slideBackTrigger);
  f("targetX", &ParkingGameController::targetX);
  f("parking", &ParkingGameController::parking);
  f("moveParkingSpeed", &ParkingGameController::moveParkingSpeed);
  f("_isLeft", &ParkingGameController::_isLeft);
  f("_isRight", &ParkingGameController::_isRight);
  f("_isUp", &ParkingGameController::_isUp);
  f("_isDown", &ParkingGameController::_isDown);
  f("_baseX", &ParkingGameController::_baseX);
  f("_stop", &ParkingGameController::_stop);
  f.method("OnLeft", &ParkingGameController::OnLeft);
  f.method("OnRight", &ParkingGameController::OnRight);
  f.method("OnUp", &ParkingGameController::OnUp);
  f.method("OnDown", &ParkingGameController::OnDown);
  f.method("OnStop", &ParkingGameController::OnStop);
  f.method("OnSlide", &ParkingGameController::OnSlide);
  f.method("OnSlideBack", &ParkingGameController::OnSlideBack);
}
