/*
 * Adds the race's single controller to the registry under its class name.
 */
#include "minigames/YachtPlaneRace/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/YachtPlaneRace/YachtPlaneRaceController.h"

void RegisterYachtPlaneRace(ComponentRegistry& registry) {
  registry.Add<YachtPlaneRaceController>("YachtPlaneRaceController");
}
