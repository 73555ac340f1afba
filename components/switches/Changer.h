#pragma once
// Show/hide logic of the levels.
//
// - Changer: when every watched trigger is in the wanted state (complete, or not complete where
//   `invert` says so), hides one list of objects, shows another and completes; it can undo the
//   change when a watched trigger resets. Its sequence runs on the game's RoutineHost (the window
//   manager's object), so it goes on when the Changer hides its own object; its guard names the
//   Changer, so it ends quietly at the next wait once the Changer has been destroyed (a level
//   reload).
// - TriggerChanger: when a trigger completes, enables some trigger components and disables
//   others; the reverse on its reset.
// - SwitcherTrigger: flips between complete and not complete on each completion (and with
//   useTargetReset each reset) of its targets.
// - EnableTrigger: complete while enabled.

#include <vector>

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class Changer : public BaseTrigger {
 public:
  bool showInMyPosition = false;
  bool showWithMyScale = false;
  bool showWithMyRotation = false;
  std::vector<Ref<BaseTrigger>> waitForTriggers;
  std::vector<bool> invert;  // empty, or per watched trigger: true = must NOT be complete
  std::vector<Ref<GameObject>> needToHide;
  std::vector<Ref<GameObject>> needToShow;
  float delay = 0;          // seconds between a passed check and the change
  float completeDelay = 0;  // seconds between the change and the completion
  bool resetOnDisable = false;
  bool resetOnTargetReset = false;
  bool dontShowOnReset = false;
  bool dontHideOnReset = false;
  bool checkInNextFrame = false;

  /// Checks (at once or one frame later) and starts the change when it passes; nothing when
  /// already complete. Other components call it to force the change.
  void OnComplete();
  /// With resetOnTargetReset and complete: undoes the change and resets; then OnComplete().
  void OnReset();

  void OnEnable() override;
  void OnDisable() override;
  static void Describe(Fields<Changer> f);

 private:
  void Check();
  Routine CheckNextFrame();
  Routine ChangeSequence();
};

class TriggerChanger : public Behaviour {
 public:
  Ref<BaseTrigger> waitForTrigger;
  std::vector<Ref<BaseTrigger>> triggersToEnable;
  std::vector<Ref<BaseTrigger>> triggersToDisable;
  bool resetOnTargetReset = false;

  void OnTrigger();
  void OnTriggerReset();
  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<TriggerChanger> f);
};

class SwitcherTrigger : public BaseTrigger {
 public:
  std::vector<Ref<BaseTrigger>> targets;
  bool useTargetReset = false;

  /// Reset when complete, SetComplete otherwise.
  void ChangeState();
  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<SwitcherTrigger> f);
};

class EnableTrigger : public BaseTrigger {
 public:
  void OnEnable() override { SetComplete(); }
  void OnDisable() override { Reset(); }
};
