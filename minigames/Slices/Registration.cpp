/*
 * Adds the pie, the plate and their controller to the registry under their class names.
 */
#include "minigames/Slices/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/Slices/SliceGames.h"

void RegisterSliceGames(ComponentRegistry& registry) {
  registry.Add<SlicePrefab>("SlicePrefab");
  registry.Add<SliceReciver>("SliceReciver");
  registry.Add<SlicesGameController>("SlicesGameController");
}
