/*
 * Adds the runner's behaviour to the registry under its class name.
 */
#include "minigames/Runner/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/Runner/BoyRunnerGameController.h"

void RegisterRunnerGame(ComponentRegistry& registry) {
  registry.Add<BoyRunnerGameController>("BoyRunnerGameController");
}
