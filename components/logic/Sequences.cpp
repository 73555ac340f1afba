/*
 * Links triggers together by turning the completions and resets of watched triggers into calls of
 * SetComplete or Reset. Start subscribes handlers to the watched triggers' events, and OnDestroy
 * has to remove the same handlers from the same events. Some components act entirely inside those
 * handlers, while the counters and the timer also do work in Update, on a few plain fields that
 * the handlers set. Since the results are themselves trigger completions and resets, these
 * components can watch one another in chains.
 */
#include "components/logic/Sequences.h"

#include <algorithm>
#include <cmath>

#include "components/input/Tap.h"
#include "components/logic/LevelCalls.h"
#include "engine/core/Time.h"
#include "engine/render/TextLabel.h"

using logic::AddAll;
using logic::RemoveAll;

// ---- SequenceTrigger ----

void SequenceTrigger::Start() { AddAll(baseTriggers, &BaseTrigger::onComplete, this, &SequenceTrigger::OnComplete); }

void SequenceTrigger::OnDestroy() {
  RemoveAll(baseTriggers, &BaseTrigger::onComplete, this, &SequenceTrigger::OnComplete);
}

// The handler is not told which trigger fired. It only asks whether the trigger expected at
// `index` is complete, so with A done and B expected, a completion of C finds B incomplete and
// counts as a wrong step. A null entry in the list counts as a wrong step too.
void SequenceTrigger::OnComplete() {
  // At or past the end (stopped there with an error left unreported): there is no step to take.
  if (Complete || index < 0 || index >= static_cast<int>(baseTriggers.size())) return;
  const BaseTrigger* expected = baseTriggers[index].get();
  if (!expected || !expected->Complete) {
    if (resetOnError) Reset();
    if (!showErrorAtEnd) {
      Reset();
      RestartOrReport();
      return;
    }
    // The wrong step is only remembered here and the code falls through, so `index` still advances
    // and the player can go on to the end. With resetOnError off and A, B, C expected, the order
    // B, A, C notes the error at B, takes all three steps and then ends in the error branch
    // instead of completing.
    _error = true;
  }

  ++index;
  if (OnUpdateIndexAction) OnUpdateIndexAction();
  // `index` has already moved on, so the step just taken is `index - 1`: the first step shows
  // object 0. The size check lets the list be shorter than the sequence, and later steps then show
  // nothing.
  if (!objectsToShowOnProgress.empty() && index - 1 < static_cast<int>(objectsToShowOnProgress.size()))
    if (GameObject* shown = objectsToShowOnProgress[index - 1].get()) shown->SetActive(true);
  if (index < static_cast<int>(baseTriggers.size())) return;

  if (!_error) {
    SetComplete();
    return;
  }
  // Without showErrorOnScreen the sequence stays at its end, with `index` equal to the list size,
  // and the check at the top turns away further completions until Reset sets `index` back to 0.
  if (!showErrorOnScreen) return;
  RestartOrReport();
  Reset();
  // Reset leaves `_error` alone, so it has to be cleared here. Otherwise a correct second run
  // would end in the error branch as well.
  _error = false;
}

// restartOnError takes precedence, and disableErrors silences only the error report: a restart
// still happens with it set.
void SequenceTrigger::RestartOrReport() {
  if (restartOnError)
    logic::LevelRestart();
  else
    ReportError();
}

void SequenceTrigger::ReportError() {
  if (!disableErrors) logic::LevelError();
}

void SequenceTrigger::Reset() {
  BaseTrigger::Reset();
  index = 0;
  for (const Ref<GameObject>& o : objectsToShowOnProgress)
    if (o) o->SetActive(false);
}

void SequenceTrigger::Describe(Fields<SequenceTrigger> f) {
  BaseTrigger::Describe(f);
  f("baseTriggers", &SequenceTrigger::baseTriggers);
  f("showErrorOnScreen", &SequenceTrigger::showErrorOnScreen);
  f("showErrorAtEnd", &SequenceTrigger::showErrorAtEnd);
  f("index", &SequenceTrigger::index);
  f("_error", &SequenceTrigger::_error);
  f("resetOnError", &SequenceTrigger::resetOnError);
  f("restartOnError", &SequenceTrigger::restartOnError);
  f("objectsToShowOnProgress", &SequenceTrigger::objectsToShowOnProgress);
  f("disableErrors", &SequenceTrigger::disableErrors);
}

