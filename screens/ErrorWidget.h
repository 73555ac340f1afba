#pragma once
// One error mark of the game screen. Init shows it (playing its clip when it has one) and starts
// its routine on the game's RoutineHost (it ends if the mark is destroyed): over showTime
// seconds the mark swells in and out (alpha and scale sin(p * pi)) when playProgramAnimation is
// set, else it keeps its authored look; then it is hidden. A mark shown again while still showing starts its time afresh.

#include "engine/anim/Animation.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "engine/render/CanvasGroup.h"

class ErrorWidget : public Behaviour {
 public:
  Ref<Animation> anima;
  Ref<CanvasGroup> canvasGroup;
  float showTime = 1;  // seconds
  bool playProgramAnimation = false;

  void Init();

  static void Describe(Fields<ErrorWidget> f) {
    f("anima", &ErrorWidget::anima)("canvasGroup", &ErrorWidget::canvasGroup)("showTime", &ErrorWidget::showTime);
    f("playProgramAnimation", &ErrorWidget::playProgramAnimation);
  }

 private:
  RoutineHandle update_;
};
