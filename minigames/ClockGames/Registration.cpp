/*
 * Adds the set-the-hands trigger and the typed-time trigger to the given registry, each under its
 * own class name.
 */
#include "minigames/ClockGames/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/ClockGames/ClockGames.h"

void RegisterClockGames(ComponentRegistry& registry) {
  registry.Add<ClockController>("ClockController");
  registry.Add<CurrentTimeGameController>("CurrentTimeGameController");
}
