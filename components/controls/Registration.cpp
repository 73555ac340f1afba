#include "components/controls/Registration.h"

#include "components/controls/StandartControls.h"
#include "engine/data/ComponentRegistry.h"

void RegisterControls(ComponentRegistry& registry) {
  registry.Add<StandartControls>("StandartControls");
}
