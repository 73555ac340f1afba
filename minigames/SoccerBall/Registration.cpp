/*
 * Adds the SoccerBall component to the registry under its own name.
 */
#include "minigames/SoccerBall/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/SoccerBall/SoccerBall.h"

void RegisterSoccerBall(ComponentRegistry& registry) { registry.Add<SoccerBall>("SoccerBall"); }
