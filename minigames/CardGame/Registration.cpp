/*
 * Adds the card trick's controller to the given registry under its class name.
 */
#include "minigames/CardGame/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/CardGame/CardGameController.h"

void RegisterCardGame(ComponentRegistry& registry) { registry.Add<CardGameController>("CardGameController"); }
