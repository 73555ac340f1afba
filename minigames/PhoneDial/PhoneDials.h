#pragma once
// Dialling a phone number.
//
// - PhoneNumber: the value of one finger hole of a rotary dial, 1 to 9, and 10 for the hole
//   that dials 0.
// - PhoneWheel: the rotary dial, a TapAndRotate turned by a finger that went down on one of its
//   holes. The wheel never turns back past its start (an angle below backAngle snaps to it) nor
//   beyond the finger stop (endAngle); let go, it springs back, and a turn of at least
//   minTriggerAngle from where the hole was grabbed dials that hole's digit. Once as many digits
//   as correctNumber has are dialled, the right number completes `trigger` and any other restarts
//   the level. Give it returnToStartAfterUntup for the spring-back, and a start angle above
//   endAngle (turning it clockwise lowers its angle).
// - NumberPhoneGameController: shows `number` on its label and makes it the answer its phone
//   keypad waiter expects.

#include <string>

#include "components/input/TapAndRotate.h"

class NumberPadPhoneWaiter;
class TextLabel;

class PhoneNumber : public Behaviour {
 public:
  int number = 0;

  int Number() const { return number; }
  static void Describe(Fields<PhoneNumber> f) { f("number", &PhoneNumber::number); }
};

class PhoneWheel : public TapAndRotate {
 public:
  float endAngle = 0;         // degrees: the finger stop, the lowest angle the wheel reaches
  float backAngle = 0;        // degrees: below this the wheel snaps back to its start angle
  float minTriggerAngle = 0;  // degrees of turn from the grab that dial the digit
  std::string correctNumber;
  Ref<TextLabel> showNumber;  // optional: the digits dialled so far
  Ref<BaseTrigger> trigger;   // completed by the right number
  float _onClickAngle = 0;
  bool _numberTaken = false;  // the current turn has been scored
  std::string _currentAnswer;
  int NextNumber = -1;  // the grabbed hole's value; -1: none

  void Update() override;
  void ReturnToStart() override;
  void OnPointerDown(PointerEventData& eventData) override;
  /// Dials the grabbed hole's digit when the wheel was turned far enough, then judges a
  /// complete number.
  void OnNumberEnter();

  static void Describe(Fields<PhoneWheel> f);

 private:
  float WheelAngle() const;
};

class NumberPhoneGameController : public Behaviour {
 public:
  Ref<TextLabel> answerText;
  Ref<NumberPadPhoneWaiter> numberPadPhoneWaiter;
  int number = 0;

  void Start() override;
  static void Describe(Fields<NumberPhoneGameController> f);
};
