/*
 * Resets the button when it is enabled or set up, and turns a click into a completion.
 */
#include "components/controls/StartButton.h"

#include "foundation/AudioSettings.h"

void StartButton::Init(bool autoResetButton) {
  autoReset = autoResetButton;
  Reset();
}

void StartButton::OnEnable() { Reset(); }

void StartButton::OnOkButtonClicked() {
  if (Complete) return;
  if (AudioSettings* audio = AudioSettings::Instance()) audio->PlaySound(SoundTypes::TapButton);
  SetComplete();
  // Must follow SetComplete: the reset lets the next click pass the check above.
  if (autoReset) Reset();
}

void StartButton::Describe(Fields<StartButton> f) {
  BaseTrigger::Describe(f);
  f("autoReset", &StartButton::autoReset);
  f.method("OnOkButtonClicked", &StartButton::OnOkButtonClicked);
}
