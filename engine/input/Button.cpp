/*
 * Adds the input controls to a component registry, each under its class name.
 */
#include "engine/input/Button.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/input/InputField.h"

void RegisterInputComponents(ComponentRegistry& registry) {
  registry.Add<Selectable>("Selectable");
  registry.Add<Button>("Button");
  registry.Add<InputField>("InputField");
}
