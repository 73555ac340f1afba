/*
 * Turns typed text into trigger completions, in four ways. Three of the triggers listen to a text
 * or answer field and compare or pass on what it reports; the fourth writes to a field, showing a
 * countdown that another trigger starts. Handlers are attached in OnEnable or Start, and each path
 * ends in SetComplete, a reset or a reported level error. A missing field or panel is tolerated
 * throughout: the trigger then does less instead of failing.
 */
#include "components/controls/AnswerFields.h"

#include "engine/core/TextCase.h"
#include "engine/input/InputField.h"
#include "foundation/LocaleService.h"

using Core::Services::LocaleService;

// ---- InputAnswerFieldEmbedded ----

void InputAnswerFieldEmbedded::OnEnable() {
  // Does not call the base OnEnable, which would take the panel and show its field. The field gets
  // its answers before the handlers are attached.
  InputAnswerField* field = view.get();
  if (!field) return;
  field->Init(correct, addCorrects);
  field->onComplete.Add(this, &InputAnswerFieldEmbedded::OnInputAnswerComplete);
  field->onError.Add(this, &InputAnswerFieldEmbedded::OnError);
}

void InputAnswerFieldEmbedded::OnDisable() {
  // Undoes OnEnable with the same object and method pairs; the text goes last, after this trigger
  // has stopped listening.
  InputAnswerField* field = view.get();
  if (!field) return;
  field->onComplete.Remove(this, &InputAnswerFieldEmbedded::OnInputAnswerComplete);
  field->onError.Remove(this, &InputAnswerFieldEmbedded::OnError);
  field->ClearText();
}

void InputAnswerFieldEmbedded::OnInputAnswerComplete() { SetComplete(); }

void InputAnswerFieldEmbedded::OnError() {
  if (hideTextOnError)
    if (InputAnswerField* field = view.get()) field->ClearText();
  ReportControlError();
}

void InputAnswerFieldEmbedded::Describe(Fields<InputAnswerFieldEmbedded> f) {
  InputAnswerFieldWaiter::Describe(f);
  f("view", &InputAnswerFieldEmbedded::view)("hideTextOnError", &InputAnswerFieldEmbedded::hideTextOnError);
}

// ---- InputTextAnswerTrigger ----

void InputTextAnswerTrigger::OnEnable() {
  if (InputField* field = inputField.get())
    field->onValueChanged.AddListener(this, &InputTextAnswerTrigger::onTextValueChanged);
}

void InputTextAnswerTrigger::OnDisable() {
  if (InputField* field = inputField.get()) field->onValueChanged.RemoveAllListeners();
}

void InputTextAnswerTrigger::onTextValueChanged(const std::string& text) {
  // Runs on each change and compares exactly, letter case included. With "12" as the answer,
  // typing "1" resets, "12" completes, and going on to "123" resets again.
  if (text == correct)
    SetComplete();
  else
    Reset();
}

void InputTextAnswerTrigger::Describe(Fields<InputTextAnswerTrigger> f) {
  BaseTrigger::Describe(f);
  f("inputField", &InputTextAnswerTrigger::inputField)("correct", &InputTextAnswerTrigger::correct);
}

// ---- RenameTrigger ----

namespace {
/// The code of the player's language ("TR"), whose rules the lower-casing follows.
std::string PlayerLanguageCode() {
  return LocaleService::GetLanguageCode(LocaleService::Instance().CurrentLanguage()).value_or("");
}
}  // namespace

// Both sides of the comparison must pass through here, the word once in Start and the typed text
// at each change, or they could differ in case alone.
std::string RenameTrigger::Compared(const std::string& text) const {
  return useRegister ? text : ToLowerCase(text, PlayerLanguageCode());
}

