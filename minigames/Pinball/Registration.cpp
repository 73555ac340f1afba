/*
 * Adds the pinball controller type to a component registry under its class name.
 */
#include "minigames/Pinball/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/Pinball/PinballGameController.h"

void RegisterPinballGame(ComponentRegistry& registry) { registry.Add<PinballGameController>("PinballGameController"); }
