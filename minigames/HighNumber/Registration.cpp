/*
 * Adds the number quiz's controller to the registry under its own class name.
 */
#include "minigames/HighNumber/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/HighNumber/HighNumberGameController.h"

void RegisterHighNumberGame(ComponentRegistry& registry) {
  registry.Add<HighNumberGameController>("HighNumberGameController");
}
