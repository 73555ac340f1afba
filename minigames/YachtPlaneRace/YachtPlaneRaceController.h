#pragma once
// A race of a plane and a yacht to the right, with a tail-wind cloud the player drags from one
// racer to the other. The racer the cloud sits behind runs at its speed times `boostValue`: its
// receiver (target: the cloud) completing gives the boost, its un-receiver (the cloud taken a
// radius away) takes it back; both racers can be boosted at once. The plane starts boosted.
// For the first `delayValue` seconds nothing moves (boosts taken meanwhile already count); then
// each frame both go along world x at their current speeds, in the level's units a second
// (canvas units on the game's canvas, CanvasUnitScale). The first grab of the cloud (and any
// later one) moves it under `cloudParent`, keeping where it is, so that it no longer rides with
// the racer it was on; a receiver with changeParent hangs it on the next one. The level's own
// triggers judge the finish; the racers keep going until the level ends.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"

class Reciver;
class TapAndMove;
class UnReciver;

class YachtPlaneRaceController : public Behaviour {
 public:
  Ref<Transform> plane;
  Ref<Transform> yacht;
  float boostValue = 1.5f;  // speed factor while boosted
  float planeSpeed = 1.1f;  // level units per second
  float yachtSpeed = 1;
  Ref<Reciver> planeBoostReciver;
  Ref<UnReciver> planeBoostUnReciver;
  Ref<Reciver> yachtBoostReciver;
  Ref<UnReciver> yachtBoostUnReciver;
  Ref<TapAndMove> cloud;
  Ref<Transform> cloudParent;
  float delayValue = 2;  // seconds

  float _planeSpeed = 0;
  float _yachtSpeed = 0;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnPlaneRecive();
  void OnPlaneUnRecive();
  void OnYachtRecive();
  void OnYachtUnRecive();
  void OnCloudTap();

  static void Describe(Fields<YachtPlaneRaceController> f);

 private:
  Routine StartDelay();
};
