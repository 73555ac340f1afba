#pragma once
// The motion-sensor triggers. The level controller only looks for them in a template (a level
// that needs an accelerometer is skipped on a device without one); their behaviour comes with
// the sensor mechanics.

#include "game/BaseTrigger.h"

class GyroTrigger : public BaseTrigger {};
class AxelerometrShake : public BaseTrigger {};
class AxelerometrMove : public BaseTrigger {};
