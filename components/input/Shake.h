#pragma once
// Completes when its object is moved back and forth shakeCount times within shakeTime seconds of
// the first movement (the window does not slide). The object is usually dragged by a TapAndMove.
// A reversal is a change of sign of the frame-to-frame movement on a watched axis; reversals less
// than shakeDelay seconds after a counted one are not sampled, and a frame without movement
// breaks the stroke (the turn is then not counted).

#include "game/BaseTrigger.h"

class Shake : public BaseTrigger {
 public:
  bool useVerticalShake = true;
  bool useHorizontalShake = true;
  float shakeTime = 1;     // seconds from the first movement
  float shakeDelay = 0.1f;  // seconds after a counted reversal before the next one can count
  int shakeCount = 3;
  int _currentShakeCount = 0;
  Vector3 _lastPosition;  // world
  Vector3 _lastMove;
  float _startTime = 0;  // game time of the first movement; 0: no shake under way
  float _lastShakeTime = 0;

  void Start() override;
  void Update() override;
  static void Describe(Fields<Shake> f);

 private:
  void Clear();
};
