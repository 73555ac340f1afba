/*
 * Checks the typed text against the accepted answers when OK is clicked and turns the result into
 * a completion or an onError call. Init stores the answers that later clicks are compared with,
 * while the text itself lives in the input field. A missing field reads as empty text and a
 * missing button as not interactable.
 */
#include "components/controls/InputAnswerField.h"

#include <algorithm>

#include "engine/input/Button.h"
#include "engine/input/InputField.h"
#include "foundation/AudioSettings.h"

void InputAnswerField::Init(const std::string& correct, const std::vector<std::string>& addCorrects) {
  SetText(startText);
  Reset();
  _correct = correct;
  _corrects = addCorrects;
}

void InputAnswerField::OnOkButtonClicked() {
  if (AudioSettings* audio = AudioSettings::Instance()) audio->PlaySound(SoundTypes::TapButton);
  const std::string typed = GetText();
  // Nothing is trimmed or converted. With _correct "12" and _corrects holding "12.0", both texts
  // complete, but "12 " with a trailing space or "012" goes to onError.
  if (typed == _correct || std::find(_corrects.begin(), _corrects.end(), typed) != _corrects.end())
    SetComplete();
  else
    onError.Invoke();
}

void InputAnswerField::Reset() {
  if (Button* ok = button.get()) ok->interactable = true;
  BaseTrigger::Reset();
}

void InputAnswerField::ClearText() { SetText(""); }

std::string InputAnswerField::GetText() const {
  const InputField* field = inputField.get();
  return field ? field->GetText() : std::string();
}

void InputAnswerField::SetText(const std::string& value) {
  if (InputField* field = inputField.get()) field->SetText(value);
}

bool InputAnswerField::GetButtonInteractable() const {
  const Button* ok = button.get();
  return ok && ok->interactable;
}

void InputAnswerField::SetButtonInteractable(bool value) {
  if (Button* ok = button.get()) ok->interactable = value;
}

void InputAnswerField::Describe(Fields<InputAnswerField> f) {
  BaseTrigger::Describe(f);
  f("inputField", &InputAnswerField::inputField)("button", &InputAnswerField::button);
  f("startText", &InputAnswerField::startText)("_correct", &InputAnswerField::_correct);
  f("_corrects", &InputAnswerField::_corrects);
  f.method("OnOkButtonClicked", &InputAnswerField::OnOkButtonClicked);
}
