/*
 * Enters the stack spawner and the piece marker in the registry, without their namespace prefix.
 */
#include "minigames/VurureDovaz/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/VurureDovaz/RollStacking.h"

void RegisterRollStacking(ComponentRegistry& registry) {
  registry.Add<VurureDovaz::InfiniteSpawner>("InfiniteSpawner");
  registry.Add<VurureDovaz::SpawnRoll>("SpawnRoll");
}
