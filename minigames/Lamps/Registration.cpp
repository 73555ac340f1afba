/*
 * Enters both lamp puzzle controllers in the registry, each under its own class name.
 */
#include "minigames/Lamps/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/Lamps/LampGames.h"

void RegisterLampGames(ComponentRegistry& registry) {
  registry.Add<LampGameController>("LampGameController");
  registry.Add<LampGameController1>("LampGameController1");
}
