/*
 * Turns accelerometer readings into puzzle progress: holding an attitude, turning a picture,
 * shaking, or moving an object. The attitude triggers share one Update, which drops empty readings
 * and hands the rest to a virtual check, so the rotating variant replaces only that check. The
 * shake trigger subtracts a slow average from each reading and counts what is left, while the
 * mover waits for a first change of tilt and then drives its object in the physics step. The
 * gyroscope switch is global: disabling any attitude trigger or mover turns it off for all.
 */
#include "components/sensors/SensorTriggers.h"

#include <cmath>
#include <numeric>

#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/BaseLevel.h"
#include "game/GameController.h"

namespace {
bool NoReading(Vector3 a) { return a == Vector3::zero(); }
}  // namespace

// --- GyroTrigger -------------------------------------------------------------------------------

void GyroTrigger::Update() {
  const Vector3 a = Input::acceleration();
  if (NoReading(a)) return;
  CheckAcceleration(a);
}

void GyroTrigger::CheckAcceleration(Vector3 a) {
  // Without useUnComplete a reached attitude is final, so later readings are not even compared.
  if (Complete && !useUnComplete) return;
  const bool inside = std::abs(a.x - target.x) <= delta.x && std::abs(a.y - target.y) <= delta.y &&
                      std::abs(a.z - target.z) <= delta.z;
  if (inside) {
    if (!Complete) SetComplete();
  } else if (useUnComplete && Complete) {
    Reset();
  }
}

void GyroTrigger::OnDisable() { Input::gyro().enabled = false; }

void GyroTrigger::Describe(Fields<GyroTrigger> f) {
  BaseTrigger::Describe(f);
  f("target", &GyroTrigger::target);
  f("delta", &GyroTrigger::delta);
  f("useUnComplete", &GyroTrigger::useUnComplete);
}

// --- GyroRotation ------------------------------------------------------------------------------

void GyroRotation::Start() {
  if (!_rectTransform) _rectTransform = transform();
}

void GyroRotation::CheckAcceleration(Vector3 a) {
  if (Complete && !useUnComplete) return;  // the picture stops turning too
  // The result is in degrees: a reading of (0, -1, 0) gives 0 and (-1, 0, 0) gives 90, so with the
  // default startDelta they become 30 and 120.
  const float raw = std::atan2(-a.x, -a.y) * 57.29578f + startDelta;
  _alphas.push_back(raw);
  // One sample goes in and at most one comes out, so the mean covers up to damping samples, and
  // fewer in the first frames. With damping at 1 or more the newest sample stays and the mean has
  // something to divide by.
  if (static_cast<int>(_alphas.size()) > damping) _alphas.erase(_alphas.begin());
  const float alpha = std::accumulate(_alphas.begin(), _alphas.end(), 0.0f) / static_cast<float>(_alphas.size());

  // Call this exactly once per reading, because it advances the frame counter. Completing takes
  // answerDamping good frames, but with useUnComplete a single bad frame zeroes the counter and
  // resets the trigger at once.
  const bool passed = CheckAnswer(alpha);
  if (passed && !Complete)
    SetComplete();
  else if (!passed && Complete && useUnComplete)
    Reset();

  if (Transform* rect = _rectTransform.get()) {
    Vector3 angles = rect->localEulerAngles();
    angles.z = alpha;
    rect->SetLocalEulerAngles(angles);
  }
}

bool GyroRotation::CheckAnswer(float alpha) {
  // The difference is taken the short way round the circle: 350 against a correct angle of 0 is 10
  // degrees off, not 350, and passes the default limit of 20.
  const float d = Mathf::DeltaAngle(alpha, correctAngle);
  _correctAnswerNumFrames = std::abs(d) < deltaComplete ? _correctAnswerNumFrames + 1 : 0;
  return _correctAnswerNumFrames >= answerDamping;
}

void GyroRotation::Describe(Fields<GyroRotation> f) {
  GyroTrigger::Describe(f);
  f("damping", &GyroRotation::damping);
  f("answerDamping", &GyroRotation::answerDamping);
  f("startDelta", &GyroRotation::startDelta);
  f("deltaComplete", &GyroRotation::deltaComplete);
  f("correctAngle", &GyroRotation::correctAngle);
  f("_rectTransform", &GyroRotation::_rectTransform);
  f("_alphas", &GyroRotation::_alphas);
  f("_correctAnswerNumFrames", &GyroRotation::_correctAnswerNumFrames);
}

// --- AxelerometrShake --------------------------------------------------------------------------

void AxelerometrShake::Start() {
  Clear();
  // Start runs once per component, so a disable and enable never squares it again.
  shakeDetectionThreshold *= shakeDetectionThreshold;
  // This is the share of the gap the running average closes per frame; the defaults give (1/60) /
  // 1, about 0.017.
  lowPassFilterFactor = accelerometerUpdateInterval / lowPassKernelWidthInSeconds;
}

void AxelerometrShake::OnEnable() {
  // Starting the average at the current reading keeps gravity itself from looking like a jolt in
  // the first frames.
  lowPassValue = Input::acceleration();
  StartRoutine(OpenWindowNextFrame());
}

Routine AxelerometrShake::OpenWindowNextFrame() {
  co_await NextFrame{};
  // Because this is set a frame after enabling, the Clear in Start cannot wipe it when both run in
  // the same frame.
  _startTime = Time::time;
}

void AxelerometrShake::OnDisable() { Clear(); }

void AxelerometrShake::Clear() {
  _currentShakeCount = 0;
  _startTime = 0;
}

