/*
 * Adds the paparazzo's controller to the registry under its string key.
 */
#include "minigames/Paparazzi/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/Paparazzi/PaparazziController.h"

void RegisterPaparazziGame(ComponentRegistry& registry) { registry.Add<PaparazziController>("PaparazziController"); }
