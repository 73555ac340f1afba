/*
 * Adds the shell game's controller to the component registry under its class name.
 */
#include "minigames/BallAndGlasses/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/BallAndGlasses/BallAndGlassesController.h"

void RegisterBallAndGlassesGame(ComponentRegistry& registry) {
  registry.Add<BallAndGlassesController>("BallAndGlassesController");
}
