#pragma once
// Keeping one object in step with another. Most act after movement (LateUpdate), so they see
// the frame's final positions; none of them acts while what it follows is gone.
//
// - SyncPosition: own position = _offset + multyPosition x target position + customOffset, in
//   world or local space. _offset is taken at start as target minus own (not own minus target),
//   or zero with zeroOffset.
// - SyncScale: own local scale = target's local scale x multyScale.
// - SyncScreenPosition: own position = the main camera's screen point of the target (for an
//   element of a screen-space layer, whose world units are pixels).
// - Follower: each frame the moved transform takes the target's position (world or local) and,
//   with useRotation, its world rotation, until endTrigger completes.
// - Shadow: stays at its start height under the target, full size (maxScale) while the target is
//   at minY above it, smallest (minScale) from maxY up.
// - FreezeRotation: holds the world rotation it started with.
// - MoveToTarget: while `condition` is complete, drives a 2D body toward the target at `speed`;
//   otherwise, or within 0.1 (|dx| + |dy|), holds it still.

#include "game/BaseTrigger.h"

class Rigidbody2D;

class SyncPosition : public Behaviour {
 public:
  Ref<Transform> target;
  bool zeroOffset = false;
  bool useLocalPosition = false;
  float multyPosition = 1;
  Vector3 customOffset;
  Vector3 _offset;

  void Start() override;
  void LateUpdate() override;
  static void Describe(Fields<SyncPosition> f);
};

class SyncScale : public Behaviour {
 public:
  Ref<Transform> target;
  float multyScale = 1;

  void LateUpdate() override;
  static void Describe(Fields<SyncScale> f);
};

class SyncScreenPosition : public Behaviour {
 public:
  Ref<Transform> target;

  void LateUpdate() override;
  static void Describe(Fields<SyncScreenPosition> f);
};

class Follower : public Behaviour {
 public:
  Ref<Transform> target;
  Ref<Transform> transformToMove;  // default: its own
  bool useWorldPosition = false;
  Ref<BaseTrigger> endTrigger;  // optional
  bool useRotation = false;
  Ref<Transform> _transformToMove;

  /// Stops following for good (the handler of endTrigger's completion).
  void SetEnabled() { Behaviour::SetEnabled(false); }
  using Behaviour::SetEnabled;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<Follower> f);
};

class Shadow : public Behaviour {
 public:
  Ref<Transform> target;
  Vector3 minScale;
  Vector3 maxScale;
  float minY = 0;  // height of the target above the shadow
  float maxY = 0;
  float _startY = 0;
  float _offsetX = 0;

  void Start() override;
  void LateUpdate() override;
  static void Describe(Fields<Shadow> f);
};

class FreezeRotation : public Behaviour {
 public:
  Quaternion _savedQuaternion = Quaternion::identity();

  void Start() override;
  void LateUpdate() override;
  static void Describe(Fields<FreezeRotation> f);
};

class MoveToTarget : public Behaviour {
 public:
  Ref<BaseTrigger> condition;
  Ref<Transform> target;
  Ref<Rigidbody2D> rigidbody2D;
  float speed = 0;  // world units per second

  void LateUpdate() override;
  static void Describe(Fields<MoveToTarget> f);
};
