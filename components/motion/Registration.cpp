#include "components/motion/Registration.h"

void RegisterMotionComponents(ComponentRegistry&) {}
