#pragma once
// The flying key: LaunchFlyKey moves the key icon from where it stood when this component
// started to the key counter over flyTime seconds, shaped by three authored curves of the
// progress 0..1 (share of the way, scale, alpha), then plays the tap sound and calls back with
// the count. The flight runs on the game's RoutineHost, so hiding the caller does not stop it;
// it ends early when this component is destroyed, and the callback still comes (at once). The
// icon keeps its last place, scale and alpha (the curves end it invisible).

#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"
#include "engine/render/CanvasGroup.h"

class GameWindowAnimation : public Behaviour {
 public:
  Ref<CanvasGroup> flyKey;
  AnimationCurve flyKeyMoveToTarget;
  AnimationCurve flyKeyScale;
  AnimationCurve flyKeyAlpha;
  float flyTime = 1;  // seconds
  Ref<Transform> flyKeyTarget;
  Vector3 _flyKeyStartPoint;  // world position of the icon when this component started

  void Start() override;
  void LaunchFlyKey(int count, std::function<void(int)> onEndAction);

  static void Describe(Fields<GameWindowAnimation> f) {
    f("flyKey", &GameWindowAnimation::flyKey)("flyKeyMoveToTarget", &GameWindowAnimation::flyKeyMoveToTarget);
    f("flyKeyScale", &GameWindowAnimation::flyKeyScale)("flyKeyAlpha", &GameWindowAnimation::flyKeyAlpha);
    f("flyTime", &GameWindowAnimation::flyTime)("flyKeyTarget", &GameWindowAnimation::flyKeyTarget);
  }
};
