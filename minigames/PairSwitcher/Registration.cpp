/*
 * Adds the controller to the registry under the string key given here.
 */
#include "minigames/PairSwitcher/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/PairSwitcher/PairSwitcherController.h"

void RegisterPairSwitcherGame(ComponentRegistry& registry) {
  registry.Add<PairSwitcherController>("PairSwitcherController");
}
