#include "components/controls/NumberPadWaiters.h"

#include "engine/render/Sprite.h"
#include "game/BaseLevel.h"

// ---- NumberPadWaiter ----

void NumberPadWaiter::OnEnable() {
  if (StandartControls* panel = TakePanel())
    panel->ShowNumberPad({this, &NumberPadWaiter::OnOkButtonClicked}, {this, &NumberPadWaiter::OnClearButtonClicked},
                         {this, &NumberPadWaiter::OnNumberButtonClicked}, buttonSprite, inputSprite, showNumberText,
                         isSmallButton, textFieldCount, maxCharacterCount);
}

void NumberPadWaiter::OnDisable() {
  StandartControls* panel = _standartControls.get();
  if (panel && hideOnDisable) panel->HideNumberPad();
}

void NumberPadWaiter::OnDestroy() {
  if (StandartControls* panel = _standartControls.get()) panel->HideNumberPad();
}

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
  if (!TakePanel()) return;
  if (BaseTrigger* trigger = waitForTrigger.get())
    trigger->onComplete.Add(this, &NumberPadPhoneWaiter::Show);
  else
    Show();
  GameController* controller = GameController::instance.get();
  if (controller && !_levelClearSource) {
    controller->onLevelClear.Add(this, &NumberPadPhoneWaiter::OnLevelClear);
    _levelClearSource = controller;
  }
}

void NumberPadPhoneWaiter::OnDisable() {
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
  _levelClearSource = nullptr;
  if (StandartControls* panel = _standartControls.get()) panel->HideNumberPadPhone();
}

void NumberPadPhoneWaiter::OnOkButtonClicked() {
  StandartControls* panel = _standartControls.get();
  if (Complete || !panel) return;
  NumberPad* pad = panel->numberPadPhone.get();
  if (pad && pad->NumberTextValue() == correctAnswer) {
    SetComplete();
    return;
  }
  GameController* controller = GameController::instance.get();
  if (BaseLevel* level = controller ? controller->currentLevel.get() : nullptr) level->OnError();
}

void NumberPadPhoneWaiter::Describe(Fields<NumberPadPhoneWaiter> f) {
  PanelWaiter<BaseTrigger>::Describe(f);
  f("changeParent", &NumberPadPhoneWaiter::changeParent)("correctAnswer", &NumberPadPhoneWaiter::correctAnswer);
  f("maxCharacterCount", &NumberPadPhoneWaiter::maxCharacterCount);
  f("waitForTrigger", &NumberPadPhoneWaiter::waitForTrigger);
}
