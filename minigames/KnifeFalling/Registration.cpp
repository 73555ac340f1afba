/*
 * Adds the knife drop's controller to the registry under its own class name.
 */
#include "minigames/KnifeFalling/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/KnifeFalling/KnifeFallingGameController.h"

void RegisterKnifeFallingGame(ComponentRegistry& registry) {
  registry.Add<KnifeFallingGameController>("KnifeFallingGameController");
}
