#pragma once
// The win flash of the level end: shown (playing its clip when it has one), with a vibration
// pulse, and grown and faded in over showTime when playProgramAnimation is set (on the game's
// RoutineHost; the growth ends if the widget is destroyed). It stays shown until the next level
// begins to load.

#include "engine/anim/Animation.h"
#include "engine/render/CanvasGroup.h"
#include "engine/data/Fields.h"

class PreCompleteWidget : public Behaviour {
 public:
  Ref<Animation> animation;
  Ref<CanvasGroup> canvasGroup;
  float showTime = 1;  // seconds
  bool playProgramAnimation = false;

  void Init();

  static void Describe(Fields<PreCompleteWidget> f) {
    f("animation", &PreCompleteWidget::animation)("canvasGroup", &PreCompleteWidget::canvasGroup);
    f("showTime", &PreCompleteWidget::showTime);
    f("playProgramAnimation", &PreCompleteWidget::playProgramAnimation);
  }
};
