/*
 * Adds the dice minigame's three component types to the registry, each under a name equal to its
 * class name.
 */
#include "minigames/Dice/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/Dice/DiceGames.h"

void RegisterDiceGames(ComponentRegistry& registry) {
  registry.Add<DiceRolling>("DiceRolling");
  registry.Add<DiceRollingController>("DiceRollingController");
  registry.Add<DiceMirrorController>("DiceMirrorController");
}
