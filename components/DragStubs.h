#pragma once
// The drag, turn, pinch, swipe and hold mechanics, as far as a tap on the same object needs
// them: a tap works in drag mode when one of these is on its object, and hands a drag its
// presses and releases. Their behaviour comes with those mechanics.

#include "engine/input/EventSystem.h"
#include "game/BaseTrigger.h"

class TapAndMove : public BaseTrigger,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerExitHandler {
 public:
  bool returnToStartAfterUntup = false;  // after release the object glides back to its start
  bool isReturning = false;              // the glide back is under way
  void OnPointerDown(PointerEventData& eventData) override {}
  void OnPointerUp(PointerEventData& eventData) override {}
  void OnPointerExit(PointerEventData& eventData) override {}
  static void Describe(Fields<TapAndMove> f) {
    BaseTrigger::Describe(f);
    f("returnToStartAfterUntup", &TapAndMove::returnToStartAfterUntup);
  }
};
class TapAndRotate : public BaseTrigger {};
class Scaler : public BaseTrigger {};
class SwipeTrigger : public BaseTrigger {};
class SwipeProgressTrigger : public BaseTrigger {};
class Hold : public BaseTrigger {};
