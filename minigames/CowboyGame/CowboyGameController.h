#pragma once
// A quick-draw duel. When `startTrigger` completes, every pistol swings about z from its start
// angle towards its end angle, its progress growing by `rotationSpeeds` per second. A pistol
// stands still while its tap trigger is complete and swings on from where it stopped once that
// trigger resets. The first pistol to reach its end angle fires (its shot is shown): the player's
// (`playerIndex`) completes this trigger, any other restarts the level. Pistols that reach the
// end in the same frame all fire, in array order; the level keeps the first decision.
//
// The arrays are parallel, one entry per pistol. StopGame freezes every pistol for good: a later
// start puts the pistols back at their start angles but does not move them.

#include <vector>

#include "game/BaseTrigger.h"

class CowboyGameController : public BaseTrigger {
 public:
  Ref<BaseTrigger> startTrigger;
  int playerIndex = 0;
  std::vector<Ref<BaseTrigger>> tapTriggers;  // while one is complete, its pistol is frozen
  std::vector<Ref<Transform>> pistols;        // turned about z
  std::vector<Ref<GameObject>> shots;         // the muzzle flash of each pistol
  std::vector<float> startAngles;             // world z, degrees
  std::vector<float> endAngles;               // world z, degrees
  std::vector<float> rotationSpeeds;          // swing progress per second (1 / swing time)
  bool _isStart = false;
  bool _isStop = false;
  std::vector<float> _iterators;  // swing progress of each pistol, 0..1

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void StartGame();
  /// Once started, freezes every pistol.
  void StopGame();

  static void Describe(Fields<CowboyGameController> f);

 private:
  /// Swings pistol `i` by one frame; true when it has reached its end angle.
  bool Swing(size_t i);
  void Fire(size_t i);
};
