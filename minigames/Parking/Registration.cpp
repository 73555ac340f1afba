/*
 * Adds the parking game's controller to the registry under its string key.
 */
#include "minigames/Parking/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/Parking/ParkingGameController.h"

void RegisterParkingGame(ComponentRegistry& registry) { registry.Add<ParkingGameController>("ParkingGameController"); }
