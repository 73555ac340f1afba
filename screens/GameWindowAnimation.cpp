#include "screens/GameWindowAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/RoutineHost.h"
#include "screens/ScreenSounds.h"

namespace {
// The icon's flight; it ends early when the component goes with its screen.
Routine Flight(GameWindowAnimation* animation, float flyTime) {
  co_await RoutineGuard{animation};
  for (float p = 0; p < 1;) {
    p += Time::deltaTime / flyTime;
    if (CanvasGroup* icon = animation->flyKey.get()) {
      Vector3 start = animation->_flyKeyStartPoint;
      Vector3 target = animation->flyKeyTarget ? animation->flyKeyTarget->position() : start;
      float share = std::clamp(animation->flyKeyMoveToTarget.Evaluate(p), 0.0f, 1.0f);
      icon->transform()->SetPosition(start + (target - start) * share);
      float scale = animation->flyKeyScale.Evaluate(p);
      icon->transform()->SetLocalScale({scale, scale, scale});
      icon->alpha = animation->flyKeyAlpha.Evaluate(p);
    }
    co_await NextFrame{};
  }
}

// The end callback comes even when the icon went with its screen meanwhile (then at once):
// callers add keys in it.
Routine Fly(GameWindowAnimation* animation, float flyTime, int count, std::function<void(int)> onEndAction) {
  co_await Flight(animation, flyTime);
  PlayTap();
  if (onEndAction) onEndAction(count);
}
}  // namespace

void GameWindowAnimation::Start() {
  if (CanvasGroup* icon = flyKey.get()) _flyKeyStartPoint = icon->transform()->position();
}

void GameWindowAnimation::LaunchFlyKey(int count, std::function<void(int)> onEndAction) {
  // Without a routine host (a scene of its own) the flight runs here.
  RoutineHost::Start(Fly(this, flyTime, count, std::move(onEndAction)), this);
}
