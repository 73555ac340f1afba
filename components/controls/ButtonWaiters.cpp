/*
 * Runs the show, press and disable cycle shared by the button waiters, while each subclass decides
 * which panel button is shown and hidden. Enabling hands the panel a callback bound to
 * OnButtonComplete, a press returns through it, and disabling removes it before hiding.
 */
#include "components/controls/ButtonWaiters.h"

void ButtonWaiter::OnEnable() {
  StandartControls* panel = TakePanel();
  if (!panel) return;
  // The flag is set only once a panel was found, so an enable without one does not use up the
  // delayed first show.
  ShowButton(*panel, !_fisrtInit);
  _fisrtInit = true;
}

void ButtonWaiter::OnDisable() {
  StandartControls* panel = _standartControls.get();
  if (!panel) return;
  if (StartButton* button = Button(*panel)) button->onComplete.Remove(this, &ButtonWaiter::OnButtonComplete);
  if (hideOnDisable) HideButton(*panel);
}

void ButtonWaiter::OnButtonComplete() { SetComplete(); }

void ButtonWaiter::Describe(Fields<ButtonWaiter> f) {
  HidingPanelWaiter<BaseTrigger>::Describe(f);
  f("autoReset", &ButtonWaiter::autoReset)("_fisrtInit", &ButtonWaiter::_fisrtInit);
}

void OkButtonWaiter::ShowButton(StandartControls& panel, bool useDelay) {
  // ControlCallback deduces one class from both the target and the method, so the derived pointer
  // is cast to ButtonWaiter to match. The call stays virtual and still reaches an override.
  panel.ShowOkButton(autoReset, {static_cast<ButtonWaiter*>(this), &ButtonWaiter::OnButtonComplete}, useDelay);
}

void PauseButtonWaiter::ShowButton(StandartControls& panel, bool useDelay) {
  panel.ShowPauseButton(autoReset, {static_cast<ButtonWaiter*>(this), &ButtonWaiter::OnButtonComplete}, useDelay);
}

void PauseButtonWaiter::HideButton(StandartControls& panel) {
  panel.HidePauseButton();
  panel.HideStartButton();
}

void StartButtonWaiter::OnButtonComplete() {
  SetComplete();
  if (autoReset) Reset();
}

void StartButtonWaiter::ShowButton(StandartControls& panel, bool useDelay) {
  panel.ShowStartButton(autoReset, {static_cast<ButtonWaiter*>(this), &ButtonWaiter::OnButtonComplete}, useDelay);
}

void StartButtonWaiter::HideButton(StandartControls& panel) {
  panel.HideStartButton();
  panel.HidePauseButton();
}
