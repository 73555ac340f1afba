/*
 * Ties component classes to the string names that data uses for them; a changed string no longer
 * matches data holding the old one.
 */
#include "game/GameComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/BaseLevel.h"
#include "game/BaseTrigger.h"
#include "game/GameController.h"
#include "game/GameLoader.h"

void RegisterGameComponents(ComponentRegistry& registry) {
  registry.Add<GameLoader>("GameLoader");
  registry.Add<GameController>("GameController");
  registry.Add<BaseLevel>("BaseLevel");
  registry.Add<BaseControl>("BaseControl");
  registry.Add<BaseTrigger>("BaseTrigger");
}
