#pragma once
// Figures with a 2D rigid body moved by the control panel's four-way cross joystick, through a
// CrossJoystickWaiter whose callbacks fire every frame while a direction is held. Neither decides
// the level: its own triggers do (an exit receiver, a zone at the goal).
//
// - PlayerController: a side-view figure that walks left and right and climbs up and down only
//   close to a ladder, hanging on it without gravity.
// - MazeGameController: a top-view figure moved through a maze in four directions (two at once
//   go diagonally), held still once the level is complete.
//
// Units: speeds in world units per second (the game canvas is 0.01 world units per canvas unit:
// 3 is 300 canvas units a second), `ladderMaxDistance` in the level's canvas units. Both add their handlers to the
// waiter when they start and never remove them; the handlers hold weak references, so a figure
// destroyed first is simply skipped.

#include "engine/core/Component.h"
#include "game/BaseTrigger.h"

class BaseLevel;
class CrossJoystickWaiter;
class Rigidbody2D;

// A side-view figure walking under the cross joystick and climbing a ladder while close to it.
class PlayerController : public Behaviour {
 public:
  Ref<Rigidbody2D> rigidbody2D;
  Ref<CrossJoystickWaiter> joystick;
  Ref<Transform> ladder;  // only its world x matters
  float speed = 10;
  float ladderMaxDistance = 1;
  float _defaultGravityScale = 1;  // the body's gravity scale when the component started
  bool _closeToLadder = false;     // refreshed each frame
  bool _movingUp = false;          // a climb input is active
  float _movingUpTime = -1;        // game time of the last climb input

  void OnLeft();
  void OnRight();
  /// Climb inputs act only while close to the ladder; the climb stops dead 0.1 s after the last.
  void OnUp();
  void OnDown();
  /// The ladder's x within ladderMaxDistance (canvas units) of the body's; false without a ladder
  /// or a body.
  bool IsCloseToLadder() const;

  void Start() override;
  void Update() override;
  static void Describe(Fields<PlayerController> f);

 private:
  void Climb(float ySpeed);
};

// A top-view maze figure: each frame its velocity follows the directions the joystick reported
// since the last frame (left over right, up over down) and is zero on an axis with none. It never
// completes by itself.
class MazeGameController : public BaseTrigger {
 public:
  float speed = 10;
  Ref<Rigidbody2D> player;
  Ref<CrossJoystickWaiter> crossJoystickWaiter;
  bool _isLeft = false;
  bool _isRight = false;
  bool _isUp = false;
  bool _isDown = false;
  Ref<BaseLevel> _baseLevel;  // the level current when the component started

  void OnLeft() { _isLeft = true; }
  void OnRight() { _isRight = true; }
  void OnUp() { _isUp = true; }
  void OnDown() { _isDown = true; }

  void Start() override;
  void Update() override;
  static void Describe(Fields<MazeGameController> f);
};
