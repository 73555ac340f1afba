#include "engine/input/Button.h"

#include "engine/data/ComponentRegistry.h"

void RegisterInputComponents(ComponentRegistry& registry) {
  registry.Add<Selectable>("Selectable");
  registry.Add<Button>("Button");
}
