/*
 * Adds the endless flight's component to the registry under its own class name.
 */
#include "minigames/InfiniteFlight/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/InfiniteFlight/InfiniteFlight.h"

void RegisterInfiniteFlight(ComponentRegistry& registry) { registry.Add<InfiniteFlight>("InfiniteFlight"); }
