#include "screens/GameWindowAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "screens/ScreenSounds.h"
#include "screens/WindowManager.h"

namespace {
// The end callback is called even when the icon went with its screen meanwhile: callers add
// keys in it.
Routine Fly(Ref<GameWindowAnimation> animation, float flyTime, int count, std::function<void(int)> onEndAction) {
  float p = 0;
  for (;;) {
    if (p >= 1) {
      PlayTap();
      if (onEndAction) onEndAction(count);
      co_return;
    }
    p += Time::deltaTime / flyTime;
    GameWindowAnimation* a = animation.get();
    if (CanvasGroup* icon = a ? a->flyKey.get() : nullptr) {
      Vector3 start = a->_flyKeyStartPoint;
      Vector3 target = a->flyKeyTarget ? a->flyKeyTarget->position() : start;
      float share = std::clamp(a->flyKeyMoveToTarget.Evaluate(p), 0.0f, 1.0f);
      icon->transform()->SetPosition(start + (target - start) * share);
      float scale = a->flyKeyScale.Evaluate(p);
      icon->transform()->SetLocalScale({scale, scale, scale});
      icon->alpha = a->flyKeyAlpha.Evaluate(p);
    }
    co_await NextFrame{};
  }
}
}  // namespace

void GameWindowAnimation::Start() {
  if (CanvasGroup* icon = flyKey.get()) _flyKeyStartPoint = icon->transform()->position();
}

void GameWindowAnimation::LaunchFlyKey(int count, std::function<void(int)> onEndAction) {
  // Without a window manager (a scene of its own) the flight runs here.
  Behaviour* host = WindowManager::instance ? static_cast<Behaviour*>(WindowManager::instance) : this;
  host->StartRoutine(Fly(this, flyTime, count, std::move(onEndAction)));
}
