#include "components/sensors/Registration.h"

#include "components/sensors/SensorTriggers.h"
#include "engine/data/ComponentRegistry.h"

void RegisterSensorTriggers(ComponentRegistry& registry) {
  registry.Add<GyroTrigger>("GyroTrigger");
  registry.Add<AxelerometrShake>("AxelerometrShake");
  registry.Add<AxelerometrMove>("AxelerometrMove");
}
