#pragma once
// Components that extend or steer the drag.
//
// - TapAndMoveRigidbody: drags an object with a 2D rigid body by moving the body in the physics
//   step (kinematic while dragged), so that it pushes other bodies. Let go, the body gets back
//   the type it had at start, or, with returnToStartAfterUntup, glides back staying kinematic.
// - TapAndMoveCollision: complete whenever its object overlaps no 2D trigger zone; tints its
//   images while it overlaps one; optionally turns the object a quarter turn on each tap (the
//   Tap must reset after each completion, useUnTap, or only the first tap turns it).
// - TapAndMoveUnlocker: enables a drag, lifts its axis locks and its radius, and disables it
//   again, as other triggers complete or reset. It never completes itself.
// - TapAndMoveHorizontalBounds: keeps the dragged object between two world x values through the
//   drag's bounds hook (the drag calls it only with useMinMaxBounds).

#include "components/input/TapAndMove.h"
#include "engine/physics/Rigidbody2D.h"

class Image;
class Tap;

class TapAndMoveRigidbody : public TapAndMove {
 public:
  Ref<Rigidbody2D> rigidbody;     // taken from the own object at start
  float maxRotationPower = 0;     // degrees per frame; above 0 the twist is clamped to it
  RigidbodyType2D _rigidbodyType2D = RigidbodyType2D::Dynamic;  // the type found at start

  void Start() override;
  void OnGesture(const GestureFingers& fingers) override;
  void LateUpdate() override {}  // the body moves in the physics step instead
  void FixedUpdate() override;

  static void Describe(Fields<TapAndMoveRigidbody> f);

 private:
  void Drag(Rigidbody2D& body, Vector2 start);
  void Return(Rigidbody2D& body, Vector2 start);
  /// A point in the parent's local space (where the start and the radius live) in world space.
  Vector2 ParentToWorld(Vector3 local) const;
  static void Hold(Rigidbody2D& body);
};

class TapAndMoveCollision : public BaseTrigger {
 public:
  std::vector<Ref<Image>> images;
  bool rotateOnTap = true;
  Color highlightColor = Color::red();
  Ref<Tap> _tap;
  bool _collided = false;
  Color _currentColor = Color::white();
  int _numCollisions = 0;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerStay2D(Collider2D* other) override;
  void OnTriggerExit2D(Collider2D* other) override;
  /// Sets the colour on every image, unless it is the one applied last.
  void ColorImages(Color color);

  static void Describe(Fields<TapAndMoveCollision> f);

 private:
  void OnTap();
};

class TapAndMoveUnlocker : public BaseTrigger {
 public:
  Ref<BaseTrigger> waitForTrigger;           // its completion lifts the max radius (unlockMaxRadius)
  Ref<BaseTrigger> unlockDimensionsTrigger;  // its completion lifts the axis locks
  bool tapAndMoveReset = false;              // the reset of unlockTapAndMoveTrigger disables the drag again
  Ref<BaseTrigger> unlockTapAndMoveTrigger;  // its completion enables the drag
  Ref<BaseTrigger> disableTapAndMoveResetTrigger;  // its completion stops the re-disabling
  Ref<TapAndMove> tapAndMove;
  bool unlockMaxRadius = false;
  bool _tapAndMoveResetEnabled = true;

  void Start() override;
  void OnDestroy() override;
  void UnlockTapAndMove();
  void LockTapAndMove();
  void UnlockDimensions();
  void SetTapAndMoveResetEnable();
  void Unlock();

  static void Describe(Fields<TapAndMoveUnlocker> f);

 private:
  /// Adds (or, on destroy, removes) every subscription the fields ask for.
  void Subscribe(bool add);
};

class TapAndMoveHorizontalBounds : public Behaviour {
 public:
  Ref<TapAndMove> tapAndMoveComponent;
  Vector2 bounds;  // x: the smallest, y: the largest world x

  /// Replaces any handler of the drag's bounds hook with its own; on destroy leaves none.
  void Start() override;
  void OnDestroy() override;
  void ClampPosition();

  static void Describe(Fields<TapAndMoveHorizontalBounds> f);
};
