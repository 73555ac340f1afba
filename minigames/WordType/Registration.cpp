/*
 * Adds the word game's single controller to the registry under its class name.
 */
#include "minigames/WordType/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/WordType/WordTypeGameController.h"

void RegisterWordType(ComponentRegistry& registry) { registry.Add<WordTypeGameController>("WordTypeGameController"); }
