#include "components/controls/InputAnswerField.h"

void InputAnswerField::Init(const std::string& correct, const std::vector<std::string>& addCorrects) {
  Reset();
  _correct = correct;
  _corrects = addCorrects;
}

void InputAnswerField::Describe(Fields<InputAnswerField> f) {
  BaseTrigger::Describe(f);
  f("startText", &InputAnswerField::startText)("_correct", &InputAnswerField::_correct);
  f("_corrects", &InputAnswerField::_corrects);
}
