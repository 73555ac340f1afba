#pragma once
// Batting from the batter's eyes: a pitching machine fires balls that grow as they fly at the
// player; a swing sends the ball in flight away, and a ball not hit in time reaches the player.
//
// - BaseBallGameController: the pitch timer. It waits maxTime, then before each of lifeCount
//   pitches a pause drawn in [minTime, maxTime]; it completes one pause after the last pitch.
// - PitchMachineController: fires the balls (copies of its template, made at the scene root and
//   destroyed with the machine), hides one entry of the remaining-ball display per pitch, keeps
//   the crack picture on the ball in flight, and completes when a ball reaches the player.
// - FlyBallController: on each ball, with a 2D rigid body: a random starting velocity, growth to
//   targetScale over its flight, the swing that sends it away shrinking over the flight time it
//   had left, and the end of the ball.

#include <vector>

#include "engine/core/Component.h"
#include "game/BaseTrigger.h"

class FlyBallController;
class Rigidbody2D;
class Transform;

class PitchMachineController : public BaseTrigger {
 public:
  Ref<FlyBallController> flyBallControllerPrefab;  // the ball template, kept inactive
  Ref<Transform> crashGlass;                       // the crack picture that follows the ball in flight
  std::vector<Ref<GameObject>> balls;              // the remaining-ball display, one per pitch
  Ref<FlyBallController> _current;                 // the last ball fired
  int _currentIndex = 0;

  /// A copy of the ball template at the scene root, in the template's place, given this machine
  /// and activated; then the next entry of the display is hidden.
  void Fire();
  /// A ball reached the player.
  void HitToPlayer();

  void LateUpdate() override;
  /// Balls still flying go with the machine (they live at the scene root, outside the level).
  void OnDestroy() override;
  static void Describe(Fields<PitchMachineController> f);

 private:
  std::vector<Ref<FlyBallController>> _flying;
};

class BaseBallGameController : public BaseTrigger {
 public:
  Ref<PitchMachineController> pitchMachineController;
  float minTime = 1.5f;  // seconds
  float maxTime = 3.5f;  // seconds
  int lifeCount = 5;     // pitches still to come
  float _time = 0;       // seconds to the next pitch; maxTime at the start

  BaseBallGameController();
  void Start() override;
  void Update() override;
  static void Describe(Fields<BaseBallGameController> f);
};

class FlyBallController : public Behaviour {
 public:
  float minVelocityX = 0, maxVelocityX = 0, minVelocityY = 0, maxVelocityY = 0;
  float timerToChangeLayer = 0;  // seconds; then the ball moves to render layer 0
  float timerToDestroy = 0;      // flight time, counting down
  Ref<PitchMachineController> pitchMachineController;
  float targetScale = 0;  // size at the end of the flight; 0 once hit
  Ref<BaseTrigger> hitToPlayerBite;  // the swing
  float _timerToDestroy = 0;  // the full flight time
  float _startScale = 0;      // the size at the start, and again at the hit
  float _hitTime = 0;         // time flown; after the hit, the flight time that was left

  /// The swing: the ball shrinks to nothing over the flight time it had left and flies off up
  /// and to a random side.
  void HitToPlayerBite();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<FlyBallController> f);

 private:
  Ref<Rigidbody2D> _rigidbody;
  bool _subscribed = false;
};
