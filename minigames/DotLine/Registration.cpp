/*
 * Adds the dot minigame's three component types to the registry, the base controller and its
 * modified form separately.
 */
#include "minigames/DotLine/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/DotLine/DotLineGames.h"

void RegisterDotLineGames(ComponentRegistry& registry) {
  registry.Add<DotMotor>("DotMotor");
  registry.Add<DotLineGameController>("DotLineGameController");
  registry.Add<DotLineModifiedGameController>("DotLineModifiedGameController");
}
