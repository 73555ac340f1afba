/*
 * Registers the sling's game controller and its ball with the component registry, each under its
 * class name.
 */
#include "minigames/ColorSling/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/ColorSling/ColorSlingGame.h"

void RegisterColorSlingGame(ComponentRegistry& registry) {
  registry.Add<Sling3GameController>("Sling3GameController");
  registry.Add<SlingBall3>("SlingBall3");
}
