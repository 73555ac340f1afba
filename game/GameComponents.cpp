#include "game/GameComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/GameLoader.h"

void RegisterGameComponents(ComponentRegistry& registry) { registry.Add<GameLoader>("GameLoader"); }
