/*
 * Shows an error mark and runs the per-frame routine that hides it again, keeping the handle so
 * that a new showing replaces the old run.
 */
#include "screens/ErrorWidget.h"

#include <cmath>

#include "engine/core/Time.h"
#include "game/RoutineHost.h"

namespace {
Routine UpdateError(ErrorWidget* mark, Ref<CanvasGroup> group, float showTime, bool program) {
  co_await RoutineGuard{mark};
  float p = 0;
  for (;;) {
    if (p >= 1) {
      if (CanvasGroup* g = group.get(); g && program) g->alpha = 0;
      mark->gameObject()->SetActive(false);
      co_return;
    }
    // With showTime 2, a frame of 0.5 seconds adds 0.25, where the sine is about 0.71; the peak of
    // 1 comes at p = 0.5.
    p += Time::deltaTime / showTime;
    if (program) {
      float alpha = std::sin(p * Mathf::PI);
      if (CanvasGroup* g = group.get()) g->alpha = alpha;
      mark->transform()->SetLocalScale({alpha, alpha, alpha});
    }
    co_await NextFrame{};
  }
}
}  // namespace

void ErrorWidget::Init() {
  gameObject()->SetActive(true);
  if (Animation* clipPlayer = anima.get(); clipPlayer && clipPlayer->clip) clipPlayer->Play();
  Behaviour* host = RoutineHost::Get();
  if (!host) return;
  // The ring hands out a mark again after 20 errors; the older run would hide it early.
  host->StopRoutine(update_);
  update_ = host->StartRoutine(UpdateError(this, canvasGroup, showTime, playProgramAnimation));
}
