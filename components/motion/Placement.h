#pragma once
// Where an object hangs and stays.
//
// - ParentChanger: each completion of `waitForTrigger` moves its object under `newParent` (the
//   top of the scene when empty), keeping its world position, rotation and scale. It listens
//   from its start until it is first disabled, and never completes.
// - FixedWorldPosition: pins `transforms` at the world positions they had when it started,
//   after the frame's updates, whatever their parents do; their rotation and scale stay free.

#include <vector>

#include "game/BaseTrigger.h"

class ParentChanger : public BaseTrigger {
 public:
  Ref<Transform> newParent;
  Ref<BaseTrigger> waitForTrigger;

  void ChangeParent();

  void Start() override;
  void OnDisable() override;
  static void Describe(Fields<ParentChanger> f);
};

class FixedWorldPosition : public Behaviour {
 public:
  std::vector<Ref<Transform>> transforms;
  std::vector<Vector3> _startPositions;  // one per object, same order

  void Start() override;
  void LateUpdate() override;
  static void Describe(Fields<FixedWorldPosition> f);
};
