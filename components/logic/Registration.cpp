#include "components/logic/Registration.h"

void RegisterLogicComponents(ComponentRegistry&) {}
