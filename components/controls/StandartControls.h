#pragma once
// The control panel inside the game screen that levels borrow (answer grid, counter, answer
// field, buttons, joysticks, number pads). Its controls and their Show/Hide operations come with
// the control-panel components; here it holds the controls the game screen looks at (an error
// mark stays in place while one of them shows) and can only hide them all.

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

class AnswerGrid : public Behaviour {};
class Counter : public Behaviour {};
class InputAnswerField : public Behaviour {};
class StartButton : public Behaviour {};
class LeftRightJoystick : public Behaviour {};
class CrossJoystick : public Behaviour {};

class StandartControls : public Behaviour {
 public:
  Ref<AnswerGrid> answerGrid;
  Ref<Counter> counter;
  Ref<InputAnswerField> inputAnswerField;
  Ref<StartButton> startButton;
  Ref<LeftRightJoystick> leftRightJoystick;
  Ref<CrossJoystick> crossJoystick;

  void HideAll() {}

  static void Describe(Fields<StandartControls> f) {
    f("answerGrid", &StandartControls::answerGrid)("counter", &StandartControls::counter);
    f("inputAnswerField", &StandartControls::inputAnswerField)("startButton", &StandartControls::startButton);
    f("leftRightJoystick", &StandartControls::leftRightJoystick)("crossJoystick", &StandartControls::crossJoystick);
  }
};
