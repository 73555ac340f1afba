#pragma once
// A push button that completes on a click; the panel's start, pause and OK buttons are all of
// this class. Showing it resets it. Without autoReset it completes once and ignores further
// clicks until reset; with autoReset every click is a pulse (complete, then reset at once).

#include "game/BaseTrigger.h"

class StartButton : public BaseTrigger {
 public:
  bool autoReset = false;

  /// autoReset = the value, then Reset.
  void Init(bool autoResetButton);
  void OnEnable() override;
  /// Bound to the button's click: the tap sound, SetComplete and with autoReset Reset; nothing
  /// when already complete.
  void OnOkButtonClicked();

  static void Describe(Fields<StartButton> f);
};