// ---- TriggerCounter ----

void TriggerCounter::Start() {
  // The level is remembered at the start because Update asks whether this particular level has
  // ended.
  _baseLevel = logic::CurrentLevel();
  if (BaseTrigger* t = target.get()) t->onComplete.Add(this, &TriggerCounter::OnActivate);
}

void TriggerCounter::OnDestroy() {
  if (BaseTrigger* t = target.get()) t->onComplete.Remove(this, &TriggerCounter::OnActivate);
}

// Passes when the limit is off (below 0.01), when no completion has been counted yet (time still
// about 0), or when the gap is short enough. With maxInterval 0.5 and the last completion at 10.0,
// one at 10.4 passes and one at 10.6 does not.
bool TriggerCounter::IntervalPasses() const {
  return maxInterval < 0.01f || _lastTargetActivationTime < 0.001f ||
         Time::time - _lastTargetActivationTime <= maxInterval;
}

void TriggerCounter::OnActivate() {
  if (Complete) return;
  // A late completion is not lost: the count drops to 0 and this completion becomes the first of a
  // new series.
  if (!IntervalPasses()) Reset();
  ++_currentCounter;
  _lastTargetActivationTime = Time::time;
  progress = counter > 0 ? static_cast<float>(_currentCounter) / counter : 1;
  if (_currentCounter == counter) SetComplete();
}

void TriggerCounter::Update() {
  const Tap* t = tap.get();
  // The test for a positive count keeps Reset from running on every frame while nothing is
  // pressed. Complete is not tested, so letting go after completion also resets the trigger as
  // long as the level has not ended.
  if (t && !logic::LevelEnded(_baseLevel.get()) && _currentCounter > 0 && !t->Pressed() && resetOnUnTap) Reset();
}

void TriggerCounter::Reset() {
  progress = 0;
  _currentCounter = 0;
  BaseTrigger::Reset();
}

void TriggerCounter::Describe(Fields<TriggerCounter> f) {
  BaseTrigger::Describe(f);
  f("target", &TriggerCounter::target);
  f("tap", &TriggerCounter::tap);
  f("counter", &TriggerCounter::counter);
  f("maxInterval", &TriggerCounter::maxInterval);
  f("resetOnUnTap", &TriggerCounter::resetOnUnTap);
  f("_currentCounter", &TriggerCounter::_currentCounter);
  f("_lastTargetActivationTime", &TriggerCounter::_lastTargetActivationTime);
}

// ---- SmoothTriggerCounter ----

void SmoothTriggerCounter::Start() {
  _currentCounter = 0;
  if (BaseTrigger* t = waitForTrigger.get()) {
    t->onComplete.Add(this, &SmoothTriggerCounter::SetCompletedTrue);
    t->onReset.Add(this, &SmoothTriggerCounter::SetCompletedFalse);
  }
}

void SmoothTriggerCounter::OnDestroy() {
  if (BaseTrigger* t = waitForTrigger.get()) {
    t->onComplete.Remove(this, &SmoothTriggerCounter::SetCompletedTrue);
    t->onReset.Remove(this, &SmoothTriggerCounter::SetCompletedFalse);
  }
}

void SmoothTriggerCounter::Update() {
  if (Complete) return;
  // The count moves by one per frame and stays within 0..maxCounter. With maxCounter 3 and the
  // watched trigger on, on, off, on, on, it goes 1, 2, 1, 2, 3 and completes. It counts frames,
  // not seconds, so the real time needed depends on the frame rate.
  _currentCounter = _completed ? std::min(_currentCounter + 1, maxCounter) : std::max(_currentCounter - 1, 0);
  // The test avoids a division by zero. With maxCounter 0 the clamped count is already equal to
  // it, so the first Update completes the trigger.
  progress = maxCounter > 0 ? static_cast<float>(_currentCounter) / maxCounter : 1;
  if (_currentCounter == maxCounter) SetComplete();
}

