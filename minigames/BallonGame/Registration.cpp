/*
 * Adds the balloon race controller to the component registry under its class name.
 */
#include "minigames/BallonGame/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/BallonGame/BallonGameController.h"

void RegisterBallonGame(ComponentRegistry& registry) { registry.Add<BallonGameController>("BallonGameController"); }
