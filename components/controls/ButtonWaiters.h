#pragma once
// The waiters of the panel's start, pause and OK buttons: each shows its button while enabled
// and completes when it is pressed. The first enable shows the button one frame later, every
// later enable of the same waiter at once. StartButtonWaiter with autoReset resets at once after
// completing (a pulse per press); disabling the start or the pause waiter hides both buttons.

#include "components/controls/PanelWaiter.h"

class ButtonWaiter : public HidingPanelWaiter<BaseTrigger> {
 public:
  bool autoReset = false;

  void OnEnable() override;
  void OnDisable() override;
  virtual void OnButtonComplete();

  static void Describe(Fields<ButtonWaiter> f);

 protected:
  virtual StartButton* Button(StandartControls& panel) const = 0;
  virtual void ShowButton(StandartControls& panel, bool useDelay) = 0;
  virtual void HideButton(StandartControls& panel) = 0;

 private:
  bool _fisrtInit = false;
};

// Shows the panel's OK button while enabled; completes when it is pressed.
class OkButtonWaiter : public ButtonWaiter {
 protected:
  StartButton* Button(StandartControls& panel) const override { return panel.okButton.get(); }
  void ShowButton(StandartControls& panel, bool useDelay) override;
  void HideButton(StandartControls& panel) override { panel.HideOkButton(); }
};

// Shows the panel's pause button while enabled; completes when it is pressed.
class PauseButtonWaiter : public ButtonWaiter {
 protected:
  StartButton* Button(StandartControls& panel) const override { return panel.pauseButton.get(); }
  void ShowButton(StandartControls& panel, bool useDelay) override;
  void HideButton(StandartControls& panel) override;
};

// Shows the panel's start button while enabled; completes when it is pressed.
class StartButtonWaiter : public ButtonWaiter {
 public:
  void OnButtonComplete() override;

 protected:
  StartButton* Button(StandartControls& panel) const override { return panel.startButton.get(); }
  void ShowButton(StandartControls& panel, bool useDelay) override;
  void HideButton(StandartControls& panel) override;
};
