/*
 * Registers the triggers driven by the phone itself, each under its own type name. The first four
 * types come from SensorTriggers.h and the last four from DeviceStateTriggers.h; the function
 * keeps no state.
 */
#include "components/sensors/Registration.h"

#include "components/sensors/DeviceStateTriggers.h"
#include "components/sensors/SensorTriggers.h"
#include "engine/data/ComponentRegistry.h"

void RegisterSensorTriggers(ComponentRegistry& registry) {
  registry.Add<GyroTrigger>("GyroTrigger");
  registry.Add<GyroRotation>("GyroRotation");
  registry.Add<AxelerometrShake>("AxelerometrShake");
  registry.Add<AxelerometrMove>("AxelerometrMove");
  registry.Add<AudioVolumeTrigger>("AudioVolumeTrigger");
  registry.Add<ChargeBattery>("ChargeBattery");
  registry.Add<ScreenBrightness>("ScreenBrightness");
  registry.Add<ScreenshotTrigger>("ScreenshotTrigger");
}
