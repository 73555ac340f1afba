/*
 * Enters the tube game's controller in the registry under its class name.
 */
#include "minigames/MouseTubes/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/MouseTubes/MouseTubeController.h"

void RegisterMouseTubes(ComponentRegistry& registry) { registry.Add<MouseTubeController>("MouseTubeController"); }
