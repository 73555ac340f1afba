/*
 * Adds the pin board's controller to the registry under its string key.
 */
#include "minigames/PinBoard/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/PinBoard/PinBoardController.h"

void RegisterPinBoard(ComponentRegistry& registry) { registry.Add<PinBoardController>("PinBoardController"); }
