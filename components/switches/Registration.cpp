/*
 * Registers the show/hide and slot-swapping components under their own type names; EnableTrigger,
 * though listed last, comes from Changer.h like the first three.
 */
#include "components/switches/Registration.h"

#include "components/switches/Changer.h"
#include "components/switches/Switcher.h"
#include "engine/data/ComponentRegistry.h"

void RegisterSwitches(ComponentRegistry& registry) {
  registry.Add<Changer>("Changer");
  registry.Add<TriggerChanger>("TriggerChanger");
  registry.Add<SwitcherTrigger>("SwitcherTrigger");
  registry.Add<SwitcherReciver>("SwitcherReciver");
  registry.Add<SwitcherObject>("SwitcherObject");
  registry.Add<EnableTrigger>("EnableTrigger");
}
