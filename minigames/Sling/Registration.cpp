/*
 * Adds the sling controllers, the balls, the pocket drag and the aiming aids to the registry, each
 * under its class name.
 */
#include "minigames/Sling/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/Sling/SlingGames.h"

void RegisterSlingGames(ComponentRegistry& registry) {
  registry.Add<SlingGameController>("SlingGameController");
  registry.Add<SlingBall>("SlingBall");
  registry.Add<SlingTapAndMove>("SlingTapAndMove");
  registry.Add<AimController>("AimController");
  registry.Add<AimLine>("AimLine");
  registry.Add<Sling2GameController>("Sling2GameController");
  registry.Add<SlingBall2>("SlingBall2");
}
