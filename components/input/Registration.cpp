#include "components/input/Registration.h"

#include "components/input/Tap.h"
#include "components/input/TapAndMove.h"
#include "engine/data/ComponentRegistry.h"

void RegisterInputMechanics(ComponentRegistry& registry) {
  registry.Add<Tap>("Tap");
  registry.Add<TapAndMove>("TapAndMove");
}
