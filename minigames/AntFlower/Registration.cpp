/*
 * Adds the ant controller to the component registry under its class name.
 */
#include "minigames/AntFlower/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/AntFlower/AntFlowerGameController.h"

void RegisterAntFlowerGame(ComponentRegistry& registry) {
  registry.Add<AntFlowerGameController>("AntFlowerGameController");
}
