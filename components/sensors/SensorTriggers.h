#pragma once
// The motion-sensor triggers. The level controller only looks for them in a template (a level
// that needs an accelerometer is skipped on a device without one); their behaviour comes with
// the sensor mechanics.

#include "game/BaseTrigger.h"

/// The gyroscope trigger (a name only, until the sensor mechanics come).
class GyroTrigger : public BaseTrigger {};
/// The shake trigger (a name only, until the sensor mechanics come).
class AxelerometrShake : public BaseTrigger {};
/// The tilt trigger (a name only, until the sensor mechanics come).
class AxelerometrMove : public BaseTrigger {};
