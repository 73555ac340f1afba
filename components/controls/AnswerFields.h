#pragma once
// Typed answers beside the panel's answer field.
//
// - InputAnswerFieldEmbedded: an InputAnswerFieldWaiter for an answer field placed in the level
//   (view); the panel is not used. A right answer completes it; a wrong one is a level error,
//   with hideTextOnError after emptying the field.
// - InputTextAnswerTrigger: complete exactly while its text field holds `correct`. Disabling it
//   removes every listener added to the field's value-changed event at run time (the template's
//   stay).
// - RenameTrigger: completes once the player has changed its field's text to activatorString,
//   in any letter case unless useRegister (lower-cased by the rules of the player's language:
//   Turkish I and İ, the sharp s, Cyrillic). With useLocalization the start text and the word
//   are text ids. With returnAfterChange, leaving the field before success restores the start
//   text.
// - InputAnswerCounter: each completion of waitForTrigger starts a countdown from startValue,
//   one step every deltaTime seconds, written into the panel's answer field, whose OK button is
//   switched off meanwhile; at 0 it completes. Without a game screen it still counts and
//   completes, writing nothing.

#include <string>

#include "components/controls/AnswerWaiters.h"
#include "engine/core/Routine.h"

class InputField;

class InputAnswerFieldEmbedded : public InputAnswerFieldWaiter {
 public:
  Ref<InputAnswerField> view;  // the answer field in the level
  bool hideTextOnError = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnInputAnswerComplete() override;
  void OnError() override;

  static void Describe(Fields<InputAnswerFieldEmbedded> f);
};

class InputTextAnswerTrigger : public BaseTrigger {
 public:
  Ref<InputField> inputField;
  std::string correct;

  void OnEnable() override;
  void OnDisable() override;
  void onTextValueChanged(const std::string& text);

  static void Describe(Fields<InputTextAnswerTrigger> f);
};

class RenameTrigger : public BaseTrigger {
 public:
  Ref<InputField> textField;
  std::string activatorString;  // the word to type
  bool useRegister = false;      // letter case matters
  bool returnAfterChange = false;
  bool useLocalization = false;  // the start text and the word are text ids
  std::string _startString;
  std::string _activatorString;  // the word as compared

  void Start() override;
  void OnTextChanged(const std::string& text);
  void OnDeselect(const std::string& text);

  static void Describe(Fields<RenameTrigger> f);

 private:
  std::string Compared(const std::string& text) const;
};

class InputAnswerCounter : public BaseTrigger {
 public:
  Ref<BaseTrigger> waitForTrigger;
  int startValue = 10;
  float deltaTime = 1;  // seconds a step
  Ref<StandartControls> _standartControls;
  int _iterator = 0;

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  void StartCounter();
  int GetIterator() const { return _iterator; }
  /// Stores the value and writes it into the panel's answer field (the property `Iterator`).
  void SetIterator(int value);

  static void Describe(Fields<InputAnswerCounter> f);

 private:
  Routine Countdown();
  InputAnswerField* PanelField() const;
};
