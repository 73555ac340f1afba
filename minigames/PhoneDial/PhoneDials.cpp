/*
 * Scores turns of a rotary dial into a digit string, and hands a keypad its expected answer. A
 * press stores the hole's value and the wheel's angle; ReturnToStart then has OnNumberEnter
 * compare that angle with the present one before the wheel springs back. _numberTaken keeps a turn
 * from being scored twice, and Update clears it while the wheel is turning.
 */
#include "minigames/PhoneDial/PhoneDials.h"

#include <algorithm>
#include <cmath>

#include "components/controls/NumberPadWaiters.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/render/TextLabel.h"
#include "game/BaseLevel.h"
#include "game/GameController.h"

// ---- PhoneWheel ----

float PhoneWheel::WheelAngle() const { return Pivot()->eulerAngles().z; }

void PhoneWheel::OnPointerDown(PointerEventData& eventData) {
  TapAndRotate::OnPointerDown(eventData);
  // Forgets the previous hole first, so a press that hits no hole dials nothing. The loop has no
  // early exit: with overlapping holes the last hit counts.
  NextNumber = -1;
  for (const RaycastResult& hit : EventSystem::Get().RaycastAll(eventData.position)) {
    GameObject* object = hit.gameObject.get();
    const PhoneNumber* hole = object ? object->GetComponent<PhoneNumber>() : nullptr;
    if (!hole) continue;
    NextNumber = hole->Number();
    _onClickAngle = WheelAngle();
  }
}

void PhoneWheel::Update() {
  TapAndRotate::Update();
  float z = WheelAngle();
  // The snap has to come before the clamp, which would otherwise lift a low angle to endAngle.
  // With backAngle 20, endAngle 40 and a start of 330, an angle of 10 becomes 330, 30 becomes 40
  // and 200 stays.
  if (z < backAngle) z = _startAngle;
  Pivot()->SetEulerAngles({0, 0, std::max(z, endAngle)});
  if (Turning()) _numberTaken = false;
}

void PhoneWheel::ReturnToStart() {
  // Scoring must precede the rotation below, because OnNumberEnter measures the angle the finger
  // left.
  if (!_numberTaken) {
    _numberTaken = true;
    OnNumberEnter();
  }
  Vector3 angles = Pivot()->eulerAngles();
  // Covers a share of the remaining way, so the wheel slows near the start: from 100 towards 300
  // with a share of 0.1 it goes to 120, then 138.
  angles.z = Mathf::Lerp(angles.z, _startAngle, Time::deltaTime * returnSpeed);
  Pivot()->SetEulerAngles(angles);
}

void PhoneWheel::OnNumberEnter() {
  if (NextNumber == -1) return;
  if (std::abs(Mathf::DeltaAngle(_onClickAngle, WheelAngle())) < minTriggerAngle) return;
  // The remainder turns the hole value 10 into the digit 0 and leaves 1 to 9 alone.
  _currentAnswer += std::to_string(NextNumber % 10);
  if (TextLabel* label = showNumber.get()) label->SetText(_currentAnswer);
  // Nothing is judged before the lengths match, so a wrong early digit shows only as a restart
  // after the last one.
  if (_currentAnswer.size() < correctNumber.size()) return;
  if (_currentAnswer == correctNumber) {
    if (BaseTrigger* t = trigger.get()) t->SetComplete();
    return;
  }
  GameController* controller = GameController::instance.get();
  if (BaseLevel* level = controller ? controller->currentLevel.get() : nullptr) level->OnRestart();
}

void PhoneWheel::Describe(Fields<PhoneWheel> f) {
  TapAndRotate::Describe(f);
  f("endAngle", &PhoneWheel::endAngle)("backAngle", &PhoneWheel::backAngle);
  f("minTriggerAngle", &PhoneWheel::minTriggerAngle)("correctNumber", &PhoneWheel::correctNumber);
  f("showNumber", &PhoneWheel::showNumber)("trigger", &PhoneWheel::trigger);
  f("_onClickAngle", &PhoneWheel::_onClickAngle)("_numberTaken", &PhoneWheel::_numberTaken);
  f("_currentAnswer", &PhoneWheel::_currentAnswer)("NextNumber", &PhoneWheel::NextNumber);
}

// ---- NumberPhoneGameController ----

void NumberPhoneGameController::Start() {
  // The text comes from an int, so the number cannot begin with a zero.
  const std::string text = std::to_string(number);
  if (TextLabel* label = answerText.get()) label->SetText(text);
  if (NumberPadPhoneWaiter* waiter = numberPadPhoneWaiter.get()) waiter->correctAnswer = text;
}

void NumberPhoneGameController::Describe(Fields<NumberPhoneGameController> f) {
  f("answerText", &NumberPhoneGameController::answerText);
  f("numberPadPhoneWaiter", &NumberPhoneGameController::numberPadPhoneWaiter)("number", &NumberPhoneGameController::number);
}
