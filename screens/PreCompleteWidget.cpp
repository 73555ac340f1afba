/*
 * Shows the win flash and can hand its growth to a routine that sets scale and opacity together
 * once per frame.
 */
#include "screens/PreCompleteWidget.h"

#include <cmath>

#include "components/effects/VibrationPulse.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "game/RoutineHost.h"

namespace {
Routine Grow(PreCompleteWidget* widget, Ref<CanvasGroup> group, float showTime) {
  co_await RoutineGuard{widget};
  float p = 0;
  while (p < 1) {
    p += Time::deltaTime / showTime;
    // A quarter sine wave starts fast and settles gently: p = 0.5 already gives about 0.71, and p
    // = 1 gives full size.
    float alpha = std::sin(p * Mathf::PI / 2);
    if (CanvasGroup* g = group.get()) g->alpha = alpha;
    widget->transform()->SetLocalScale({alpha, alpha, alpha});
    co_await NextFrame{};
  }
}
}  // namespace

void PreCompleteWidget::Init() {
  gameObject()->SetActive(true);
  if (Animation* clipPlayer = animation.get(); clipPlayer && clipPlayer->clip) clipPlayer->Play();
  VibrationPulse();
  if (playProgramAnimation) RoutineHost::Start(Grow(this, canvasGroup, showTime));
}
