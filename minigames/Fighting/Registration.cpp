/*
 * Registers the fight's single component type under its class name.
 */
#include "minigames/Fighting/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/Fighting/FightingController.h"

void RegisterFightingGame(ComponentRegistry& registry) { registry.Add<FightingController>("FightingController"); }
