/*
 * Measures a hand turn between the start and stop events of tapAndRotate, then hands the blades
 * over to a routine. The press records a start angle and switches the frame update on, Update
 * latches _exceededDeltaAngle, and the release reads that latch. _started is set once the fan runs
 * and makes both handlers ignore later presses.
 */
#include "components/input/FanStarter.h"

#include <algorithm>

#include "components/input/TapAndRotate.h"
#include "engine/core/Time.h"
#include "foundation/MathExt.h"

void FanStarter::Start() {
  SetEnabled(false);
  _started = false;
  if (TapAndRotate* turn = tapAndRotate.get()) {
    turn->onStartTracking.Add(this, &FanStarter::OnStartRotate);
    turn->onStopTracking.Add(this, &FanStarter::OnStopRotate);
  }
}

void FanStarter::OnDestroy() {
  if (TapAndRotate* turn = tapAndRotate.get()) {
    turn->onStartTracking.Remove(this, &FanStarter::OnStartRotate);
    turn->onStopTracking.Remove(this, &FanStarter::OnStopRotate);
  }
}

void FanStarter::OnStartRotate() {
  Transform* blades = rotationTransform.get();
  if (_started || !blades) return;
  SetEnabled(true);
  _exceededDeltaAngle = false;
  _startAngle = blades->eulerAngles().z;
}

// The flag stays set for the rest of the press, even if the blades are turned back. From a start
// of 10 degrees to a current 320 the difference of -310 wraps to 50, which passes the default 45.
void FanStarter::Update() {
  Transform* blades = rotationTransform.get();
  if (!blades) return;
  // Start minus current, within half a turn: positive for a clockwise turn.
  if (MathExt::GetDeltaAngle(blades->eulerAngles().z, _startAngle) > deltaAngle) _exceededDeltaAngle = true;
}

void FanStarter::OnStopRotate() {
  SetEnabled(false);
  if (!_exceededDeltaAngle || _started) return;
  _started = true;
  if (TapAndRotate* turn = tapAndRotate.get()) turn->SetEnabled(false);
  StartRoutine(Spin());
}

// With the default values the blades turn 100 degrees before completion and 200 after it.
Routine FanStarter::Spin() {
  co_await SpinFor(completeDelay);
  SetComplete();
  co_await SpinFor(afterCompleteRotationDuration);
}

Routine FanStarter::SpinFor(float seconds) {
  // The last frame turns only for the time left, so the spin lasts exactly `seconds`.
  for (float left = seconds; left > 0;) {
    co_await NextFrame{};
    // Looked up again after each wait, since the blades may have gone meanwhile. Returning ends
    // just this stretch, so Spin still completes the trigger.
    Transform* blades = rotationTransform.get();
    if (!blades) co_return;
    const float step = std::min(Time::deltaTime, left);
    left -= step;
    const Vector3 e = blades->eulerAngles();
    blades->SetEulerAngles({e.x, e.y, e.z + rotationSpeed * step});
  }
}

void FanStarter::Describe(Fields<FanStarter> f) {
  BaseTrigger::Describe(f);
  f("tapAndRotate", &FanStarter::tapAndRotate)("rotationTransform", &FanStarter::rotationTransform);
  f("deltaAngle", &FanStarter::deltaAngle)("rotationSpeed", &FanStarter::rotationSpeed);
  f("completeDelay", &FanStarter::completeDelay)("afterCompleteRotationDuration", &FanStarter::afterCompleteRotationDuration);
  f("_startAngle", &FanStarter::_startAngle)("_started", &FanStarter::_started)("_exceededDeltaAngle", &FanStarter::_exceededDeltaAngle);
}
