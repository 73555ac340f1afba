#pragma once
// Objects on simple physical paths. dt is the frame time in seconds; positions are world
// positions unless said otherwise.
//
// - AcceleratedTransition: from where `transformToMove` is at start to `finalPosition` (followed
//   as it moves), a path fraction that grows at `startVelocity` per second, faster by
//   `acceleration` per second each second; once the whole path is done it sits on the end for
//   good. Starts when `waitForTrigger` completes, or at once without one. Never completes.
// - DropOut: thrown with `startDirection` (units per second) and falling under `gravity` for
//   `timer` seconds, then completes (and, with setNewParent, moves under `newParent`, keeping
//   its world position). Both values are used up, so a second throw completes at once without
//   moving. Starts when `target` completes, or each time it is enabled without a target. With
//   disableTopPanelOnComplete the top panel is off from the throw until a second after landing.
// - JumpingBall: bounces its local position between its start and `maxPoint`'s local position
//   for ever; the bounce value runs 0..1 with a peak of exactly 1, and the trigger is complete
//   while it is above 0.95. Once `completeTrigger` completes it keeps bouncing, not complete.
// - AccelerationToRigidbody2d: in each physics step sets the body's velocity to the device tilt
//   (in g) times `force`; holds it still once complete or once the level is won.
// - AddForceTrigger: the first completion of `target` sets its body's velocity and completes it
//   (with resetAfterComplete a pulse, so that every completion throws).
// - MoveRigidbodyBySwipe: each completion of `swipeTrigger` sends its body `speed` units a second
//   the way of the swipe, unless the body still moves faster than half that.

#include "components/input/SwipeTrigger.h"
#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class BaseLevel;
class Rigidbody2D;

class AcceleratedTransition : public BaseTrigger {
 public:
  Ref<BaseTrigger> waitForTrigger;
  Ref<Transform> transformToMove;
  Ref<Transform> finalPosition;  // the end point
  float startVelocity = 0;       // path fraction per second at the start
  float acceleration = 0;        // path fraction per second squared
  float _currentVelocity = 0;
  float _iterator = 0;           // path done, 0..1
  Vector3 _startPosition;

  /// Starts the per-frame motion (waitForTrigger's completion).
  void SetEnabled();
  using BaseTrigger::SetEnabled;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<AcceleratedTransition> f);
};

class DropOut : public BaseTrigger {
 public:
  Ref<BaseTrigger> target;
  Vector3 startDirection;  // initial velocity, units per second; becomes the live velocity
  float gravity = 10;      // units per second squared, downward
  float timer = 1;         // seconds of fall, counted down in place
  bool setNewParent = false;
  Ref<Transform> newParent;

  /// Starts the fall (target's completion).
  void ActivateTarget();
  /// Level editing aid: target = the first other trigger on this object.
  void FillWaitForTriggers();

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<DropOut> f);

 private:
  Routine UpdatePosition();
};

class JumpingBall : public BaseTrigger {
 public:
  Ref<Transform> maxPoint;  // top of the bounce, by its local position
  float G = 0;              // deceleration of the bounce value, per second squared
  Ref<BaseTrigger> completeTrigger;
  Ref<Transform> _transform;
  float _speed = 0;
  Vector3 _startPosition;  // local
  float _iterator = 0;     // 0 at the bottom, 1 at the top
  bool _levelCompleted = false;

  void OnCompleteTrigger();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<JumpingBall> f);
};

class AccelerationToRigidbody2d : public BaseTrigger {
 public:
  Ref<Rigidbody2D> targetRigidbody2D;  // its own body when unset
  float force = 10;                    // velocity per g of tilt
  Ref<BaseLevel> _baseLevel;

  void Start() override;
  void FixedUpdate() override;
  static void Describe(Fields<AccelerationToRigidbody2d> f);
};

class AddForceTrigger : public BaseTrigger {
 public:
  Ref<BaseTrigger> target;
  bool resetAfterComplete = false;
  Vector3 velocity;  // units per second; x and y are used

  void OnTargetActivate();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<AddForceTrigger> f);
};

class MoveRigidbodyBySwipe : public Behaviour {
 public:
  Ref<SwipeTrigger> swipeTrigger;
  float speed = 10;  // units per second
  Ref<Rigidbody2D> _rigidbody2D;

  void OnActivate();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<MoveRigidbodyBySwipe> f);
};
