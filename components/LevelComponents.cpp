/*
 * Enters the level mechanics into one component registry by running each family's own registration
 * in turn, so a family whose call is missing here contributes no types that a level template could
 * name.
 */
#include "components/LevelComponents.h"

#include "components/controls/Registration.h"
#include "components/effects/Registration.h"
#include "components/input/Registration.h"
#include "components/logic/Registration.h"
#include "components/motion/Registration.h"
#include "components/receivers/Registration.h"
#include "components/sensors/Registration.h"
#include "components/switches/Registration.h"

void RegisterLevelComponents(ComponentRegistry& registry) {
  RegisterInputMechanics(registry);
  RegisterReceivers(registry);
  RegisterSwitches(registry);
  RegisterControls(registry);
  RegisterLogicComponents(registry);
  RegisterSensorTriggers(registry);
  RegisterMotionComponents(registry);
  RegisterEffects(registry);
}
