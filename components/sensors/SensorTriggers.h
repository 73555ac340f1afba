#pragma once
// The motion-sensor triggers: puzzles solved by moving the phone itself. Each reads the
// accelerometer (in g along the screen axes, gravity included); a reading of exactly (0, 0, 0)
// means the device reports nothing, and that frame or physics step is skipped. The level
// controller looks for these components in a level template and skips the level on a device
// without an accelerometer.
//
// - GyroTrigger: complete while the phone is held in an attitude (per axis within delta of
//   target, bounds included); without useUnComplete it stays complete once reached.
// - GyroRotation: turns its rectangle with the phone's tilt (the mean of the last `damping`
//   angles) and completes after `answerDamping` frames in a row within deltaComplete degrees of
//   correctAngle.
// - AxelerometrShake: counts crossings of a smoothed-acceleration threshold (a jolt, then the calm
//   after it, counts two) within shakeTime seconds of the first.
// - AxelerometrMove: moves its object (or its rigid body, by velocity) with the tilt, in the
//   physics step, once the tilt has changed by trashHold from the first reading. It never
//   completes by itself.

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class BaseLevel;
class Rigidbody2D;

class GyroTrigger : public BaseTrigger {
 public:
  Vector3 target;  // acceleration to hold, g
  Vector3 delta;   // allowed deviation per axis, g
  bool useUnComplete = false;

  void Update() override;
  void OnDisable() override;
  static void Describe(Fields<GyroTrigger> f);

 protected:
  /// One frame with a non-zero reading `a`.
  virtual void CheckAcceleration(Vector3 a);
};

class GyroRotation : public GyroTrigger {
 public:
  int damping = 10;
  int answerDamping = 10;
  float startDelta = 30;     // degrees added to the raw tilt angle
  float deltaComplete = 20;  // degrees
  float correctAngle = 0;    // degrees
  Ref<Transform> _rectTransform;  // the own transform when unset
  std::vector<float> _alphas;     // oldest first
  int _correctAnswerNumFrames = 0;

  void Start() override;
  static void Describe(Fields<GyroRotation> f);

 protected:
  void CheckAcceleration(Vector3 a) override;

 private:
  /// Counts the frames near the answer; true once there have been answerDamping in a row.
  bool CheckAnswer(float alpha);
};

class AxelerometrShake : public BaseTrigger {
 public:
  float shakeTime = 1;  // seconds
  int shakeCount = 3;
  bool autoReset = false;
  int _currentShakeCount = 0;
  float _startTime = 0;  // engine time the window opened; 0: none open
  float accelerometerUpdateInterval = 1.0f / 60;
  float lowPassKernelWidthInSeconds = 1;
  float shakeDetectionThreshold = 2;  // g; holds its square once started
  float lowPassFilterFactor = 0;      // set at start
  Vector3 lowPassValue;
  Vector3 deltaAcceleration;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Reset() override;
  /// Clears the count and the window, nothing else.
  void Clear();
  static void Describe(Fields<AxelerometrShake> f);

 private:
  Routine OpenWindowNextFrame();
  /// Whether this reading crosses the threshold in the direction the count waits for.
  bool Crossing() const;
};

class AxelerometrMove : public BaseTrigger {
 public:
  float speed = 10;       // world units per g per second
  float trashHold = 0.3f;  // g of tilt change that starts the movement
  Ref<Rigidbody2D> targetRigidbody2D;
  Vector3 _startAcceleration;
  Ref<BaseLevel> _baseLevel;
  bool _trashHoldComplete = false;

  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  static void Describe(Fields<AxelerometrMove> f);

 private:
  Routine SwitchGyroscopeOnNextFrame();
  /// Steps 2 and 3: false while the reading is zero or the tilt is still below the threshold.
  bool TiltStarted(Vector3 a);
};
