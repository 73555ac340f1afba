#pragma once
// Press and hold, as far as a tap needs it today (a tap works in drag mode when a hold is on its
// object). The full mechanic comes with the hold and multi-tap components.

#include "game/BaseTrigger.h"

class Hold : public BaseTrigger {};
