/*
 * Turns two trigger states into one path fraction that moves a little each frame and is then
 * mapped to a world position. The event handlers only flip flags; all movement happens in Update,
 * which takes the speed from the current fraction before either move uses it. Subscriptions made
 * in Start are undone in OnDestroy.
 */
#include "minigames/AntFlower/AntFlowerGameController.h"

#include "components/input/Tap.h"
#include "engine/core/Time.h"

void AntFlowerGameController::Start() {
  if (BaseTrigger* gyro = gyroTrigger.get()) {
    gyro->onComplete.Add(this, &AntFlowerGameController::OnGyroComplete);
    gyro->onReset.Add(this, &AntFlowerGameController::OnGyroReset);
  }
  if (Tap* button = crawlButton.get()) {
    button->onComplete.Add(this, &AntFlowerGameController::OnButtonComplete);
    button->onReset.Add(this, &AntFlowerGameController::OnButtonReset);
  }
  // Taken once, before Update first overwrites the ant's position; reading it later would let the
  // path's start drift along with the ant.
  if (Image* a = ant.get()) _startPoint = a->transform()->position();
  _iterator = 0;
}

void AntFlowerGameController::OnDestroy() {
  if (BaseTrigger* gyro = gyroTrigger.get()) {
    gyro->onComplete.Remove(this, &AntFlowerGameController::OnGyroComplete);
    gyro->onReset.Remove(this, &AntFlowerGameController::OnGyroReset);
  }
  if (Tap* button = crawlButton.get()) {
    button->onComplete.Remove(this, &AntFlowerGameController::OnButtonComplete);
    button->onReset.Remove(this, &AntFlowerGameController::OnButtonReset);
  }
}

void AntFlowerGameController::Update() {
  CalculateSpeed();
  // Letting go slides the ant back even while the gyro is complete. Held without the gyro at 0.5
  // or beyond, neither branch runs and the ant stays where it is.
  if (!_buttonPressed)
    MoveDown();
  else if (_gyroActive || _iterator < 0.5f)
    MoveUp();
  Image* a = ant.get();
  Transform* flower = flowerTransform.get();
  if (a && flower) a->transform()->SetPosition(Vector3::Lerp(_startPoint, flower->position(), _iterator));
}

void AntFlowerGameController::CalculateSpeed() {
  // With the defaults, a fraction of 0.25 gives Lerp(1, 0.2, 0.5) = 0.6. Both cases give 0.2 at
  // half way, so the speed doesn't jump there.
  _currentSpeed = _iterator < 0.5f ? Mathf::Lerp(antMaxSpeed, speedDamping * antMaxSpeed, 2 * _iterator)
                                   : speedDamping * antMaxSpeed;
}

void AntFlowerGameController::MoveUp() { _iterator = Mathf::Clamp01(_iterator + _currentSpeed * Time::deltaTime); }

void AntFlowerGameController::MoveDown() { _iterator = Mathf::Clamp01(_iterator - _currentSpeed * Time::deltaTime); }

void AntFlowerGameController::Describe(Fields<AntFlowerGameController> f) {
  BaseTrigger::Describe(f);
  f("gyroTrigger", &AntFlowerGameController::gyroTrigger);
  f("ant", &AntFlowerGameController::ant);
  f("crawlButton", &AntFlowerGameController::crawlButton);
  f("flowerTransform", &AntFlowerGameController::flowerTransform);
  f("antMaxSpeed", &AntFlowerGameController::antMaxSpeed);
  f("speedDamping", &AntFlowerGameController::speedDamping);
  f("_gyroActive", &AntFlowerGameController::_gyroActive);
  f("_buttonPressed", &AntFlowerGameController::_buttonPressed);
  f("_startPoint", &AntFlowerGameController::_startPoint);
  f("_iterator", &AntFlowerGameController::_iterator);
  f("_currentSpeed", &AntFlowerGameController::_currentSpeed);
}
