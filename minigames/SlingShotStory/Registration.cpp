/*
 * Makes the slingshot story's three component types known to the registry, each under a string
 * equal to its class name.
 */
#include "minigames/SlingShotStory/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/SlingShotStory/SlingShotStory.h"

void RegisterSlingShotStory(ComponentRegistry& registry) {
  registry.Add<SlingShootable>("SlingShootable");
  registry.Add<SlingShotReciver>("SlingShotReciver");
  registry.Add<StateSlingShotController>("StateSlingShotController");
}
