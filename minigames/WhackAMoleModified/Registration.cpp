/*
 * Adds the controller, the draggable hole and the swallowing component to the registry, each under
 * its class name.
 */
#include "minigames/WhackAMoleModified/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/WhackAMoleModified/WhackAMoleModified.h"

void RegisterWhackAMoleModified(ComponentRegistry& registry) {
  registry.Add<WhackAMoleModifiedGameController>("WhackAMoleModifiedGameController");
  registry.Add<WhackAMoleHoleModified>("WhackAMoleHoleModified");
  registry.Add<WhackAMoleReciver>("WhackAMoleReciver");
}
