#pragma once
// The typed-answer control with its OK button: one sits on the control panel, and a level may
// carry its own (InputAnswerFieldEmbedded). Init puts startText into the field, resets and takes
// the answers; OK completes it when the field holds the answer or one of the further accepted
// ones, exactly (letter case matters), and otherwise reports onError, leaving the text in place.
// A reset makes the OK button pressable again (a countdown may have switched it off).

#include <string>
#include <vector>

#include "game/BaseTrigger.h"

class InputField;
class Button;

class InputAnswerField : public BaseTrigger {
 public:
  Event<> onError;
  Ref<InputField> inputField;
  Ref<Button> button;  // OK
  std::string startText;
  std::string _correct;
  std::vector<std::string> _corrects;  // further accepted answers

  void Init(const std::string& correct, const std::vector<std::string>& addCorrects);
  void OnOkButtonClicked();
  void Reset() override;
  void ClearText();
  /// The field's text (the property `Text`).
  std::string GetText() const;
  void SetText(const std::string& value);
  /// Whether the OK button takes presses (the property `ButtonInteractable`).
  bool GetButtonInteractable() const;
  void SetButtonInteractable(bool value);

  static void Describe(Fields<InputAnswerField> f);
};
