/*
 * Samples the object's movement between frames and counts changes of direction. Update first
 * applies the delay and the time window, then compares the new movement with _lastMove, so the
 * order of its steps matters.
 */
#include "components/input/Shake.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

void Shake::Start() { Clear(); }

void Shake::Clear() {
  _currentShakeCount = 0;
  _lastPosition = transform()->position();
  _startTime = 0;
  _lastMove = Vector3::zero();
}

void Shake::Update() {
  if (Complete) return;
  const float now = Time::time;
  // Leaves _lastPosition and _lastMove untouched, so the first sample after the delay covers all
  // the movement made during it.
  if (now - _lastShakeTime < shakeDelay) return;
  if (_startTime > 0 && now - _startTime > shakeTime) {
    Clear();
    Debug::LogFormat("_currentShakeCount = {0}", _currentShakeCount);
  }
  const Vector3 position = transform()->position();
  const Vector3 move = position - _lastPosition;
  if (move != Vector3::zero()) {
    if (_startTime <= 0) _startTime = now;
    // A negative product means opposite signs, as with 0.2 and -0.1. A turn on both axes at once
    // counts once.
    const bool reversed = (useVerticalShake && move.y * _lastMove.y < 0) || (useHorizontalShake && move.x * _lastMove.x < 0);
    if (reversed) {
      ++_currentShakeCount;
      _lastShakeTime = now;
      if (_currentShakeCount >= shakeCount) SetComplete();
    }
  }
  _lastMove = move;  // also when still: a pause at a turn breaks the reversal
  _lastPosition = position;
}

void Shake::Describe(Fields<Shake> f) {
  BaseTrigger::Describe(f);
  f("useVerticalShake", &Shake::useVerticalShake)("useHorizontalShake", &Shake::useHorizontalShake);
  f("shakeTime", &Shake::shakeTime)("shakeDelay", &Shake::shakeDelay)("shakeCount", &Shake::shakeCount);
}
