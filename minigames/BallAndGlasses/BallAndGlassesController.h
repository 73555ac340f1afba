#pragma once
// The shell game's judge. The ball counts as under a glass while a SwitcherReciver (a glass) is
// one of its ancestors. When the reveal trigger completes, a ball under no glass wins; otherwise
// the hand of the glass that hides it lifts that glass, the ball is shown beside it and the
// level restarts.

#include <vector>

#include "game/BaseTrigger.h"

/// Wins at the reveal when the ball has been taken out from under every glass; else shows where
/// it was and restarts the level.
class BallAndGlassesController : public BaseTrigger {
 public:
  Ref<BaseTrigger> activateTrigger;           // the reveal
  std::vector<Ref<GameObject>> glassRecivers;  // the glasses (objects with a SwitcherReciver)
  Ref<GameObject> ball;
  std::vector<Ref<GameObject>> hands;         // per glass, the hand that lifts it
  std::vector<Ref<GameObject>> ballRecivers;  // per glass, what is shown where the ball is revealed
  Ref<GameObject> defaultHand;                // shown while nothing is revealed

  void OnActivate();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<BallAndGlassesController> f);

 private:
  void Reveal(int glass);
};
