#pragma once
// The turn, pinch, swipe and hold mechanics, as far as a tap and the receivers need them: a tap
// works in drag mode when one of these is on its object. Their behaviour comes with those
// mechanics.

#include "components/TapAndMove.h"
#include "game/BaseTrigger.h"

class TapAndRotate : public BaseTrigger {
 public:
  bool isTracking = false;  // a finger turns the object
};
class Scaler : public BaseTrigger {};
class SwipeTrigger : public BaseTrigger {};
class SwipeProgressTrigger : public BaseTrigger {};
class Hold : public BaseTrigger {};
