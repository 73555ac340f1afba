/*
 * Adds the hole, wheel and keypad components to the registry, each under its own string key.
 */
#include "minigames/PhoneDial/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "minigames/PhoneDial/PhoneDials.h"

void RegisterPhoneDials(ComponentRegistry& registry) {
  registry.Add<PhoneNumber>("PhoneNumber");
  registry.Add<PhoneWheel>("PhoneWheel");
  registry.Add<NumberPhoneGameController>("NumberPhoneGameController");
}
