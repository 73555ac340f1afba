/*
 * Registers the three component types of the Earth defence under their namespaced names; the one
 * SecondPhase entry serves both waves built from that type.
 */
#include "minigames/EarthAsteroidGame/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/EarthAsteroidGame/EarthAsteroidGame.h"

void RegisterEarthAsteroidGame(ComponentRegistry& registry) {
  registry.Add<EarthAsteroidGame::EarthAsteroidController>("EarthAsteroidGame.EarthAsteroidController");
  registry.Add<EarthAsteroidGame::FirstPhase>("EarthAsteroidGame.FirstPhase");
  registry.Add<EarthAsteroidGame::SecondPhase>("EarthAsteroidGame.SecondPhase");
}
