/*
 * Moves reel strips by drag or by tween and completes the machine when its reels all show their
 * winning icons. A lever release makes SpinController start its reels, and each spin ends on a
 * losing icon. The player then drags a strip; letting go snaps it to an icon, updates currentIndex
 * and calls onChangedValue, which makes the machine check its reels. Tween callbacks hold a Ref
 * and test it, so they do nothing once their reel is gone.
 */
#include "components/input/SpinBars.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "components/input/TapAndMove.h"
#include "components/input/TapAndRotate.h"
#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "game/BaseLevel.h"

// SpinBarController

void SpinBarController::OnEnable() {
  if (TapAndMove* drag = tapAndMoveComponent.get()) {
    // Clearing first drops any other listener of this drag, so the reel has its events to itself.
    drag->onUpdateBounds.Clear();
    drag->onUpdateBounds.Add(this, &SpinBarController::OnUpdateBoundsHandler);
    drag->onStopTracking.Clear();
    drag->onStopTracking.Add(this, &SpinBarController::OnUpdateLinePosition);
  }
}

void SpinBarController::OnDisable() {
  if (TapAndMove* drag = tapAndMoveComponent.get()) {
    drag->onUpdateBounds.Clear();
    drag->onStopTracking.Clear();
  }
}

void SpinBarController::SetLineY(float y) {
  if (GameObject* line = slotLine.get()) line->transform()->SetLocalPosition({0, y, 0});
}

void SpinBarController::OnUpdateBoundsHandler() {
  // Travel() must not be negative, as std::clamp needs its lower bound to be no greater than the
  // upper.
  if (GameObject* line = slotLine.get()) SetLineY(std::clamp(line->transform()->localPosition().y, 0.0f, Travel()));
}

void SpinBarController::OnUpdateLinePosition() {
  GameObject* line = slotLine.get();
  if (!line) return;
  const float from = line->transform()->localPosition().y;
  // With icons 2 apart, y 5.2 is 2.6 icons and goes to icon 3 at y 6, while y 5 is 2.5 icons and
  // goes to icon 2 at y 4. iconsDistance must not be zero.
  const float to = std::nearbyint(from / iconsDistance) * iconsDistance;  // halves to the even icon
  // Ends a tween still running on the strip, which would otherwise set its position against the
  // new one.
  Tween::Cancel(line);
  Ref<SpinBarController> self = this;
  Tween::Value(line, from, to, oneSpinTime / 3, [self](float y) {
    if (SpinBarController* reel = self.get()) reel->SetLineY(y);
  }).SetOnComplete([self] {
    SpinBarController* reel = self.get();
    GameObject* strip = reel ? reel->slotLine.get() : nullptr;
    if (!strip) return;
    // Set before the callback, so the machine's check finds this reel's index up to date.
    reel->currentIndex = static_cast<int>(std::lround(strip->transform()->localPosition().y / reel->iconsDistance));
    if (reel->onChangedValue) reel->onChangedValue();
  });
}

void SpinBarController::AnimateSlotWithDelay(float) {
  const BaseLevel* level = GetBaseLevel();
  if (level && level->complete) return;
  GameObject* line = slotLine.get();
  if (!line) return;
  Tween::Cancel(line);
  SetLineY(0);
  Ref<SpinBarController> self = this;
  Tween::Value(line, 0.0f, Travel(), oneSpinTime, [self](float y) {
    if (SpinBarController* reel = self.get()) reel->SetLineY(y);
  })
      .SetLoops(spinCount, LoopType::Restart)
      .SetOnComplete([self] {
        if (SpinBarController* reel = self.get()) reel->StopOnLosingIcon();
      });
}

// Draws again until the index differs from winIndex, then places the strip at once. onChangedValue
// is not called here, so a spin by itself does not complete the machine.
void SpinBarController::StopOnLosingIcon() {
  // A reel of one icon has nothing to stop on but its winning one.
  assert(iconsCount >= 2 || winIndex < 0 || winIndex >= iconsCount);
  int index;
  do index = Random::Range(0, iconsCount);
  while (index == winIndex);
  currentIndex = index;
  SetLineY(iconsDistance * static_cast<float>(index));
}

void SpinBarController::Describe(Fields<SpinBarController> f) {
  BaseTrigger::Describe(f);
  f("slotLine", &SpinBarController::slotLine)("tapAndMoveComponent", &SpinBarController::tapAndMoveComponent);
  f("iconsCount", &SpinBarController::iconsCount)("iconsDistance", &SpinBarController::iconsDistance);
  f("oneSpinTime", &SpinBarController::oneSpinTime)("spinCount", &SpinBarController::spinCount);
  f("winIndex", &SpinBarController::winIndex)("currentIndex", &SpinBarController::currentIndex);
}

// SpinController

void SpinController::OnEnable() {
  if (TapAndRotateX* lever = tapAndRotateX.get()) {
    lever->onStopTracking.Clear();
    lever->onStopTracking.Add(this, &SpinController::SpinHandlerCompleteHandler);
  }
  Ref<SpinController> self = this;
  for (const Ref<SpinBarController>& reel : spinBarControllers)
    if (SpinBarController* r = reel.get()) r->onChangedValue = [self] {
        if (SpinController* machine = self.get()) machine->OnChangedValueHandler();
      };
}

void SpinController::OnDisable() {
  if (TapAndRotateX* lever = tapAndRotateX.get()) lever->onStopTracking.Clear();
  for (const Ref<SpinBarController>& reel : spinBarControllers)
    if (SpinBarController* r = reel.get()) r->onChangedValue = nullptr;
}

void SpinController::SpinHandlerCompleteHandler() {
  for (const Ref<SpinBarController>& reel : spinBarControllers)
    if (SpinBarController* r = reel.get()) r->AnimateSlotWithDelay(0);
}

void SpinController::OnChangedValueHandler() {
  if (Complete) return;
  // All reels are checked before any drag is disabled, so a partial win leaves every strip
  // movable. Empty references are skipped.
  for (const Ref<SpinBarController>& reel : spinBarControllers)
    if (SpinBarController* r = reel.get(); r && !r->IsWin()) return;
  for (const Ref<SpinBarController>& reel : spinBarControllers)
    if (SpinBarController* r = reel.get())
      if (TapAndMove* drag = r->tapAndMoveComponent.get()) drag->SetEnabled(false);
  SetComplete();
}

void SpinController::Describe(Fields<SpinController> f) {
  BaseTrigger::Describe(f);
  f("tapAndRotateX", &SpinController::tapAndRotateX)("spinBarControllers", &SpinController::spinBarControllers);
  f("delayBetweenBars", &SpinController::delayBetweenBars);
}
