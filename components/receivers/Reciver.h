#pragma once
// Drop zones. A receiver watches one target object and completes when it comes close enough,
// usually dragged there by the player. On arrival it can take the object over: stop its drag,
// re-parent it, pull it onto the zone's centre, turn and scale it into place, restyle or hide it,
// and later notice the player taking it away again and reset.
//
// - Reciver: a circular range (world units) and an optional angle window.
// - TapAndMoveReciver: waits for the drag to end before pulling, is lost as soon as the target
//   leaves the range, and can give the target back to its first parent on reset.
// - RectReciver: a rectangular range.
// - UnReciver: the opposite test, complete once the target is taken a radius away.
//
// The routines run on the receiver and stop with it; each names its target (and the target's
// drag, while watching for the loss) in a RoutineGuard, so it ends quietly once the target it
// started with has been destroyed. A reset does not undo what receiving did to the target (parent,
// disabled drag or collider, raycasts, sorting layer, hidden), except the parent with
// returnParentOnReset.

#include <string>

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class TapAndMove;
class TapAndRotate;

class Reciver : public BaseTrigger {
 public:
  float radius = 2;
  Ref<GameObject> target;
  bool needDeactiveTargetForComplete = false;  // wait until the target is neither dragged nor returning
  bool magnetTarget = false;
  float magnetSpeed = 10;  // per second, for the pull, the turn and the scale
  bool completeBeforeMagnet = false;
  bool setRotation = false;
  bool changeParent = false;
  bool hideTarget = false;
  bool canLostTarget = false;
  bool instantLostTarget = false;
  bool useAngle = false;
  float targetAngle = 0;  // degrees, the target's local z
  float deltaAngle = 20;  // degrees either side
  bool setScale = false;
  Vector3 targetScale;
  bool dontDisableTapAndMove = false;
  bool disableRaycastTarget = false;
  bool vibrateOnComplete = false;
  bool linearMovement = false;  // constant-rate pull from the recorded start instead of easing
  bool resetOnDisable = false;
  bool disableTapAndRotateOnComplete = false;
  bool resetStartDataOnReset = false;
  bool trackDeactivatedTarget = false;
  bool disableCollider = false;
  std::string sortingLayer;

  bool _isMagneting = false;  // a pull is under way or done; cleared only by Reset
  Ref<TapAndMove> _tapAndMove;
  bool _lookingForLostTarget = false;
  Vector3 _startPosition;  // world
  Vector3 _startRotation;  // local angles
  Vector3 _startScale;     // local
  float _movementIterator = 0;  // progress of a linear pull, read by the turn and the scale

  void Reset() override;
  void SetComplete() override;
  virtual bool CheckTargetInRange();
  /// True without useAngle; otherwise the target is within deltaAngle of targetAngle.
  bool CheckAngle();
  /// The target's local z minus targetAngle, in [-180, 180).
  float GetDeltaAngle();

  /// An override must run the base Start.
  void Start() override;
  void Update() override;
  void OnDisable() override;

  static void Describe(Fields<Reciver> f);

 protected:
  virtual Routine SetRotationWithDelay();
  virtual Routine MagnetWithDelay();
  virtual Routine LookForLostTarget();
  Routine SetScaleWithDelay();

 private:
  void Receive();
  /// The target's world position, local angles and local scale become the start data.
  void RecordStartData();
};

class TapAndMoveReciver : public Reciver {
 public:
  bool dontResetAfterComplete = false;  // losing the target does not reset
  bool tapAndRotateMode = false;        // the target is turned by its TapAndRotate
  bool returnParentOnReset = false;
  Ref<TapAndRotate> _tapAndRotate;
  Ref<Transform> _startParent;

  void Reset() override;
  void Start() override;
  static void Describe(Fields<TapAndMoveReciver> f);

 protected:
  Routine SetRotationWithDelay() override;
  Routine MagnetWithDelay() override;
  Routine LookForLostTarget() override;

 private:
  /// The drag allows the pull: it exists, is not returning, and is let go (or the receiver
  /// completes before the pull).
  bool DragAllowsPull();
  /// In tapAndRotateMode: the turn allows the pull. A target without a TapAndRotate never does.
  bool TurnAllowsPull();
};

class RectReciver : public TapAndMoveReciver {
 public:
  float horizontalRadius = 0;  // half width, world units
  float verticalRadius = 0;    // half height
  bool CheckTargetInRange() override;
  static void Describe(Fields<RectReciver> f);
};

class UnReciver : public BaseTrigger {
 public:
  float radius = 10;
  Ref<GameObject> target;
  bool dontDisableTapAndMove = false;
  bool canReset = false;  // reset when the target comes back within the radius

  void Update() override;
  static void Describe(Fields<UnReciver> f);
};
