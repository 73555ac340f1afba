#pragma once
// The control panel inside the game screen: one bank of ready-made input controls below the
// level that levels borrow through their waiters (answer grid, counter, answer field, start,
// pause and OK buttons, a left-right joystick, two cross joysticks, two number pads).
//
// Every Show... waits one frame on the panel (the buttons only with useDelay), then activates
// the control, calls its Init with the data and adds the callbacks next to any already there.
// Every Hide... deactivates at once and drops callbacks as its comment says. A hide also cancels
// the shows of that control still waiting, and a waiting show whose callbacks belong to a
// component that is gone or no longer enabled does nothing: a waiter that let go of a control
// before it appeared never lends it its callbacks. HideAll deactivates every control and
// leaves callbacks and waiting shows alone.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "components/controls/AnswerGrid.h"
#include "components/controls/ControlCallback.h"
#include "components/controls/InputAnswerField.h"
#include "components/controls/Joysticks.h"
#include "components/controls/NumberPad.h"
#include "components/controls/StartButton.h"
#include "engine/core/Routine.h"


class StandartControls : public Behaviour {
 public:
  using Callback = ControlCallback<>;
  using DigitCallback = ControlCallback<int>;

  Ref<AnswerGrid> answerGrid;
  Ref<Counter> counter;
  Ref<InputAnswerField> inputAnswerField;
  Ref<StartButton> startButton;
  Ref<StartButton> pauseButton;
  Ref<LeftRightJoystick> leftRightJoystick;
  Ref<CrossJoystick> crossJoystick;
  Ref<StartButton> okButton;
  Ref<NumberPad> numberPad;
  std::shared_ptr<Sprite> numberPadButtonSprite;
  std::shared_ptr<Sprite> numberPadInputSprite;
  Ref<CrossJoystick> crossDriveJoystick;
  Ref<NumberPad> numberPadPhone;
  Vector3 _numberPadPhonePosition;  // the phone pad's home, saved at its first lending
  Vector3 _numberPadPhoneScale;

  /// The answers are translated first: one whose lower-cased form is a text id of the current
  /// language shows that text; the caller's list is not changed.
  void ShowAnswerGrid(const std::vector<std::string>& answers, int correctIndex, Callback onAnswerComplete,
                      Callback onError);
  /// Deactivates; the grid's onComplete and onError emptied.
  void HideAnswerGrid();
  void ShowCounter(int correctCounter, bool enableTapAndMoveClearButton, Callback onCounterComplete, Callback onError);
  void HideCounter();
  void ShowInputAnswerField(const std::string& correct, const std::vector<std::string>& addCorrects,
                            Callback onInputComplete, Callback onError);
  void HideInputAnswerField();
  /// At once unless useDelay.
  void ShowStartButton(bool autoReset, Callback onButtonComplete, bool useDelay);
  void HideStartButton();
  void ShowPauseButton(bool autoReset, Callback onButtonComplete, bool useDelay);
  void HidePauseButton();
  void ShowOkButton(bool autoReset, Callback onButtonComplete, bool useDelay);
  void HideOkButton();
  /// The joysticks' Init replaces their callbacks, so their hides only deactivate.
  void ShowLeftRightJoystick(Callback onLeft, Callback onRight, Callback onJump, LeftRightJoystickTypes type);
  void HideLeftRightJoystick();
  void ShowCrossJoystick(Callback onLeft, Callback onRight, Callback onUp, Callback onDown);
  void HideCrossJoystick();
  void ShowCrossDriveJoystick(Callback onLeft, Callback onRight, Callback onUp, Callback onDown);
  void HideCrossDriveJoystick();
  /// Empty sprites are replaced by the panel's default key and digit-field pictures.
  void ShowNumberPad(Callback onOkClicked, Callback onClearClicked, DigitCallback onNumberClicked,
                     std::shared_ptr<Sprite> buttonSprite, std::shared_ptr<Sprite> inputSprite, bool showNumberText,
                     bool isSmallButton, int textFieldCount, int maxCharacterCount);
  /// Deactivates; NumberPad::ClearEvents.
  void HideNumberPad();
  /// Lends the phone pad: shown, set up, its home saved at the first lending, and moved under
  /// `parent` (keeping its world position) when one is given.
  void ShowNumberPadPhone(Callback onOkClicked, Callback onClearClicked, DigitCallback onNumberClicked,
                          Transform* parent, int textFieldCount, int maxCharacterCount);
  /// Back under the panel at its home position and scale, inactive, without callbacks.
  void HideNumberPadPhone();
  /// Deactivates every direct child, in child order.
  void HideAll();

  static void Describe(Fields<StandartControls> f);

 private:
  /// Runs `show` on `control` one frame later (at once without `wait`), unless a hide of that
  /// control came in between or one of `owners` is no longer live.
  void ShowControl(Component* control, bool wait, std::vector<Callback> owners, std::function<void()> show);
  Routine ShowAfterFrame(Ref<Component> control, uint64_t hides, std::vector<Callback> owners,
                         std::function<void()> show);
  /// Deactivates `control` and cancels its waiting shows.
  void HideControl(Component* control);
  uint64_t HidesOf(const Component* control) const;

  std::map<const Component*, uint64_t> _hides;  // hides so far, per control
};
