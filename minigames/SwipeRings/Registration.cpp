/*
 * Registers the two ring puzzle controllers with a component registry, each under its own class
 * name.
 */
#include "minigames/SwipeRings/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/SwipeRings/SwipeRingGames.h"

void RegisterSwipeRingGames(ComponentRegistry& registry) {
  registry.Add<ColorSwipeGameController>("ColorSwipeGameController");
  registry.Add<NumberSwipeGameController>("NumberSwipeGameController");
}
