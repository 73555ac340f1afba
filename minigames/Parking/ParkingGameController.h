#pragma once
// Driving a car into its spot with the control panel's cross joystick (through a
// CrossJoystickWaiter): up and down drive along the car's own up axis, left and right turn it. A
// direction acts in the frames the joystick reported it; the car halts as soon as it is let go.
// The spot slides to `targetX` when `slideTrigger` completes and back to where it began when
// `slideBackTrigger` does; one slide runs at a time, a new one stops the running one. The car
// stops for good once the level's final trigger or any of its restart triggers completes. This
// trigger never completes by itself: the level's own triggers (a receiver for the car) decide.
//
// Units: `speed` world units per second, `speedAngular` degrees per second, `targetX` and
// `moveParkingSpeed` the spot's local units (per second).

#include <vector>

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class CrossJoystickWaiter;
class Rigidbody2D;

class ParkingGameController : public BaseTrigger {
 public:
  Ref<CrossJoystickWaiter> crossJoystickWaiter;
  Ref<Rigidbody2D> player;
  float speed = 10;
  float speedAngular = 10;
  Ref<BaseTrigger> slideTrigger;
  Ref<BaseTrigger> slideBackTrigger;
  float targetX = -511;
  Ref<Transform> parking;
  float moveParkingSpeed = 200;
  bool _isLeft = false;
  bool _isRight = false;
  bool _isUp = false;
  bool _isDown = false;
  float _baseX = 0;
  bool _stop = false;

  void OnLeft() { _isLeft = true; }
  void OnRight() { _isRight = true; }
  void OnUp() { _isUp = true; }
  void OnDown() { _isDown = true; }
  void OnStop() { _stop = true; }
  void OnSlide();
  void OnSlideBack();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<ParkingGameController> f);

 private:
  /// Moves the spot's local x to `x` by at most moveParkingSpeed a second, then ends.
  Routine MoveZone(float x);
  void Slide(float x);
  /// The triggers whose completion stops the car: the level's restart triggers and final trigger.
  std::vector<Ref<BaseTrigger>> stopTriggers_;
  RoutineHandle slide_;
};
