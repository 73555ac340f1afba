/*
 * Connects the keys of a number pad to a level's answer checks. Enabling a waiter either asks the
 * panel for a pad, which appears a frame later, or sets up a keypad placed in the level. Presses
 * come back through the waiter's own methods, and where an answer is judged, the typed text is
 * compared with the expected text and leads to SetComplete or a level error. The panel found while
 * enabling is kept, and the later steps work on that reference.
 */
#include "components/controls/NumberPadWaiters.h"

#include "engine/render/Sprite.h"
#include "game/BaseLevel.h"

namespace {
/// BaseLevel::OnError of the current level: ignored once the level is ending.
void ReportLevelError() {
  GameController* controller = GameController::instance.get();
  // Without a controller or a current level the wrong answer is dropped silently.
  if (BaseLevel* level = controller ? controller->currentLevel.get() : nullptr) level->OnError();
}
}  // namespace

// ---- NumberPadWaiter ----

void NumberPadWaiter::OnEnable() {
  // TakePanel may already have hidden all controls, so the show has to come after it.
  if (StandartControls* panel = TakePanel())
    panel->ShowNumberPad({this, &NumberPadWaiter::OnOkButtonClicked}, {this, &NumberPadWaiter::OnClearButtonClicked},
                         {this, &NumberPadWaiter::OnNumberButtonClicked}, buttonSprite, inputSprite, showNumberText,
                         isSmallButton, textFieldCount, maxCharacterCount);
}

void NumberPadWaiter::OnDisable() {
  // Uses the stored panel, because calling TakePanel again could hide the other controls.
  StandartControls* panel = _standartControls.get();
  if (panel && hideOnDisable) panel->HideNumberPad();
}

void NumberPadWaiter::OnDestroy() {
  // Ignores hideOnDisable: the pad's callbacks point at this object and must go with it.
  if (StandartControls* panel = _standartControls.get()) panel->HideNumberPad();
}

// The pad is given these methods, not the events, so listeners added after the show, such as
// NumberPadAnswer's, are still reached.
void NumberPadWaiter::OnOkButtonClicked() { onOkClicked.Invoke(); }
void NumberPadWaiter::OnClearButtonClicked() { onClearClicked.Invoke(); }
void NumberPadWaiter::OnNumberButtonClicked(int number) { onNumberClicked.Invoke(number); }

void NumberPadWaiter::Describe(Fields<NumberPadWaiter> f) {
  HidingPanelWaiter<BaseTrigger>::Describe(f);
  f("buttonSprite", &NumberPadWaiter::buttonSprite)("inputSprite", &NumberPadWaiter::inputSprite);
  f("showNumberText", &NumberPadWaiter::showNumberText)("isSmallButton", &NumberPadWaiter::isSmallButton);
  f("maxCharacterCount", &NumberPadWaiter::maxCharacterCount)("textFieldCount", &NumberPadWaiter::textFieldCount);
}

// ---- NumberPadPhoneWaiter ----

void NumberPadPhoneWaiter::OnEnable() {
  // Also stores the panel that Show, OnLevelClear and OnOkButtonClicked rely on.
  if (!TakePanel()) return;
  if (BaseTrigger* trigger = waitForTrigger.get())
    trigger->onComplete.Add(this, &NumberPadPhoneWaiter::Show);
  else
    Show();
  GameController* controller = GameController::instance.get();
  // The stored controller keeps repeated enables from subscribing twice, and the removal goes to
  // the same controller that was subscribed to.
  if (controller && !_levelClearSource) {
    controller->onLevelClear.Add(this, &NumberPadPhoneWaiter::OnLevelClear);
    _levelClearSource = controller;
  }
}

void NumberPadPhoneWaiter::OnDisable() {
  // Without a panel OnEnable stopped before it subscribed. The pad itself stays up here;
  // OnLevelClear returns it.
  if (!_standartControls) return;
  if (BaseTrigger* trigger = waitForTrigger.get()) trigger->onComplete.Remove(this, &NumberPadPhoneWaiter::Show);
}

void NumberPadPhoneWaiter::OnDestroy() {
  if (GameController* controller = _levelClearSource.get())
    controller->onLevelClear.Remove(this, &NumberPadPhoneWaiter::OnLevelClear);
  _levelClearSource = nullptr;
}

