#include "app/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/input/Button.h"
#include "monetization/MonetizationComponents.h"

void RegisterAllComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  RegisterDataComponents(registry);
  RegisterInputComponents(registry);
  RegisterMonetizationComponents(registry);
}
