/*
 * Registers the ladder climber and the maze figure with the component registry, each under its
 * class name.
 */
#include "minigames/CrossJoystickBodies/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/CrossJoystickBodies/CrossJoystickBodies.h"

void RegisterCrossJoystickBodies(ComponentRegistry& registry) {
  registry.Add<PlayerController>("PlayerController");
  registry.Add<MazeGameController>("MazeGameController");
}
