#pragma once
// Doors, wheels, lids and sliding pieces: objects that move or turn when a level trigger
// completes (or a button is pressed). Angles are local Euler angles in degrees; dt is the frame
// time.
//
// - MoveObject: completes when `target` completes (at once when it already is, or without a
//   target), then slides its object along its own up axis at `speed` units a second, for `timer`
//   seconds (0: for ever), while the level is neither won nor restarting.
// - RotateObject: completes when `target` completes, then spins about z at `speed` degrees a
//   second. RotateRigidbody2dObject holds a 2D body's angular velocity at `speed` instead.
// - FixedRotateObject: each completion of `target` turns the object by `speed` degrees.
// - RotateOnTrigger: each completion of `waitForTrigger` adds `angle` to z; with returnOnSecond
//   every second completion restores the start angles. A completion of `deactivationTrigger`
//   ends all turning for good.
// - Rotation: a constant spin about z while enabled, or only from a completion of
//   `waitForTrigger` until its reset.
// - TwoAngleRotation: swings a UI element between two z angles from a completion of
//   `waitForTrigger` until its reset; a restart goes on where it stopped.
// - RandomStepRotation: Rotate() turns pieces by their names (see Rotate).
//
// The triggers among them never complete or reset for their own sake beyond the above; a reset
// of MoveObject, RotateObject or RotateRigidbody2dObject stops them until the next completion.

#include <vector>

#include "game/BaseTrigger.h"

class RectTransform;
class Rigidbody2D;

class MoveObject : public BaseTrigger {
 public:
  Ref<BaseTrigger> target;
  float speed = 0;  // world units per second
  float timer = 0;  // seconds of travel; 0: no limit
  float _time = 0;  // travel time left

  void OnActivate() { SetComplete(); }
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<MoveObject> f);
};

class RotateObject : public BaseTrigger {
 public:
  Ref<BaseTrigger> target;
  float speed = 0;  // degrees per second

  void OnActivate() { SetComplete(); }
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<RotateObject> f);
};

/// RotateObject for a 2D body: once `target` completes, holds the body's angular velocity at `speed`.
class RotateRigidbody2dObject : public BaseTrigger {
 public:
  Ref<BaseTrigger> target;
  float speed = 0;  // degrees per second
  Ref<Rigidbody2D> targetRigidbody2D;

  void OnActivate() { SetComplete(); }
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<RotateRigidbody2dObject> f);
};

class FixedRotateObject : public BaseTrigger {
 public:
  Ref<BaseTrigger> target;
  float speed = 0;  // the step, degrees

  /// One step about z.
  void OnActivate();
  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<FixedRotateObject> f);
};

class RotateOnTrigger : public BaseTrigger {
 public:
  Ref<BaseTrigger> waitForTrigger;
  Ref<BaseTrigger> deactivationTrigger;
  bool returnOnSecond = false;
  float angle = 90;
  bool _enabled = false;
  Vector3 _baseRotation;
  bool _rotated = false;

  /// One turn, while turning is allowed.
  void OnComplete();
  /// Ends all further turning (the deactivation trigger's handler).
  void SetEnabled();
  using BaseTrigger::SetEnabled;
  bool Rotated() const { return _rotated; }
  /// Level editing aid: waitForTrigger = the first other trigger on this object.
  void FillWaitForTriggers();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<RotateOnTrigger> f);
};

class Rotation : public Behaviour {
 public:
  bool randomAngle = false;
  float rotationSpeed = 0;  // degrees per second
  Ref<BaseTrigger> waitForTrigger;
  Ref<Transform> _transform;
  bool _active = false;

  void OnTrigger() { _active = true; }
  void OnTriggerRelease() { _active = false; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  static void Describe(Fields<Rotation> f);
};

class TwoAngleRotation : public Behaviour {
 public:
  Ref<BaseTrigger> waitForTrigger;
  float startAngle = 0;
  float endAngle = 0;
  float speed = 0;         // sweeps per second
  float _iterator = 0;     // 0 at startAngle, 1 at endAngle
  bool forward = false;
  Ref<RectTransform> _rectTransform;

  void StartRotation();
  void StopRotation();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<TwoAngleRotation> f);
};

class RandomStepRotation : public Behaviour {
 public:
  std::vector<Ref<Transform>> targets;
  std::vector<float> angles;  // authored; the turns do not read them
  bool _lastCommon = false;

  /// For each target: a name (less its first four characters) with "T", "L" or "P" turns 180
  /// degrees; among the others in a row, the first, third, fifth... turn 90 degrees.
  void Rotate();
  static void Describe(Fields<RandomStepRotation> f);
};
