#include "app/Registration.h"

#include "engine/data/ComponentRegistry.h"

void RegisterAllComponents() {
  ComponentRegistry& registry = ComponentRegistry::Instance();
  RegisterDataComponents(registry);
}
