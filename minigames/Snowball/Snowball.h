#pragma once
// A snowball that grows or shrinks while `mainTrigger` is complete (from its completion until
// its reset). Completing one of `triggersToScaleUp` makes it grow from then on, one of
// `triggersToScaleDown` makes it shrink; it shrinks until told otherwise. Each frame of scaling
// it takes its world x scale (in the level's units: relative to the game's canvas) plus or minus
// `scalingSpeed` times the frame time: within 0.01 of `errorScale` it stops and restarts
// `baseLevel`, within 0.01 of `correctScale` it stops and completes; the value becomes its local
// scale (x and y). A step longer than 0.02 can jump over either window, so authored speeds stay
// small for the frame rate. Under a scaled parent the scale read and the scale written differ
// by the parent's scale.

#include <vector>

#include "game/BaseTrigger.h"

class Snowball : public BaseTrigger {
 public:
  std::vector<Ref<BaseTrigger>> triggersToScaleUp;
  std::vector<Ref<BaseTrigger>> triggersToScaleDown;
  Ref<BaseTrigger> mainTrigger;  // scaling runs from its completion until its reset
  float scalingSpeed = 0;        // scale per second
  float correctScale = 0;
  float errorScale = 0;
  Ref<BaseLevel> baseLevel;
  bool _scaleUp = false;
  bool _scaling = false;
  Ref<Transform> _transform;

  void Awake() override;
  void Update() override;

  void OnScaleUp() { _scaleUp = true; }
  void OnScaleDown() { _scaleUp = false; }
  void OnMainComplete() { _scaling = true; }
  void OnMainReset() { _scaling = false; }

  static void Describe(Fields<Snowball> f);
};
