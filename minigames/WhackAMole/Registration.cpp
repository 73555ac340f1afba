/*
 * Adds the controller and its holes to the registry, each under its class name.
 */
#include "minigames/WhackAMole/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/WhackAMole/WhackAMole.h"

void RegisterWhackAMole(ComponentRegistry& registry) {
  registry.Add<WhackAMoleGameController>("WhackAMoleGameController");
  registry.Add<WhackAMoleHole>("WhackAMoleHole");
}
