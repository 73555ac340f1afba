#pragma once
// A slot machine of reels and a lever.
//
// - SpinBarController: one reel, a vertical strip of icons (`slotLine`) whose local y selects
//   the icon shown: icon i at i * iconsDistance, the strip travelling over
//   [0, iconsCount * iconsDistance] (the top end, index iconsCount, is reachable by hand).
//   The player drags the strip with `tapAndMoveComponent` (which needs useMinMaxBounds); on
//   release it snaps to the nearest icon (halves to the even one) and then reports
//   onChangedValue. A spin runs the strip through spinCount loops of oneSpinTime seconds and
//   stops it on a random icon (the engine's Random), never the winning one; a spin reports
//   nothing.
// - SpinController: the slot machine over its reels, spun by letting go of its lever
//   (`tapAndRotateX`); every reel starts in the same frame. It completes when every reel shows its winning icon after a drag has settled,
//   which only the player's hands can bring about, and then locks the reels.
//
// Both set their handlers on the drags, the lever and the reels while enabled, replacing any
// other handler there.

#include <functional>
#include <vector>

#include "game/BaseTrigger.h"

class TapAndMove;
class TapAndRotateX;

class SpinBarController : public BaseTrigger {
 public:
  Ref<GameObject> slotLine;
  Ref<TapAndMove> tapAndMoveComponent;
  int iconsCount = 7;
  float iconsDistance = 3;  // local units between two icons
  float oneSpinTime = 1;    // seconds of one spin loop
  int spinCount = 3;        // loops per spin
  int winIndex = 0;
  int currentIndex = 0;
  std::function<void()> onChangedValue;  // after a drag snap settles

  /// Spins the reel at once (the delay is not applied); nothing once the level is won.
  void AnimateSlotWithDelay(float delay);
  bool IsWin() const { return winIndex == currentIndex; }

  /// After each drag step: keeps the strip on its travel.
  void OnUpdateBoundsHandler();
  /// The drag was released: snaps to the nearest icon.
  void OnUpdateLinePosition();

  void OnEnable() override;
  void OnDisable() override;
  static void Describe(Fields<SpinBarController> f);

 private:
  float Travel() const { return static_cast<float>(iconsCount) * iconsDistance; }
  void SetLineY(float y);
  /// The end of a spin: a random icon other than the winning one.
  void StopOnLosingIcon();
};

class SpinController : public BaseTrigger {
 public:
  Ref<TapAndRotateX> tapAndRotateX;
  std::vector<Ref<SpinBarController>> spinBarControllers;
  float delayBetweenBars = 0.33f;  // authored; the reels start together

  /// The lever was released: every reel spins.
  void SpinHandlerCompleteHandler();
  /// A reel settled after a drag: the machine completes when every reel shows its winning icon.
  void OnChangedValueHandler();

  void OnEnable() override;
  void OnDisable() override;
  static void Describe(Fields<SpinController> f);
};