void SmoothTriggerCounter::Describe(Fields<SmoothTriggerCounter> f) {
  BaseTrigger::Describe(f);
  f("waitForTrigger", &SmoothTriggerCounter::waitForTrigger);
  f("maxCounter", &SmoothTriggerCounter::maxCounter);
  f("_currentCounter", &SmoothTriggerCounter::_currentCounter);
  f("_completed", &SmoothTriggerCounter::_completed);
}

// ---- TriggerStates ----

void TriggerStates::Start() {
  if (BaseTrigger* ok = okTrigger.get()) ok->onComplete.Add(this, &TriggerStates::OnOk);
  if (BaseTrigger* reset = resetTrigger.get()) reset->onReset.Add(this, &TriggerStates::OnReset);
}

void TriggerStates::OnDestroy() {
  if (BaseTrigger* ok = okTrigger.get()) ok->onComplete.Remove(this, &TriggerStates::OnOk);
  if (BaseTrigger* reset = resetTrigger.get()) reset->onReset.Remove(this, &TriggerStates::OnReset);
}

void TriggerStates::OnOk() {
  if (Complete) return;
  for (size_t i = 0; i < triggers.size(); ++i) {
    const BaseTrigger* t = triggers[i].get();
    // A trigger without an entry in `states` is expected to be incomplete, and a null trigger
    // counts as incomplete. With states {true, false} and both triggers complete, the second one
    // differs and the check fails.
    const bool expected = i < states.size() && states[i];
    if ((t && t->Complete) != expected) {
      logic::LevelError();
      OnReset();
      // Leaving at the first mismatch keeps it to one error per check, however many triggers
      // differ.
      return;
    }
  }
  SetComplete();
}

void TriggerStates::OnReset() {
  // Once the combination has been accepted, the triggers keep their states even if `resetTrigger`
  // is reset.
  if (Complete) return;
  for (const Ref<BaseTrigger>& t : triggers)
    if (t) t->Reset();
}

void TriggerStates::Describe(Fields<TriggerStates> f) {
  BaseTrigger::Describe(f);
  f("triggers", &TriggerStates::triggers);
  f("states", &TriggerStates::states);
  f("okTrigger", &TriggerStates::okTrigger);
  f("resetTrigger", &TriggerStates::resetTrigger);
}

// ---- TriggerResetter ----

void TriggerResetter::Start() {
  if (BaseTrigger* t = waitForTrigger.get()) t->onComplete.Add(this, &TriggerResetter::OnComplete);
}

void TriggerResetter::OnDestroy() {
  if (BaseTrigger* t = waitForTrigger.get()) t->onComplete.Remove(this, &TriggerResetter::OnComplete);
}

// This component has no Complete state of its own, so it acts again on each completion it hears
// of. Reset is virtual, so a SequenceTrigger in the list also goes back to its first step.
void TriggerResetter::OnComplete() {
  for (const Ref<BaseTrigger>& t : triggersToReset)
    if (t) t->Reset();
}

void TriggerResetter::Describe(Fields<TriggerResetter> f) {
  f("waitForTrigger", &TriggerResetter::waitForTrigger);
  f("triggersToReset", &TriggerResetter::triggersToReset);
}

// ---- Timer ----

void Timer::Start() {
  BaseTrigger* t = target.get();
  if (t) {
    t->onComplete.Add(this, &Timer::OnActivateTimer);
    // OnDestroy tests the same flag, so useUnComplete has to keep its value between the two calls
    // for the handlers to match.
    if (useUnComplete) t->onReset.Add(this, &Timer::OnDeactivateTimer);
  }
  // A target that is already complete has sent its event before this subscription, so the timer
  // has to be started by hand.
  if (!t || t->Complete) _isActive = true;
}

