#pragma once
// A balloon (or anything afloat) bobbing in place until one of two hit counters completes: the
// down counter lets it sink slowly to the ground, where it completes (Fly -> Down -> Stop); the
// drop counter lets it fall fast, and on the ground it runs its show/hide switch instead of
// completing (Fly or Down -> Drop -> Stop). The drop overrides the sinking, never the reverse;
// Stop is final. Heights are local; the bobbing follows the game time, so a balloon enabled late
// is not at the middle of its wave.

#include <array>
#include <utility>

#include "game/BaseTrigger.h"

class Changer;
class MultyTriggerCounter;

enum class BallonFlyTriggerStates { Fly, Down, Drop, Stop };
constexpr auto EnumNames(BallonFlyTriggerStates) {
  return std::array{std::pair{BallonFlyTriggerStates::Fly, "Fly"}, std::pair{BallonFlyTriggerStates::Down, "Down"},
                    std::pair{BallonFlyTriggerStates::Drop, "Drop"}, std::pair{BallonFlyTriggerStates::Stop, "Stop"}};
}

class BallonFlyTrigger : public BaseTrigger {
 public:
  float flyDelta = 1;      // amplitude of the bobbing, local units
  float flyWaveSpeed = 1;  // radians per second of game time
  float downSpeed = 1;     // sinking, local units per second
  float dropSpeed = 5;     // dropping, local units per second
  Ref<MultyTriggerCounter> downCounter;
  Ref<MultyTriggerCounter> dropCounter;
  float bottomY = -3.54f;  // local height of the ground
  Ref<Changer> dropChanger;
  BallonFlyTriggerStates _ballonFlyTriggerState = BallonFlyTriggerStates::Fly;
  float _startY = 0;

  void OnDownActivate();
  void OnDropActivate();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<BallonFlyTrigger> f);

 private:
  /// Lowers the balloon by `distance`; true once it is on the ground.
  bool Lower(float distance);
};
