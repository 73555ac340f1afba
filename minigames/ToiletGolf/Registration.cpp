/*
 * Enters the golf swing controller in the component registry under its name.
 */
#include "minigames/ToiletGolf/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/ToiletGolf/ToiletGolfController.h"

void RegisterToiletGolf(ComponentRegistry& registry) { registry.Add<ToiletGolfController>("ToiletGolfController"); }
