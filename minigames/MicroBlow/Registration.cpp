/*
 * Enters the blow detector in the registry under its class name.
 */
#include "minigames/MicroBlow/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/MicroBlow/MicroBlowDetector.h"

void RegisterMicroBlow(ComponentRegistry& registry) { registry.Add<MicroBlowDetector>("MicroBlowDetector"); }
