#include "app/Registration.h"

#include "engine/data/ComponentRegistry.h"
#include "monetization/MonetizationComponents.h"

void RegisterAllComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  RegisterDataComponents(registry);
  RegisterMonetizationComponents(registry);
}
