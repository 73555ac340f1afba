#include "components/effects/Registration.h"

void RegisterEffects(ComponentRegistry&) {}
