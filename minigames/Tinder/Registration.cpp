/*
 * Enters the picture ring and the tap judge in the registry under their names.
 */
#include "minigames/Tinder/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/Tinder/TinderController.h"

void RegisterTinderGame(ComponentRegistry& registry) {
  registry.Add<ImageSequencer>("ImageSequencer");
  registry.Add<TinderController>("TinderController");
}
