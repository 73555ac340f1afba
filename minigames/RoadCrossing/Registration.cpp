/*
 * Adds the road-crossing controller type to a component registry under its class name.
 */
#include "minigames/RoadCrossing/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/RoadCrossing/RoadCrossingController.h"

void RegisterRoadCrossing(ComponentRegistry& registry) {
  registry.Add<RoadCrossingController>("RoadCrossingController");
}
