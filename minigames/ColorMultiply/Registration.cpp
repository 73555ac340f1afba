/*
 * Adds the trigger that lays out a level at random to the given registry under its class name.
 */
#include "minigames/ColorMultiply/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/ColorMultiply/ColorMultiplyGameController.h"

void RegisterColorMultiplyGame(ComponentRegistry& registry) {
  registry.Add<ColorMultiplyGameController>("ColorMultiplyGameController");
}
