/*
 * Registers the two playable figures and the platform by name; their shared base,
 * PlatformerFigure, gets no entry.
 */
#include "minigames/Platformers/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/Platformers/JoystickPlatformers.h"

void RegisterPlatformerGames(ComponentRegistry& registry) {
  registry.Add<DogGameController>("DogGameController");
  registry.Add<DudleGameController>("DudleGameController");
  registry.Add<DudlePlatform>("DudlePlatform");
}
