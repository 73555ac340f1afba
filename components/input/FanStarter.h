#pragma once
// A fan to start by hand: the player turns the blades with `tapAndRotate`; a press that turns
// them clockwise more than `deltaAngle` degrees (within half a turn) starts the fan when let go.
// It then spins by itself at `rotationSpeed` degrees a second, completes after `completeDelay`
// seconds, spins `afterCompleteRotationDuration` seconds more and stops where it is. A started
// fan cannot be turned by hand again.
//
// The frame update runs only while a press is being measured; the spin is a routine on this
// component, which goes on while the frame update is off.

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class TapAndRotate;

class FanStarter : public BaseTrigger {
 public:
  Ref<TapAndRotate> tapAndRotate;
  Ref<Transform> rotationTransform;  // the blades; their world z angle is watched and spun
  float deltaAngle = 45;             // degrees of clockwise turn needed in one press
  float rotationSpeed = 100;         // degrees per second
  float completeDelay = 1;           // seconds of spin before completing
  float afterCompleteRotationDuration = 2;  // seconds of spin after completing
  float _startAngle = 0;
  bool _started = false;
  bool _exceededDeltaAngle = false;

  /// The blades are pressed.
  void OnStartRotate();
  /// The blades are let go.
  void OnStopRotate();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<FanStarter> f);

 private:
  Routine Spin();
  /// Turns the blades at rotationSpeed for `seconds`, frame by frame.
  Routine SpinFor(float seconds);
};