void AxelerometrShake::Reset() {
  // The count goes back to zero before the base reset, so anything that reacts to the reset
  // already finds a fresh attempt.
  Clear();
  BaseTrigger::Reset();
}

void AxelerometrShake::Update() {
  if (Complete) return;
  const Vector3 a = Input::acceleration();
  if (NoReading(a)) return;

  const float f = Mathf::Clamp01(lowPassFilterFactor);
  // The average follows slow changes such as gravity, and the remainder is the sudden part. With a
  // factor of 1/60, a jump of 3 g leaves 2.95 g in deltaAcceleration.
  lowPassValue += (a - lowPassValue) * f;
  deltaAcceleration = a - lowPassValue;

  // An expired window drops the partial count, yet the same reading is still tested below and can
  // open the next window as its first crossing.
  if (_startTime > 0 && Time::time - _startTime > shakeTime) {
    Clear();
    Debug::LogFormat("_currentShakeCount = {0}", _currentShakeCount);
  }
  if (!Crossing()) return;

  if (_startTime <= 0) _startTime = Time::time;
  ++_currentShakeCount;
  if (_currentShakeCount >= shakeCount) {
    SetComplete();
    // With autoReset the completion is only a pulse: it is announced, then the count and state are
    // cleared for the next shake.
    if (autoReset) Reset();
  }
}

bool AxelerometrShake::Crossing() const {
  // The squared length is compared with the squared threshold, which avoids a root: the default 2
  // g has become 4, so a remainder of (2, 1, 0) with square 5 is a jolt. Even counts wait for a
  // jolt and odd ones for calm, so one long jolt counts once, and a shakeCount of 3 means jolt,
  // calm, jolt.
  const float jolt = deltaAcceleration.sqrMagnitude();
  return _currentShakeCount % 2 == 0 ? jolt >= shakeDetectionThreshold : jolt < shakeDetectionThreshold;
}

void AxelerometrShake::Describe(Fields<AxelerometrShake> f) {
  BaseTrigger::Describe(f);
  f("shakeTime", &AxelerometrShake::shakeTime);
  f("shakeCount", &AxelerometrShake::shakeCount);
  f("autoReset", &AxelerometrShake::autoReset);
  f("_currentShakeCount", &AxelerometrShake::_currentShakeCount);
  f("_startTime", &AxelerometrShake::_startTime);
  f("accelerometerUpdateInterval", &AxelerometrShake::accelerometerUpdateInterval);
  f("lowPassKernelWidthInSeconds", &AxelerometrShake::lowPassKernelWidthInSeconds);
  f("shakeDetectionThreshold", &AxelerometrShake::shakeDetectionThreshold);
  f("lowPassFilterFactor", &AxelerometrShake::lowPassFilterFactor);
  f("lowPassValue", &AxelerometrShake::lowPassValue);
  f("deltaAcceleration", &AxelerometrShake::deltaAcceleration);
}

// --- AxelerometrMove ---------------------------------------------------------------------------

void AxelerometrMove::OnEnable() {
  if (GameController::instance) _baseLevel = GameController::instance->currentLevel;
  StartRoutine(SwitchGyroscopeOnNextFrame());
}

Routine AxelerometrMove::SwitchGyroscopeOnNextFrame() {
  // After this wait, an OnDisable that ran later in the enabling frame can no longer undo the
  // switch-on.
  co_await NextFrame{};
  Input::gyro().enabled = true;
}

void AxelerometrMove::OnDisable() { Input::gyro().enabled = false; }

void AxelerometrMove::FixedUpdate() {
  Rigidbody2D* body = targetRigidbody2D.get();
  const BaseLevel* level = _baseLevel.get();
  if (Complete || (level && level->complete)) {
    // A body keeps its last velocity, so it has to be stopped explicitly once the trigger or the
    // level is complete.
    if (body) body->SetVelocity(Vector2::zero());
    return;
  }
  const Vector3 a = Input::acceleration();
  if (!TiltStarted(a)) return;
  // The full reading sets the speed, not its change since the start: a.x of 0.5 at speed 10 is 5
  // units per second. Without a body, a step of 0.02 s moves the object 0.1 units.
  if (body)
    body->SetVelocity({a.x * speed, a.y * speed});
  else
    transform()->SetPosition(transform()->position() + Vector3{a.x, a.y, 0} * speed * Time::fixedDeltaTime);
}

bool AxelerometrMove::TiltStarted(Vector3 a) {
  if (NoReading(a)) return false;
  // The first non-zero reading becomes the baseline. From (0, -0.5), a tilt to (0.2, -0.2) changes
  // by 0.36 and passes the default 0.3; z is left out. Neither the baseline nor the passed flag is
  // cleared on disable, so a re-enabled mover starts moving at once.
  if (_startAcceleration == Vector3::zero()) _startAcceleration = a;
  if (_trashHoldComplete) return true;
  if (Vector3{a.x - _startAcceleration.x, a.y - _startAcceleration.y, 0}.magnitude() <= trashHold) return false;
  _trashHoldComplete = true;
  return true;
}

void AxelerometrMove::Describe(Fields<AxelerometrMove> f) {
  BaseTrigger::Describe(f);
  f("speed", &AxelerometrMove::speed);
  f("trashHold", &AxelerometrMove::trashHold);
  f("targetRigidbody2D", &AxelerometrMove::targetRigidbody2D);
  f("_startAcceleration", &AxelerometrMove::_startAcceleration);
  f("_baseLevel", &AxelerometrMove::_baseLevel);
  f("_trashHoldComplete", &AxelerometrMove::_trashHoldComplete);
}
