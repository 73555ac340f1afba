#pragma once
// Swipes, as far as a tap needs them today (a tap works in drag mode when a swipe is on its
// object). The full mechanics come with the swipe components.

#include "game/BaseTrigger.h"

class SwipeTrigger : public BaseTrigger {};
class SwipeProgressTrigger : public BaseTrigger {};
