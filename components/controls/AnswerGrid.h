#pragma once
// The answer controls of the control panel.
//
// - AnswerGrid: a multiple-choice grid that makes one button per answer from a button template
//   (an object with an AnswerGridButtonParam and a text label among its children, kept outside
//   the grid); the right one completes it, any other invokes onError.
// - Counter: a number with up, down, clear and OK buttons; OK completes it when the number is
//   the right one and invokes onError otherwise. Its clear button may be made draggable.
//
// Both start afresh at each Init and stay complete after a right answer until the next one; a
// wrong answer while complete still invokes onError.

#include <string>
#include <vector>

#include "game/BaseTrigger.h"

class TextLabel;
class TapAndMove;

class AnswerGrid : public BaseTrigger {
 public:
  Ref<GameObject> buttonTemplate;
  Event<> onError;
  std::vector<Ref<TextLabel>> texts;  // the labels of the current buttons
  int _correctIndex = 0;

  /// Reset, then replaces the grid's children by one button per answer, labelled in order.
  void Init(const std::vector<std::string>& answers, int correctIndex);
  void OnAnswerClicked(int index);

  static void Describe(Fields<AnswerGrid> f);
};

// One answer button of the grid: its text and the index the grid reports when it is pressed.
class AnswerGridButtonParam : public Behaviour {
 public:
  int index = 0;  // the answer's position, from 0

  /// Bound to the button's click: tells the grid at or above it.
  void OnAnswerButtonClick();

  static void Describe(Fields<AnswerGridButtonParam> f);
};

class Counter : public BaseTrigger {
 public:
  Event<> onError;
  Ref<TextLabel> counterText;
  Ref<TapAndMove> tapAndMoveClearButton;  // the drag of the clear button
  Ref<Transform> originalClearButtonPosition;
  int _counter = 0;
  int _correctCounter = 0;

  /// Reset; the clear button draggable exactly when asked and back home; the count 0.
  void Init(int correctCounter, bool enableTapAndMoveClearButton);
  // The buttons' clicks; each plays the tap sound first.
  void OnIncCounterClicked();
  /// Never below 0.
  void OnDecCounterClicked();
  void OnClearButtonClicked();
  void OnOkButtonClicked();
  void UpdateText();

  static void Describe(Fields<Counter> f);
};
