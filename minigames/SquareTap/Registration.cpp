/*
 * Adds the square tap puzzle's controller to the registry under its own name.
 */
#include "minigames/SquareTap/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/SquareTap/SquareTapGameController.h"

void RegisterSquareTap(ComponentRegistry& registry) { registry.Add<SquareTapGameController>("SquareTapGameController"); }
