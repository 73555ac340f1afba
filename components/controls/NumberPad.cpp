#include "components/controls/NumberPad.h"

#include "engine/render/TextLabel.h"

void NumberPad::Init(std::function<void()> onOkClicked, std::function<void()> onClearClicked,
                     std::function<void(int)> onNumberClicked, std::shared_ptr<Sprite>, std::shared_ptr<Sprite>, bool,
                     bool, int, int maxCharacterCount) {
  _maxCharacterCount = maxCharacterCount;
  _onOkClicked = std::move(onOkClicked);
  _onClearClicked = std::move(onClearClicked);
  _onNumberClicked = std::move(onNumberClicked);
}

std::string NumberPad::NumberTextValue() const {
  std::string value;
  for (const auto& text : numberTexts)
    if (const TextLabel* label = text.get()) value += label->text;
  return value;
}

void NumberPad::ClearText() {
  for (const auto& text : numberTexts)
    if (TextLabel* label = text.get()) label->SetText("");
}

void NumberPad::ClearEvents() {
  _onOkClicked = nullptr;
  _onClearClicked = nullptr;
  _onNumberClicked = nullptr;
}

void NumberPad::Describe(Fields<NumberPad> f) {
  BaseTrigger::Describe(f);
  f("_maxCharacterCount", &NumberPad::_maxCharacterCount)("numberTexts", &NumberPad::numberTexts);
}
