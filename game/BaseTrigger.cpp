#include "game/BaseTrigger.h"

#include "game/BaseLevel.h"
#include "game/GameController.h"

// A trigger whose component has been freed cannot be called at all (callbacks to freed targets
// are dropped), so there is no "destroyed" check here.

BaseLevel* BaseTrigger::GetBaseLevel() {
  if (!baseLevel && GameController::instance) baseLevel = GameController::instance->currentLevel;
  return baseLevel.get();
}

bool BaseTrigger::LevelFrozen() {
  BaseLevel* level = GetBaseLevel();
  return !level || level->complete || level->restarting;
}

void BaseTrigger::SetComplete() {
  if (LevelFrozen() || Complete) return;
  Complete = true;
  progress = 1;
  onComplete.Invoke();
}

void BaseTrigger::Reset() {
  if (LevelFrozen()) return;
  onPreReset.Invoke();
  progress = 0;
  Complete = false;
  onReset.Invoke();
}

void BaseTrigger::Describe(Fields<BaseTrigger> f) {
  BaseControl::Describe(f);
  f("disableTopPanelOnComplete", &BaseTrigger::disableTopPanelOnComplete);
  f("Complete", &BaseTrigger::Complete);
  f("progress", &BaseTrigger::progress);
  f.method("SetComplete", &BaseTrigger::SetComplete);
  f.method("Reset", &BaseTrigger::Reset);
}