void NumberPadPhoneWaiter::Show() {
  if (StandartControls* panel = _standartControls.get())
    panel->ShowNumberPadPhone({this, &NumberPadPhoneWaiter::OnOkButtonClicked}, {}, {},
                              changeParent ? transform() : nullptr, 1, maxCharacterCount);
}

void NumberPadPhoneWaiter::OnLevelClear() {
  if (GameController* controller = _levelClearSource.get())
    controller->onLevelClear.Remove(this, &NumberPadPhoneWaiter::OnLevelClear);
  // Lets a later enable subscribe again and leaves OnDestroy nothing to remove.
  _levelClearSource = nullptr;
  if (StandartControls* panel = _standartControls.get()) panel->HideNumberPadPhone();
}

void NumberPadPhoneWaiter::OnOkButtonClicked() {
  StandartControls* panel = _standartControls.get();
  // After the right answer, further OK presses cause neither a second completion nor an error.
  if (Complete || !panel) return;
  NumberPad* pad = panel->numberPadPhone.get();
  // Text comparison, so leading zeros count: with "042" expected, "42" is a level error. A missing
  // pad is treated as a wrong answer too.
  if (pad && pad->NumberTextValue() == correctAnswer) {
    SetComplete();
    return;
  }
  ReportLevelError();
}

void NumberPadPhoneWaiter::Describe(Fields<NumberPadPhoneWaiter> f) {
  PanelWaiter<BaseTrigger>::Describe(f);
  f("changeParent", &NumberPadPhoneWaiter::changeParent)("correctAnswer", &NumberPadPhoneWaiter::correctAnswer);
  f("maxCharacterCount", &NumberPadPhoneWaiter::maxCharacterCount);
  f("waitForTrigger", &NumberPadPhoneWaiter::waitForTrigger);
}

// ---- NumberPadAnswer ----

void NumberPadAnswer::Start() {
  if (NumberPadWaiter* waiter = numberPadWaiter.get()) waiter->onOkClicked.Add(this, &NumberPadAnswer::OnComplete);
  // Without a game screen the reference keeps the value it had.
  if (GameWindow* screen = WindowManager::GetWindowInstance<GameWindow>()) _standartControls = screen->standartControls;
}

void NumberPadAnswer::OnComplete() {
  if (Complete) return;
  const StandartControls* panel = _standartControls.get();
  const NumberPad* pad = panel ? panel->numberPad.get() : nullptr;
  if (pad && pad->NumberTextValue() == correctAnswer) {
    SetComplete();
    return;
  }
  ReportLevelError();
}

void NumberPadAnswer::Describe(Fields<NumberPadAnswer> f) {
  BaseTrigger::Describe(f);
  f("numberPadWaiter", &NumberPadAnswer::numberPadWaiter)("correctAnswer", &NumberPadAnswer::correctAnswer);
  f("_standartControls", &NumberPadAnswer::_standartControls);
}

// ---- NumberPadEmbedded ----

void NumberPadEmbedded::OnEnable() {
  NumberPad* pad = view.get();
  if (!pad) return;
  // The clear and digit listeners are the ones set at this moment.
  pad->Init([self = Ref<NumberPadEmbedded>(this)] {
              if (NumberPadEmbedded* waiter = self.get()) waiter->OnOkButtonClicked();
            },
            [clear = onClearClicked]() mutable { clear.Invoke(); },
            [digit = onNumberClicked](int number) mutable { digit.Invoke(number); }, buttonSprite, inputSprite,
            showNumberText, isSmallButton, textFieldCount, maxCharacterCount);
}

void NumberPadEmbedded::OnDisable() {
  NumberPad* pad = view.get();
  if (!pad) return;
  // With hideOnDisable off the keys stay connected, but the typed text is still cleared.
  if (hideOnDisable) pad->ClearEvents();
  pad->ClearText();
}

void NumberPadEmbedded::OnDestroy() {
  if (NumberPad* pad = view.get()) {
    pad->ClearEvents();
    pad->ClearText();
  }
}

void NumberPadEmbedded::OnOkButtonClicked() {
  // Listeners hear each OK press, even after completion; only the judging below stops.
  onOkClicked.Invoke();
  if (Complete) return;
  const NumberPad* pad = view.get();
  if (pad && pad->NumberTextValue() == correct)
    SetComplete();
  else
    ReportLevelError();
}

void NumberPadEmbedded::Describe(Fields<NumberPadEmbedded> f) {
  NumberPadWaiter::Describe(f);
  f("view", &NumberPadEmbedded::view)("correct", &NumberPadEmbedded::correct);
}
