/*
 * Turns the completions and resets of other triggers, or a repeated level load, into the
 * completion of one trigger. The two counting triggers subscribe in Start and unsubscribe in
 * OnDestroy from whatever the list then holds, so targets must not change in between. The reload
 * trigger hands its state to the next instance through static values.
 */
#include "components/logic/Combinators.h"

#include <algorithm>

#include "components/input/Tap.h"
#include "components/logic/LevelCalls.h"

using logic::AddAll;
using logic::RemoveAll;

// ---- MultyTriggerCounter ----

void MultyTriggerCounter::Start() {
  AddAll(targets, &BaseTrigger::onComplete, this, &MultyTriggerCounter::OnActivate);
  AddAll(targets, &BaseTrigger::onReset, this, &MultyTriggerCounter::OnReset);
}

void MultyTriggerCounter::OnDestroy() {
  RemoveAll(targets, &BaseTrigger::onComplete, this, &MultyTriggerCounter::OnActivate);
  RemoveAll(targets, &BaseTrigger::onReset, this, &MultyTriggerCounter::OnReset);
}

// Empty references are skipped, and a trigger listed twice counts twice.
int MultyTriggerCounter::CompleteTargets() const {
  return static_cast<int>(std::count_if(targets.begin(), targets.end(), [](const Ref<BaseTrigger>& t) { return t && t->Complete; }));
}

void MultyTriggerCounter::UpdateProgress() {
  // A counter of 0 reads as done instead of dividing by zero. The cast keeps the fraction: 1 of 4
  // gives 0.25, not 0.
  progress = counter > 0 ? static_cast<float>(_currentCounter) / counter : 1;
}

void MultyTriggerCounter::OnActivate() {
  if (Complete) return;
  // Recounting keeps a target that completes twice from counting twice. With alwaysUp that is
  // wanted: one target pulsing three times satisfies a counter of 3.
  _currentCounter = alwaysUp ? _currentCounter + 1 : CompleteTargets();
  UpdateProgress();
  if (_currentCounter >= counter) SetComplete();
}

void MultyTriggerCounter::OnReset() {
  if (alwaysUp) return;
  _currentCounter = CompleteTargets();
  UpdateProgress();
  // With counter 2 and three targets complete, one reset leaves 2 and the trigger stays complete.
  // Reset zeroes the count even if some targets are still complete; the next completion counts
  // them again.
  if (_currentCounter < counter && Complete) Reset();
}

void MultyTriggerCounter::Update() {
  // An empty tap list counts as present: it never holds a held tap.
  if (logic::LevelEnded(logic::CurrentLevel()) || _currentCounter <= 0 || !resetOnUnTap) return;
  const bool held = std::any_of(tap.begin(), tap.end(), [](const Ref<Tap>& t) { return t && t->Complete; });
  if (held) {
    _emptyFrameCount = 0;
    return;
  }
  if (++_emptyFrameCount > 2) Reset();
}

void MultyTriggerCounter::Reset() {
  _currentCounter = 0;
  _emptyFrameCount = 0;
  BaseTrigger::Reset();
}

void MultyTriggerCounter::Describe(Fields<MultyTriggerCounter> f) {
  BaseTrigger::Describe(f);
  f("targets", &MultyTriggerCounter::targets);
  f("counter", &MultyTriggerCounter::counter);
  f("alwaysUp", &MultyTriggerCounter::alwaysUp);
  f("tap", &MultyTriggerCounter::tap);
  f("resetOnUnTap", &MultyTriggerCounter::resetOnUnTap);
  f("_currentCounter", &MultyTriggerCounter::_currentCounter);
  f("_emptyFrameCount", &MultyTriggerCounter::_emptyFrameCount);
}

// ---- NoneMultyTrigger ----

void NoneMultyTrigger::Start() {
  SetComplete();  // no target is complete yet
  AddAll(targets, &BaseTrigger::onComplete, this, &NoneMultyTrigger::OnActivate);
  AddAll(targets, &BaseTrigger::onReset, this, &NoneMultyTrigger::OnReset);
}

void NoneMultyTrigger::OnDestroy() {
  RemoveAll(targets, &BaseTrigger::onComplete, this, &NoneMultyTrigger::OnActivate);
  RemoveAll(targets, &BaseTrigger::onReset, this, &NoneMultyTrigger::OnReset);
}

void NoneMultyTrigger::OnActivate() {
  Reset();
  ++_completedCounter;
}

// Two completions need two resets: the count goes 2, 1, 0. The lower bound absorbs a reset whose
// completion was not counted, which would otherwise leave -1 behind.
void NoneMultyTrigger::OnReset() {
  _completedCounter = std::max(_completedCounter - 1, 0);
  if (_completedCounter == 0) SetComplete();
}

void NoneMultyTrigger::Describe(Fields<NoneMultyTrigger> f) {
  BaseTrigger::Describe(f);
  f("targets", &NoneMultyTrigger::targets);
  f("_completedCounter", &NoneMultyTrigger::_completedCounter);
}

// ---- ReloadLevelTrigger ----

void ReloadLevelTrigger::Start() {
  // At level 7 the first start watches 7, the restart marks 7, and the next start completes and
  // clears both values. OnLevelLoaded must therefore run before the new instance starts. The
  // completing instance does not subscribe, so a further restart begins a new watch.
  if (levelIndex > 0 && levelIndex == levelIndexComplete) {
    levelIndex = levelIndexComplete = 0;
    SetComplete();
    return;
  }
  GameController* controller = GameController::instance.get();
  levelIndex = controller ? controller->LevelIndex() : 0;
  // The load that brings the level again runs while this instance still lives (the old level
  // goes at the end of that frame); the handler is dropped once the instance is freed, which
  // leaves the class-wide values as they would be with it still registered.
  if (controller) controller->onLevelLoaded.Add(this, &ReloadLevelTrigger::OnLevelLoaded);
}

void ReloadLevelTrigger::OnDestroy() {
  if (GameController* controller = GameController::instance.get())
    controller->onLevelLoaded.Remove(this, &ReloadLevelTrigger::OnLevelLoaded);
}

void ReloadLevelTrigger::OnLevelLoaded() {
  GameController* controller = GameController::instance.get();
  const int loaded = controller ? controller->LevelIndex() : 0;
  if (levelIndex == loaded)
    levelIndexComplete = levelIndex;
  else
    levelIndex = 0;
}
