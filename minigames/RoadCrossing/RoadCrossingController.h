#pragma once
// Cars driving across a road in endless loops, each from its start to its end point and back to
// its start, until the green-light trigger completes. From then on every car drives once from its
// start to its own stop point and stays there, so the way is clear. The level's triggers decide
// what the player must do and whether the level is won.

#include <vector>

#include "engine/render/Image.h"
#include "game/BaseTrigger.h"

class RoadCrossingController : public Behaviour {
 public:
  // Parallel lists, one entry per car.
  std::vector<Ref<Image>> cars;
  std::vector<Ref<Transform>> endTransforms;   // where a loop ends before the car jumps back
  std::vector<Ref<Transform>> stopTransforms;  // where the car stops after the green light
  std::vector<float> speeds;                   // trip progress a second: 1 / trip time
  Ref<BaseTrigger> greenLightTrigger;
  std::vector<Vector3> _startPositions;  // world positions at start
  bool _greenLight = false;
  std::vector<float> _iterators;  // trip progress of each car

  void OnGreenLight();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<RoadCrossingController> f);

 private:
  void PlaceCars();
  void AdvanceTrips();
};
