#include "screens/ErrorWidget.h"

#include <cmath>

#include "engine/core/Time.h"
#include "screens/WindowManager.h"

namespace {
Routine UpdateError(Ref<ErrorWidget> mark, Ref<CanvasGroup> group, float showTime, bool program) {
  float p = 0;
  for (;;) {
    ErrorWidget* w = mark.get();
    if (!w) co_return;
    if (p >= 1) {
      if (CanvasGroup* g = group.get(); g && program) g->alpha = 0;
      w->gameObject()->SetActive(false);
      co_return;
    }
    p += Time::deltaTime / showTime;
    if (program) {
      float alpha = std::sin(p * Mathf::PI);
      if (CanvasGroup* g = group.get()) g->alpha = alpha;
      w->transform()->SetLocalScale({alpha, alpha, alpha});
    }
    co_await NextFrame{};
  }
}
}  // namespace

void ErrorWidget::Init() {
  gameObject()->SetActive(true);
  if (Animation* clipPlayer = anima.get(); clipPlayer && clipPlayer->clip) clipPlayer->Play();
  if (!WindowManager::instance) return;
  // The ring hands out a mark again after 20 errors; the older run would hide it early.
  WindowManager::instance->StopRoutine(update_);
  update_ = WindowManager::instance->StartRoutine(UpdateError(this, canvasGroup, showTime, playProgramAnimation));
}
