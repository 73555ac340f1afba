/*
 * Registers the race controller and the jumping-button controller with a component registry, under
 * their class names.
 */
#include "minigames/TapGames/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/TapGames/TapGames.h"

void RegisterTapGames(ComponentRegistry& registry) {
  registry.Add<RaceGameController>("RaceGameController");
  registry.Add<RandomPositionGameController>("RandomPositionGameController");
}
