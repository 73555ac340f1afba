#pragma once
// The sling: the player pulls the pocket away from its rest point, the aim marker moves the
// opposite way, and when the pocket's drag resets the ball leaves the pocket and flies in a
// straight line to where the marker stood at that moment. The hit is decided at the shot: the
// marker must lie within the target receiver's radius (the radius itself counts).
//
// - SlingGameController: shoots its balls in order; every ball on its target wins, a miss
//   restarts the level.
// - SlingBall: one ball and its flight.
// - SlingTapAndMove: the pocket drag; tells of every release and glides back without snapping.
// - AimController: the aim marker, mirrored from the ball's pull and scaled by
//   aimMaxRadius / ballMaxRadius.
// - AimLine: the aim line, tilted in depth so that its flat projection reaches the marker.
// - Sling2GameController and SlingBall2: the balls are loaded by dragging loose balls into
//   receivers; the level's other triggers decide the game.
//
// Subscriptions to a ball's callbacks are made when the ball is shown and never removed; each
// ball is shown once.

#include <vector>

#include "components/input/TapAndMove.h"
#include "game/BaseTrigger.h"

class AimController;
class BaseLevel;
class DrawLine;
class Image;
class Reciver;
class TapAndMoveReciver;

/// The ball leaves the pocket for `flightParent`, keeping its world position; its flight runs from
/// there to where the marker stands now.
void LaunchSlingBall(Transform* ball, Transform* flightParent, const Transform* aim, Vector3& start, Vector3& end);
/// One frame of a ball's straight flight: the ball at lerp(start, end, iterator), then the
/// iterator grows by speed x frame time. Once the iterator has reached 1 the ball is put exactly on
/// the end and the answer is true: the flight is over.
bool StepSlingFlight(Transform* ball, Vector3 start, Vector3 end, float& iterator, float speed);
/// The squared distance from the marker to the target is at most the target's radius squared.
bool AimInReciver(const Transform& aim, const Reciver& target);

/// One ball of the sling: idle until the pocket's reset shoots it, then flying to the marker.
class SlingBall : public Behaviour {
 public:
  Ref<BaseTrigger> slingTapAndMove;  // the pocket drag whose reset fires the shot
  Ref<Transform> aim;                // its world position at the shot is the end of the flight
  float speed = 0;                   // flight progress per second (1 / flight time)
  Ref<Transform> ball;               // the visible ball, which leaves the pocket
  Ref<Transform> newTransform;       // parent of the ball during its flight
  Ref<Reciver> target;               // optional; its radius judges the shot
  bool _isShot = false;
  Vector3 _startPosition;  // world
  Vector3 _endPosition;    // world
  float _iterator = 0;     // flight progress, 0..1
  bool _isActive = false;  // flying
  bool _targetHit = false;
  Event<> onAimHit;
  Event<> onAimLost;
  Event<> onBallShot;

  /// The image on `ball`.
  Image* BallImage() const;
  /// The squared distance between the marker and the target is at most its radius squared.
  bool CheckAimInTarget() const;

  void OnEnable() override;
  void OnDisable() override;
  /// Once only: leaves the pocket for newTransform and judges the hit at this moment.
  virtual void Shot();
  void Update() override;

  static void Describe(Fields<SlingBall> f);
};

/// The game: shows its balls one at a time; a hit shows the next, the last hit completes it and a
/// miss restarts the level.
class SlingGameController : public BaseTrigger {
 public:
  std::vector<Ref<SlingBall>> balls;  // shot in this order
  Ref<BaseLevel> baseLevel;           // restarted on a miss
  Ref<DrawLine> leftLine;             // the bands: their toTransform follows the current ball
  Ref<DrawLine> rightLine;
  Ref<DrawLine> aimLine;  // its fromTransform follows the current ball; its image shows while aiming
  Ref<AimController> aim;  // its image shows while aiming
  int _step = 0;           // index of the current ball

  void Start() override;
  /// Shows the ball at _step, hooks its callbacks and points the bands, the aim line and the
  /// marker at it, and hides the ball before it.
  void OnNext();
  virtual void OnTargetHit();
  virtual void OnTargetLost();
  virtual void OnBallShot();
  virtual SlingBall* GetNextBall();
  /// Null while _step < 1.
  virtual SlingBall* GetPreviousBall();

  static void Describe(Fields<SlingGameController> f);

 protected:
  /// Shows or hides the marker's image and the aim line's.
  void ShowAiming(bool shown);
};

/// The pocket: a drag that tells of every release first, and glides back to the rest point it had
/// at start (without deltaStartPosition), resetting once there.
class SlingTapAndMove : public TapAndMove {
 public:
  Vector3 _startPositionWithoutDelta;  // the target's local position at start
  Event<> onPointerUpExit;             // every release over the pocket, before the drag's own

  void Start() override;
  void ReturnToStart() override;
  void OnPointerUp(PointerEventData& eventData) override;

  static void Describe(Fields<SlingTapAndMove> f);
};

/// The aim marker: its start point plus the ball's pull from its own start, turned round and
/// scaled by aimMaxRadius / ballMaxRadius (not clamped). A ballMaxRadius of 0 keeps it at its start.
class AimController : public Behaviour {
 public:
  Ref<Transform> ball;  // the property `Ball`
  float ballMaxRadius = 0;
  float aimMaxRadius = 0;
  Ref<Transform> _transform;
  Vector3 _startBallPosition;  // world, at start
  Vector3 _startAimPosition;   // world, at start

  Transform* Ball() const { return ball.get(); }
  void SetBall(Transform* value) { ball = value; }
  /// The marker's offset from its start point for the ball where it is now.
  Vector3 MoveAim() const;

  void Start() override;
  void Update() override;

  static void Describe(Fields<AimController> f);
};

/// The aim line: tilted about x and y so that its flat projection reaches the marker. Ratios past
/// 1 (the marker beyond the line's length, or float error) are clamped.
class AimLine : public Behaviour {
 public:
  Ref<Transform> aim;
  float startAngle = 0;  // degrees
  Ref<Transform> _transform;
  float _projectionLength = 0;
  float _aimLength = 0;
  float _startAimX = 0;

  void RecalculateAngle();

  void Start() override;
  void Update() override { RecalculateAngle(); }

  static void Describe(Fields<AimLine> f);
};

/// The sling whose balls are loaded by dragging loose balls into receivers; it neither wins nor
/// loses by itself.
class Sling2GameController : public SlingGameController {
 public:
  std::vector<Ref<TapAndMoveReciver>> recivers;

  void Start() override;
  /// Hides the receiver and its loose ball and gives the ball at _step the loose ball's picture.
  /// A load past the last ball is ignored.
  void OnReciverComplete(TapAndMoveReciver* reciver);
  void OnTargetHit() override;
  void OnTargetLost() override;

  static void Describe(Fields<Sling2GameController> f);
};

/// A loose ball of the loading sling: shoots only while a receiver pulls it in; how the shot is
/// called is up to the level.
class SlingBall2 : public SlingBall {
 public:
  Ref<TapAndMove> _tapAndMove;  // on its own object

  void OnEnable() override;
  void Shot() override;

  static void Describe(Fields<SlingBall2> f);
};
