#pragma once
// Logic that level templates put between other triggers: a sequence to complete in order,
// counters of completions, a counter that fills while a trigger holds, a comparison with
// expected states, a resetter, a timer, an exclusive-or and a trigger that completes right after
// the level starts. Each adds its handlers to the watched triggers when it starts and removes
// them when it is destroyed. Player errors and restarts go to the controller's current level.

#include <functional>
#include <vector>

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class Tap;
class TextLabel;

/// Completes once its triggers complete in the listed order. A wrong step resets it and counts
/// an error (or restarts the level) at once, or, with showErrorAtEnd, is noted and reported when
/// the last step is taken. Completions that arrive after it stopped at its end are ignored.
class SequenceTrigger : public BaseTrigger {
 public:
  std::function<void()> OnUpdateIndexAction;  // after each accepted step
  std::vector<Ref<BaseTrigger>> baseTriggers;
  bool showErrorOnScreen = false;
  bool showErrorAtEnd = false;
  int index = 0;  // steps taken
  bool _error = false;
  bool resetOnError = true;
  bool restartOnError = false;
  std::vector<Ref<GameObject>> objectsToShowOnProgress;  // empty, or one object per step
  bool disableErrors = false;

  void OnComplete();
  /// The base reset, then back to step 0 with every progress object hidden.
  void Reset() override;

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<SequenceTrigger> f);

 private:
  void ReportError();
  void RestartOrReport();
};

/// Counts completions of `target`; complete after `counter` of them, each within `maxInterval`
/// seconds of the previous one (0: any time). With a `tap`, letting it go resets the count.
class TriggerCounter : public BaseTrigger {
 public:
  Ref<BaseTrigger> target;
  Ref<Tap> tap;
  int counter = 1;
  float maxInterval = 0;  // seconds
  bool resetOnUnTap = true;
  int _currentCounter = 0;
  float _lastTargetActivationTime = 0;  // game time of the last counted completion
  Ref<BaseLevel> _baseLevel;

  void OnActivate();
  /// Zeroes the count, then the base reset.
  void Reset() override;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<TriggerCounter> f);

 private:
  bool IntervalPasses() const;
};

/// Complete once `waitForTrigger` has been complete for `maxCounter` frames, net of the frames
/// it was not (each such frame takes one back).
class SmoothTriggerCounter : public BaseTrigger {
 public:
  Ref<BaseTrigger> waitForTrigger;
  int maxCounter = 1;  // frames
  int _currentCounter = 0;
  bool _completed = false;  // mirrors the watched trigger

  void SetCompletedTrue() { _completed = true; }
  void SetCompletedFalse() { _completed = false; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<SmoothTriggerCounter> f);
};

/// When `okTrigger` completes, compares each trigger's Complete with its expected state:
/// complete when all match, otherwise one error and every trigger reset. The reset of
/// `resetTrigger` resets them too.
class TriggerStates : public BaseTrigger {
 public:
  std::vector<Ref<BaseTrigger>> triggers;
  std::vector<bool> states;  // expected Complete, one per trigger
  Ref<BaseTrigger> okTrigger;
  Ref<BaseTrigger> resetTrigger;

  void OnOk();
  void OnReset();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<TriggerStates> f);
};

/// Resets its triggers, in order, whenever `waitForTrigger` completes.
class TriggerResetter : public Behaviour {
 public:
  Ref<BaseTrigger> waitForTrigger;
  std::vector<Ref<BaseTrigger>> triggersToReset;

  void OnComplete();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<TriggerResetter> f);
};

/// Runs from the completion of `target` (or from the start, without one) and completes after
/// `targetTime` seconds of game time; the label shows the whole seconds run, halves rounded to
/// the even number.
class Timer : public BaseTrigger {
 public:
  Ref<BaseTrigger> target;
  Ref<TextLabel> text;
  float targetTime = 0;  // seconds
  bool useUnComplete = false;  // the target's reset stops the timer
  bool resetOnDisable = false;
  bool resetOnDeactivate = false;
  float _currentTime = 0;
  bool _isActive = false;

  void OnActivateTimer();
  void OnDeactivateTimer();

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;
  static void Describe(Fields<Timer> f);
};

/// Without onlyOne: complete once any target completes. With onlyOne: complete while exactly one
/// target is complete, checked `checkDelay` seconds after a completion and at each target reset.
class XorComplete : public BaseTrigger {
 public:
  std::vector<Ref<BaseTrigger>> targets;
  bool onlyOne = false;
  float checkDelay = 0;  // seconds

  void OnComplete();
  /// At the start of a target's reset, so the count still includes that target.
  void OnReset();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<XorComplete> f);

 private:
  int CompleteCount() const;
  Routine CheckAfterDelay();
};

/// Completes on the frame after the level's components start.
class StartTrigger : public BaseTrigger {
 public:
  void Start() override;
  static void Describe(Fields<StartTrigger> f) { BaseTrigger::Describe(f); }

 private:
  Routine CompleteNextFrame();
};
