#pragma once
// A small pinball table in the 2D physics. Holding the plunger tap charges it (full after
// 1 / springProgressSpeed seconds, when it fires by itself) and letting go shoots the ball up
// with an impulse between minSpringForce and maxSpringForce; the plunger works once. The two
// flipper taps raise the flippers while held. Each completion of the dodge trigger sends the
// green hole to the other side of the table (and brakes a rising ball). Once the gravity
// trigger completes, the ball floats and homes in on the hole, and while the hole's trigger is
// complete it shrinks away inside it. The game has no end of its own: the level's triggers
// decide.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"

class BaseLevel;
class BaseTrigger;
class Rigidbody2D;
class Tap;
class Transform;

class PinballGameController : public Behaviour {
 public:
  Ref<Transform> springTransform;  // squashed along y while charging
  Ref<Tap> springTap;
  float minSpringForce = 0;   // impulse at no charge
  float maxSpringForce = 0;   // impulse at full charge
  float springProgressSpeed = 1;  // charge per second
  float springStartScale = 1;
  float springEndScale = 0.5f;
  Ref<Rigidbody2D> ballRigidbody2D;
  Ref<BaseTrigger> changeGravityTrigger;  // starts the homing; its object is shown after the launch
  float speed = 100;  // homing speed, world units per second
  Ref<Rigidbody2D> leftLegRigidbody2D;
  Ref<Rigidbody2D> rightLegRigidbody2D;
  Ref<Tap> leftTap;
  Ref<Tap> rightTap;
  Ref<BaseTrigger> greenHoleTrigger;  // the hole; while complete the homing ball shrinks
  Ref<BaseTrigger> greenHoleChangePosTrigger;  // each completion makes the hole dodge
  Ref<Transform> leftGreenPos;
  Ref<Transform> rightGreenPos;
  bool _gameStarted = false;
  float _springProgress = 0;
  bool _activateLeft = false;
  bool _activateRight = false;
  Vector3 _startGreenHolePosition{};
  Ref<BaseLevel> _baseLevel;

  /// Starts the charge; once per level.
  void SpringTap();
  Routine SpringHold();
  void OnLeftTap() { _activateLeft = true; }
  void OnLeftUnTap() { _activateLeft = false; }
  void OnRightTap() { _activateRight = true; }
  void OnRightUnTap() { _activateRight = false; }
  /// The hole dodges to the other side; nothing while the ball homes in.
  void OnHoleGreenActivated();
  /// Brakes a rising ball until it no longer rises.
  Routine ChangeBallDirection();
  /// The ball floats (kinematic, no gravity) and homes in on the hole.
  void ChangeGravity();

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  static void Describe(Fields<PinballGameController> f);

 private:
  bool Homing() const;
  /// Adds (or removes) the handlers on the taps and triggers.
  void Subscribe(bool add);
};
