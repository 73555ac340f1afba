#pragma once
// Two small platformers under the control panel's left/right/jump joystick, reached through a
// LeftRightJoystickWaiter. The figure is a 2D rigid body; falling to `resetY` (its local y) or
// below restarts the level. Neither completes anything: the level's triggers decide the win.
//
// - PlatformerFigure: what both share (the joystick handlers, the jump pause, the fall and the
//   ground tests).
// - DogGameController: the platformer figure whose run cycle plays while it runs on the ground.
// - DudleGameController: the platformer figure that faces its way and that the player may pick
//   up and drag.
// - DudlePlatform: a platform the player drags into place; the figure passes through it while it
//   is held, and until the two part after it is let go.
//
// Units: `speed` world units per second, `upForce` an impulse in kg·units/s, `jumpTimeOut`
// seconds, `resetY` the figure's local units.

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

class Collider2D;
class FrameAnimation;
class LeftRightJoystickWaiter;
class Rigidbody2D;
class TapAndMove;

class PlatformerFigure : public Behaviour {
 public:
  Ref<Rigidbody2D> rigidbody2D;
  Ref<LeftRightJoystickWaiter> leftRightJoystickWaiter;  // calls the handlers every frame while held
  float upForce = 10;
  float speed = 10;
  float jumpTimeOut = 0.3f;
  float resetY = -300;
  bool _onGround = false;
  float _lastJumpTime = 0;  // game time of the last jump

  virtual void OnLeft();
  virtual void OnRight();
  /// Jumps only from the ground, and only `jumpTimeOut` seconds after the last jump.
  void OnJump();

  void Start() override;
  static void Describe(Fields<PlatformerFigure> f);

 protected:
  /// The level is complete: the fall and ground tests are over (the joystick still acts).
  static bool LevelWon();
  /// At or below `resetY`: disables this component and restarts the level; true then.
  bool FellOff();
  /// A ray straight down from the collider's centre, of k × (`reach` + half its height) where k
  /// is the scale of the figure's canvas, meets an object other than the figure's own.
  bool TouchesGround(const Collider2D& collider, Vector2 size, float reach) const;
};

class DogGameController : public PlatformerFigure {
 public:
  Ref<FrameAnimation> frameAnimation;  // optional; runs while the figure runs on the ground

  void Update() override;
  static void Describe(Fields<DogGameController> f);
};

class DudleGameController : public PlatformerFigure {
 public:
  Ref<TapAndMove> tapAndMove;  // the figure's own drag

  /// Walks left and faces left (local scale (1, 1, 1)); right faces right ((-1, 1, 1)).
  void OnLeft() override;
  void OnRight() override;

  void Update() override;
  static void Describe(Fields<DudleGameController> f);
};

class DudlePlatform : public Behaviour {
 public:
  Ref<GameObject> player;
  Ref<TapAndMove> _tapAndMove;  // the platform's own drag (a TapAndMoveRigidbody)
  Ref<Collider2D> _collider;
  Ref<Collider2D> _playerCollider;
  bool _checkForPlayer = false;

  /// Held: the figure passes through the platform.
  void OnDragStart();
  /// Let go: the platform turns solid once it no longer touches the figure.
  void OnDragEnd();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<DudlePlatform> f);
};
