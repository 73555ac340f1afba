#pragma once
// The control panel inside the game screen: one bank of ready-made input controls below the
// level that levels borrow through their waiters (answer grid, counter, answer field, start,
// pause and OK buttons, a left-right joystick, two cross joysticks, two number pads).
//
// Every Show... waits one frame on the panel (the buttons only with useDelay), then activates
// the control, calls its Init with the data and adds the callbacks next to any already there.
// Every Hide... deactivates at once and drops callbacks as its comment says. A waiter that lets
// go of a control before it appeared never lends it its callbacks: a hide cancels the waiting
// shows of that control whose callbacks belong to a component no longer enabled (a waiter
// enabled again meanwhile keeps its newer show), and a waiting show whose owner is gone or
// disabled by its turn does nothing. The shows of other waiters survive a hide, so the next
// level's waiter still gets the control that the old level's waiter hides as it is destroyed.
// HideAll deactivates every control and leaves callbacks and waiting shows alone.

#include <functional>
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
  struct PendingShow {
    Ref<Component> control;
    std::vector<Callback> owners;
    bool cancelled = false;
    RoutineHandle routine;  // a show whose routine ended with the panel's object is forgotten
  };
  /// Runs `show` on `control` one frame later (at once without `wait`), unless it was cancelled
  /// meanwhile or one of `owners` is no longer live.
  void ShowControl(Component* control, bool wait, std::vector<Callback> owners, std::function<void()> show);
  Routine ShowAfterFrame(std::shared_ptr<PendingShow> pending, std::function<void()> show);
  /// Deactivates `control` and cancels its waiting shows of owners no longer live.
  void HideControl(Component* control);

  std::vector<std::shared_ptr<PendingShow>> _pendingShows;
};
