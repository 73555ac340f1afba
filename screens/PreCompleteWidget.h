#pragma once
// The win flash of the level end: shown, with a vibration pulse, and grown and faded in over
// showTime when playProgramAnimation is set (on the window manager's object).

#include "engine/render/CanvasGroup.h"
#include "engine/data/Fields.h"

class PreCompleteWidget : public Behaviour {
 public:
  Ref<CanvasGroup> canvasGroup;
  float showTime = 1;  // seconds
  bool playProgramAnimation = false;

  void Init();

  static void Describe(Fields<PreCompleteWidget> f) {
    f("canvasGroup", &PreCompleteWidget::canvasGroup)("showTime", &PreCompleteWidget::showTime);
    f("playProgramAnimation", &PreCompleteWidget::playProgramAnimation);
  }
};
