/*
 * Registers the dart game's controller with the component registry under its class name.
 */
#include "minigames/DartGame/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/DartGame/DartGameController.h"

void RegisterDartGame(ComponentRegistry& registry) { registry.Add<DartGameController>("DartGameController"); }
