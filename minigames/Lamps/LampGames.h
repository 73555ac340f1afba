#pragma once
// Two lamp puzzles.
//
// - LampGameController: a running light. One of `lamps` is lit at a time, for its own entry of
//   `delays` seconds, then the next (wrapping); it starts on a random lamp (gameplay stream). The
//   panel's pause button stops it: on `correctIndex` the trigger completes, on any other lamp the
//   light jumps to a random lamp, seen once the start button lets it run again. The timer of the
//   lit lamp runs on while paused; the light steps on once it has run out and the light runs.
// - LampGameController1: lights out with coupled switches. Switch 0 toggles bulb 0, switch 1
//   bulbs 1 and 2, switch 2 bulbs 0, 2 and 3, switch 3 nothing, and a switch whose own bulb is
//   unscrewed does nothing, so the switches alone never darken all four; unscrewing a bulb (its
//   `UnReciver`) darkens it. Completes once no bulb is both lit and screwed in. The glows are not
//   refreshed at the start: author them all shown.

#include <vector>

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class BaseLevel;
class PauseButtonWaiter;
class StartButtonWaiter;
class Tap;
class UnReciver;

class LampGameController : public BaseTrigger {
 public:
  Ref<StartButtonWaiter> startButtonWaiter;
  Ref<PauseButtonWaiter> pauseButtonWaiter;
  std::vector<Ref<GameObject>> lamps;  // in stepping order; exactly one active at a time
  std::vector<float> delays;           // seconds each lamp stays lit, one per lamp
  int correctIndex = 0;                // the lamp to stop on
  int _currentIndex = -1;              // the lit lamp
  Ref<BaseLevel> _baseLevel;
  bool _activeLevel = false;           // the light is running

  void Start() override;
  void OnDisable() override;

  void Init();
  void OnButtonStartClicked();
  void OnButtonPauseClicked();

  static void Describe(Fields<LampGameController> f);

 private:
  Routine ActivateLamp();
  bool LevelComplete() const;
  void ShowOnly(int index);
  int RandomLamp() const;
};

class LampGameController1 : public BaseTrigger {
 public:
  std::vector<Ref<Tap>> switchers;          // toggles: a press completes, the next resets
  std::vector<Ref<UnReciver>> unRecivers;   // per bulb: complete while it is unscrewed
  std::vector<Ref<GameObject>> splashes;    // per bulb: its glow
  std::vector<bool> _splashes;              // per bulb: lit
  std::vector<bool> _recived;               // per bulb: screwed in

  void Start() override;

  void OnSwitcherComplete(int idx);
  void OnUnRecive(int idx);
  void OnRecive(int idx);
  void CheckSplash(int idx);
  void CheckComplete();

  static void Describe(Fields<LampGameController1> f);

 private:
  void Toggle(int idx);
};
