/*
 * Adds the hands game's controller to the registry under its own class name.
 */
#include "minigames/HandsGame/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/HandsGame/HandsGameController.h"

void RegisterHandsGame(ComponentRegistry& registry) { registry.Add<HandsGameController>("HandsGameController"); }
