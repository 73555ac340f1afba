#pragma once
// The colour-target sling: the player loads the pocket by dragging a loose ball into one of the
// loading receivers, pulls the pocket and lets go. The ball is shot on the release, before the
// pocket springs back, so the aim marker's place at that moment decides: the first target in
// order that is still free and holds the marker is hit, shows its coloured picture and can never
// be hit again. A hit frees the receivers for the next ball; a miss restarts the level. The game
// never completes by itself: the level's triggers over the coloured pictures decide the win.
//
// - Sling3GameController: wires the receivers, loads a ball and hides or shows the aiming.
// - SlingBall3: one loose ball, enabled once loaded; its flight as the sling's own ball's.
//
// The pocket is a SlingTapAndMove and the marker an AimController (minigames/Sling/).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/Fields.h"

class AimController;
class BaseLevel;
class DrawLine;
class Reciver;
class SlingTapAndMove;
class SpriteRenderer;

/// A loose ball of the colour-target sling: shot on the pocket's release once loaded.
class SlingBall3 : public Behaviour {
 public:
  Ref<SlingTapAndMove> slingTapAndMove;  // the pocket; its release fires the shot
  Ref<Transform> aim;                    // the aim marker
  float speed = 0;                       // flight progress per second
  Ref<Transform> ball;                   // the visible ball
  Ref<Transform> newTransform;           // parent of the ball during flight
  std::vector<Ref<Reciver>> targets;     // tested in this order
  std::vector<Ref<GameObject>> coloredTargets;  // the coloured picture of each target
  bool _isShot = false;
  bool _isActive = false;  // flying
  Vector3 _startPosition;  // world
  Vector3 _endPosition;    // world
  float _iterator = 0;     // flight progress, 0..1
  int _targetHit = -1;     // index of the target hit, -1 for none
  Event<> onAimHit;
  Event<> onAimLost;
  Event<> onBallShot;

  /// The sprite renderer on `ball`.
  SpriteRenderer* BallSprite() const;
  /// The squared distance from the marker to the target is at most its radius squared.
  bool CheckAimInTarget(const Reciver& target) const;

  void OnEnable() override;
  void OnDisable() override;
  /// Once only: leaves the pocket and takes the first free target holding the marker.
  virtual void Shot();
  void Update() override;

  static void Describe(Fields<SlingBall3> f);
};

/// Runs the colour-target sling (a plain component, not a trigger).
class Sling3GameController : public Behaviour {
 public:
  Ref<BaseLevel> baseLevel;          // restarted on a miss
  std::vector<Ref<Reciver>> recivers;  // the loading receivers; each one's target is a loose ball
  Ref<DrawLine> aimLine;             // shown while aiming
  Ref<AimController> aim;            // its sprite renderer shows while aiming

  void Start() override;
  /// Hides every receiver, hands the loaded ball to the receiver's parent as a sling ball and
  /// aims with it.
  void OnReciverComplete(Reciver* reciver);
  void OnNext(GameObject* ball);
  void OnTargetHit();
  void OnTargetLost();
  void OnBallShot();

  static void Describe(Fields<Sling3GameController> f);

 private:
  void ShowAiming(bool shown);
  void ShowRecivers(bool shown);
};
