#pragma once
// A golf swing in one touch. While `tap` is complete (a plain Tap with useUnTap: while it is
// held) the charge grows by `speed` a second, fills `sliderController` and draws the club back to
// `golfClubZOffset` degrees times the charge. Once the tap lets go, or the charge reaches 1 (the
// last step may carry it just past 1), the swing starts and cannot be charged again: the club
// turns back towards 0 degrees at `golfClubBitSpeed` degrees a second, and in the frame after it
// got there one of `gameObjects` is shown (0: below `completeMin`, 2: above `completeMax`, else
// 1) and the controller completes. Every outcome completes it; what the outcome objects do next
// (win, restart) is up to the level.

#include <vector>

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class SliderController;
class Tap;

/// The golf swing: hold to charge, let go to swing; shows a weak, good or strong outcome.
class ToiletGolfController : public BaseTrigger {
 public:
  Ref<Tap> tap;  // complete while held
  Ref<SliderController> sliderController;
  float speed = 1;  // charge a second of holding; 1 is full
  float completeMin = 0;
  float completeMax = 0;
  std::vector<Ref<GameObject>> gameObjects;  // too weak, good, too strong
  Ref<Transform> golfClubTransform;
  float golfClubZOffset = 12;   // degrees of back-swing at full charge
  float golfClubBitSpeed = 30;  // degrees a second of the forward swing
  float _value = 0;             // the charge
  bool _tapped = false;         // the swing has started

  void Start() override;
  void Update() override;
  static void Describe(Fields<ToiletGolfController> f);

 private:
  Routine ClearSliderAfterFirstFrame();
  void Charge();
  void Swing();
  void ShowOutcome();
};
