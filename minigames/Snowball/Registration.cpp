/*
 * Adds the Snowball component to the registry under its own name.
 */
#include "minigames/Snowball/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/Snowball/Snowball.h"

void RegisterSnowball(ComponentRegistry& registry) { registry.Add<Snowball>("Snowball"); }