void Timer::OnDestroy() {
  if (BaseTrigger* t = target.get()) {
    t->onComplete.Remove(this, &Timer::OnActivateTimer);
    if (useUnComplete) t->onReset.Remove(this, &Timer::OnDeactivateTimer);
  }
}

void Timer::OnActivateTimer() {
  _currentTime = 0;
  _isActive = true;
}

// Timer does not override Reset, so the time and the running flag are cleared here. A timer that
// has not completed is reset only with resetOnDeactivate.
void Timer::OnDeactivateTimer() {
  _currentTime = 0;
  _isActive = false;
  if (Complete || resetOnDeactivate) Reset();
}

// `_isActive` is kept, so a running timer counts again from 0 after it is enabled.
void Timer::OnDisable() {
  if (!resetOnDisable) return;
  _currentTime = 0;
  if (Complete) Reset();
}

void Timer::Update() {
  if (Complete || !_isActive || logic::LevelEnded(GetBaseLevel())) return;
  _currentTime += Time::deltaTime;
  // nearbyint rounds in the current mode, which is to nearest with ties to even.
  if (TextLabel* label = text.get()) label->SetText(std::to_string(static_cast<long>(std::nearbyint(_currentTime))));
  // With targetTime 2, progress is 0.25 after 0.5 seconds. The last frame may overshoot and leave
  // it slightly above 1. A target time of 0 or less gives 1 and completes on the first running
  // Update.
  progress = targetTime > 0 ? _currentTime / targetTime : 1;
  if (_currentTime >= targetTime) SetComplete();
}

void Timer::Describe(Fields<Timer> f) {
  BaseTrigger::Describe(f);
  f("target", &Timer::target);
  f("text", &Timer::text);
  f("targetTime", &Timer::targetTime);
  f("useUnComplete", &Timer::useUnComplete);
  f("resetOnDisable", &Timer::resetOnDisable);
  f("resetOnDeactivate", &Timer::resetOnDeactivate);
  f("_currentTime", &Timer::_currentTime);
  f("_isActive", &Timer::_isActive);
}

// ---- XorComplete ----

void XorComplete::Start() {
  AddAll(targets, &BaseTrigger::onComplete, this, &XorComplete::OnComplete);
  AddAll(targets, &BaseTrigger::onPreReset, this, &XorComplete::OnReset);
}

void XorComplete::OnDestroy() {
  RemoveAll(targets, &BaseTrigger::onComplete, this, &XorComplete::OnComplete);
  RemoveAll(targets, &BaseTrigger::onPreReset, this, &XorComplete::OnReset);
}

int XorComplete::CompleteCount() const {
  return static_cast<int>(std::count_if(targets.begin(), targets.end(), [](const Ref<BaseTrigger>& t) { return t && t->Complete; }));
}

void XorComplete::OnComplete() {
  if (!onlyOne) {
    SetComplete();
    return;
  }
  // If this trigger is already complete, a further completion means that the single one has
  // company, so it is reset at once, without the delay.
  if (Complete)
    Reset();
  else
    StartRoutine(CheckAfterDelay());
}

// Counting after the delay lets near-simultaneous completions cancel out: if two targets complete
// within `checkDelay`, both routines find a count of 2 and neither completes the trigger.
Routine XorComplete::CheckAfterDelay() {
  co_await Seconds{checkDelay};
  if (CompleteCount() == 1) SetComplete();
}

void XorComplete::OnReset() {
  if (!onlyOne) return;
  if (CompleteCount() == 1)
    SetComplete();
  else
    Reset();
}

void XorComplete::Describe(Fields<XorComplete> f) {
  BaseTrigger::Describe(f);
  f("targets", &XorComplete::targets);
  f("onlyOne", &XorComplete::onlyOne);
  f("checkDelay", &XorComplete::checkDelay);
}

// ---- StartTrigger ----

void StartTrigger::Start() { StartRoutine(CompleteNextFrame()); }

// Other components subscribe in their own Start. Completing directly in Start could come before
// some of them listen, and they would miss the event.
Routine StartTrigger::CompleteNextFrame() {
  co_await NextFrame{};
  SetComplete();
}
