#pragma once
// Triggers that combine others or react to the level itself.
//
// - MultyTriggerCounter: complete once `counter` of its targets are complete (with alwaysUp:
//   once they completed that many times); optionally only while one of its taps is held.
// - NoneMultyTrigger: complete exactly while none of its targets is.
// - ReloadLevelTrigger: complete when the level it sits in is loaded again right after itself
//   (a restart). Its watch is class-wide and survives level loads.

#include <vector>

#include "game/BaseTrigger.h"

class Tap;

class MultyTriggerCounter : public BaseTrigger {
 public:
  std::vector<Ref<BaseTrigger>> targets;
  int counter = 1;
  bool alwaysUp = false;  // count completion events instead of currently complete targets
  std::vector<Ref<Tap>> tap;
  bool resetOnUnTap = false;  // reset on the third frame in a row with none of `tap` held
  int _currentCounter = 0;
  int _emptyFrameCount = 0;

  void OnActivate();
  void OnReset();
  /// Zeroes the count and the frames without a held tap, then the base reset.
  void Reset() override;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<MultyTriggerCounter> f);

 private:
  int CompleteTargets() const;
  void UpdateProgress();
};

class NoneMultyTrigger : public BaseTrigger {
 public:
  std::vector<Ref<BaseTrigger>> targets;
  int _completedCounter = 0;  // completions not yet matched by resets

  void OnActivate();
  void OnReset();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<NoneMultyTrigger> f);
};

class ReloadLevelTrigger : public BaseTrigger {
 public:
  // Both hold level numbers (not positions); 0 for none. They live for the whole run.
  static inline int levelIndex = 0;          // the level being watched
  static inline int levelIndexComplete = 0;  // the watched level, once it was loaded again

  /// After any level load: marks the watched level when it is the one loaded, else drops the
  /// watch. Acts on the class-wide values only.
  void OnLevelLoaded();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<ReloadLevelTrigger> f) { BaseTrigger::Describe(f); }
};
