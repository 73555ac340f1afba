/*
 * Adds both components of the drawing game to the registry under their own class names.
 */
#include "minigames/GestureDraw/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/GestureDraw/GestureGame.h"

void RegisterGestureGame(ComponentRegistry& registry) {
  registry.Add<GestureTrigger>("GestureTrigger");
  registry.Add<GestureGameController>("GestureGameController");
}
