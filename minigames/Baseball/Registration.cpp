/*
 * Adds the pitch timer, the pitching machine and the ball to the component registry by class name.
 */
#include "minigames/Baseball/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/Baseball/BaseballGame.h"

void RegisterBaseballGame(ComponentRegistry& registry) {
  registry.Add<BaseBallGameController>("BaseBallGameController");
  registry.Add<PitchMachineController>("PitchMachineController");
  registry.Add<FlyBallController>("FlyBallController");
}
