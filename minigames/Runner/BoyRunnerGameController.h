#pragma once
// A side-scrolling runner: the figure (a 2D rigid body) stays where it is while the level strip
// slides left under it. A finger anywhere on the screen jumps it off an object named "Floor"; each
// completion of the gyroscope trigger turns gravity upside down (the figure then runs on the
// ceiling); the obstacle counter's completion kills it, and the level's final trigger stops it.
// It wins and loses nothing itself: the level's triggers decide.
//
// Units: `speed` in the strip's local units per second, `jump` in world units per second,
// `gravity` in world units per second squared (added to the body's own gravity), `timeOut` in
// seconds. Everything moves in the physics step.

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

class BaseTrigger;
class FrameAnimation;
class GyroTrigger;
class MultyTriggerCounter;
class Rigidbody2D;
class Transform;

class BoyRunnerGameController : public Behaviour {
 public:
  Ref<Rigidbody2D> boy;  // its object's rect height is the figure's height
  Ref<Transform> deadBoy;
  Ref<FrameAnimation> boyFrameAnimation;
  Ref<Transform> level;
  Ref<GyroTrigger> gyroTrigger;
  Ref<MultyTriggerCounter> deadTriggerCounter;
  float speed = 10;
  float jump = 10;
  float gravity = 10;
  float timeOut = 2;
  float _boyVerticalSize = 0;
  bool _isDead = false;
  bool _stop = false;
  float _jumpDelay = 0;

  void OnGyroComplete();
  void OnDead();
  void OnComplete();
  /// A ray from the figure's position, down (up while gravity is flipped), of 0.51 of its height,
  /// meets an object named exactly "Floor".
  bool IsGround() const;

  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  static void Describe(Fields<BoyRunnerGameController> f);

 private:
  void SetRunning(bool running);
  Ref<BaseTrigger> finalTrigger_;  // the level's final trigger as subscribed at start
};
