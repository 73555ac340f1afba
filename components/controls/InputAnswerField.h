#pragma once
// The typed-answer control of the control panel. What stands here is what the panel and its
// waiter call: Init takes the answers and resets, onError reports a wrong one, ClearText empties
// the field. The text field with its keyboard and the OK button's judging come with the
// answer-field components.

#include <string>
#include <vector>

#include "game/BaseTrigger.h"

class InputAnswerField : public BaseTrigger {
 public:
  Event<> onError;
  std::string startText;
  std::string _correct;
  std::vector<std::string> _corrects;  // further accepted answers

  void Init(const std::string& correct, const std::vector<std::string>& addCorrects);
  void ClearText() {}

  static void Describe(Fields<InputAnswerField> f);
};