void RenameTrigger::Start() {
  if (!useRegister) activatorString = ToLowerCase(activatorString, PlayerLanguageCode());
  InputField* field = textField.get();
  if (field) field->onValueChanged.AddListener(this, &RenameTrigger::OnTextChanged);
  const std::string current = field ? field->GetText() : std::string();
  _startString = useLocalization ? LocaleService::Instance().GetString(current) : current;
  if (field) field->SetText(_startString);
  // A looked-up word can carry capitals of its own, so it is folded after the lookup: a
  // translation "Cat" is kept as "cat", and typing "CAT" then matches.
  _activatorString = Compared(useLocalization ? LocaleService::Instance().GetString(activatorString) : activatorString);
  if (returnAfterChange && field) field->onEndEdit.AddListener(this, &RenameTrigger::OnDeselect);
}

void RenameTrigger::OnTextChanged(const std::string& text) {
  // A mismatch does nothing, so unlike InputTextAnswerTrigger this one stays complete when the
  // player types on past the word.
  if (Compared(text) == _activatorString) SetComplete();
}

void RenameTrigger::OnDeselect(const std::string&) {
  // After success the player's text must stay, so only an unfinished edit is rolled back.
  if (Complete) return;
  if (InputField* field = textField.get()) field->SetText(_startString);
}

void RenameTrigger::Describe(Fields<RenameTrigger> f) {
  BaseTrigger::Describe(f);
  f("textField", &RenameTrigger::textField)("activatorString", &RenameTrigger::activatorString);
  f("useRegister", &RenameTrigger::useRegister)("returnAfterChange", &RenameTrigger::returnAfterChange);
  // Start overwrites _startString and _activatorString, so values given to them in a template do
  // not last.
  f("useLocalization", &RenameTrigger::useLocalization)("_startString", &RenameTrigger::_startString);
  f("_activatorString", &RenameTrigger::_activatorString);
}

// ---- InputAnswerCounter ----

void InputAnswerCounter::OnEnable() {
  if (GameWindow* screen = WindowManager::GetWindowInstance<GameWindow>()) _standartControls = screen->standartControls;
}

void InputAnswerCounter::Start() {
  // Attached from Start until OnDestroy, not per enable, so disabling the component does not by
  // itself detach it from the trigger.
  if (BaseTrigger* trigger = waitForTrigger.get()) trigger->onComplete.Add(this, &InputAnswerCounter::StartCounter);
}

void InputAnswerCounter::OnDestroy() {
  if (BaseTrigger* trigger = waitForTrigger.get()) trigger->onComplete.Remove(this, &InputAnswerCounter::StartCounter);
}

void InputAnswerCounter::StartCounter() { StartRoutine(Countdown()); }

// Looked up at each use, so a panel or field that disappears during a countdown only stops the
// display; the counting goes on.
InputAnswerField* InputAnswerCounter::PanelField() const {
  const StandartControls* panel = _standartControls.get();
  return panel ? panel->inputAnswerField.get() : nullptr;
}

void InputAnswerCounter::SetIterator(int value) {
  _iterator = value;
  if (InputAnswerField* field = PanelField()) field->SetText(std::to_string(value));
}

Routine InputAnswerCounter::Countdown() {
  // The start value shows at once and each wait comes before its step. With 3 and a deltaTime of 1
  // the field reads 3, 2, 1, 0 and completion follows about three seconds after the start, right
  // after the 0. A start value of 0 or less completes without waiting.
  SetIterator(startValue);
  if (InputAnswerField* field = PanelField()) field->SetButtonInteractable(false);
  while (GetIterator() > 0) {
    co_await Seconds{deltaTime};
    SetIterator(GetIterator() - 1);
  }
  SetComplete();
}

void InputAnswerCounter::Describe(Fields<InputAnswerCounter> f) {
  BaseTrigger::Describe(f);
  f("waitForTrigger", &InputAnswerCounter::waitForTrigger)("startValue", &InputAnswerCounter::startValue);
  f("deltaTime", &InputAnswerCounter::deltaTime)("_standartControls", &InputAnswerCounter::_standartControls);
  f("_iterator", &InputAnswerCounter::_iterator);
}
