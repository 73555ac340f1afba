/*
 * Adds both asteroid components to the registry, each under its own class name.
 */
#include "minigames/Asteroids/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/Asteroids/AsteroidGames.h"

void RegisterAsteroidGames(ComponentRegistry& registry) {
  registry.Add<AsteroidGameController>("AsteroidGameController");
  registry.Add<FlyingAsteroid>("FlyingAsteroid");
}
