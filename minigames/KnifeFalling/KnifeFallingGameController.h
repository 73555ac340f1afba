#pragma once
// The knife drop, on the turning target (something else of the level turns it: a TapAndRotate
// under the player's finger, a Rotation). The knives drop one after another: each is shown held
// in place (a static body) for `delay` seconds, then let fall (dynamic, under gravity). When
// `knifeReciver` (a zone at the target's rim whose `target` is the falling knife) takes it, the
// knife sticks: it becomes a static child of the target and turns with it. Its place is the
// target's own z angle at that moment; one that lands less than `dAngle` degrees (the shortest
// way round) from a knife already stuck restarts `baseLevel`. Each knife that sticks hides its
// entry of `remainedKnives`; the last one completes the controller.

#include <vector>

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class Reciver;

/// Knives dropped one by one onto a turning target; two too close together restart the level.
class KnifeFallingGameController : public BaseTrigger {
 public:
  std::vector<Ref<GameObject>> knives;  // in dropping order; each with a Rigidbody2D, hidden
  Ref<Reciver> knifeReciver;
  Ref<BaseLevel> baseLevel;
  float delay = 0;   // seconds a knife hangs before it drops
  float dAngle = 0;  // degrees two stuck knives keep apart, at least
  std::vector<Ref<GameObject>> remainedKnives;  // one marker a knife still to throw
  int _knifeIdx = 0;
  std::vector<float> _angles;  // the target's z angle, degrees, at each knife that stuck

  void Start() override;
  void OnDestroy() override;
  /// The receiver took the current knife.
  void OnRecive();
  static void Describe(Fields<KnifeFallingGameController> f);

 private:
  Routine DelayedActivation(GameObject* knife);
  void StartKnife(int index);
  bool TooClose(float angle) const;
};
