#pragma once
// Turning and pinching, as far as a tap and the receivers need them today: a tap works in drag
// mode when one of these is on its object. Their full behaviour comes with the turn and pinch
// mechanics.

#include "game/BaseTrigger.h"

class TapAndRotate : public BaseTrigger {
 public:
  bool isTracking = false;  // a finger turns the object
};
class Scaler : public BaseTrigger {};
