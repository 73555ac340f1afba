/*
 * Registers the egg and its controller under their plain class names.
 */
#include "minigames/EggDrop/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/EggDrop/EggFall.h"

void RegisterEggDropGame(ComponentRegistry& registry) {
  registry.Add<Egg>("Egg");
  registry.Add<EggFallController>("EggFallController");
}
