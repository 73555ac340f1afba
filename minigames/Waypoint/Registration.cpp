/*
 * Enters the one-stroke path controller in the registry under its class name.
 */
#include "minigames/Waypoint/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/Waypoint/WaypointGameController.h"

void RegisterWaypointGame(ComponentRegistry& registry) {
  registry.Add<WaypointGameController>("WaypointGameController");
}
