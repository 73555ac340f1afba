/*
 * Registers the duel's controller, the only component of this game, under its class name.
 */
#include "minigames/CowboyGame/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/CowboyGame/CowboyGameController.h"

void RegisterCowboyGame(ComponentRegistry& registry) { registry.Add<CowboyGameController>("CowboyGameController"); }
