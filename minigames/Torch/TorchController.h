#pragma once
// A search in the dark: a light hole follows the finger while it holds the screen-wide tap. Let
// go within `radius` of the hidden spot and the hole glides onto it and the trigger completes;
// let go anywhere else and the hole jumps back to where it started. Once found, presses no
// longer move the hole.

#include "engine/core/Routine.h"
#include "engine/render/Image.h"
#include "game/BaseTrigger.h"

class Tap;

class TorchController : public BaseTrigger {
 public:
  Ref<Image> hole;               // the light hole that follows the finger
  Ref<Tap> screenTap;            // screen-wide; give it useUnTap so that every press completes it
  Ref<Transform> finalPosition;  // the hidden spot
  float radius = 0;              // world units: how near the spot a release must be
  float magnetSpeed = 0;         // glide rate: the fraction of the remaining way per second
  Vector3 _startPosition;        // the hole's world position at start
  bool _isPressed = false;
  bool _preCompleted = false;  // the spot was found

  void OnTap();
  void OnRelease();
  Routine MagnetWithDelay();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<TorchController> f);

 private:
  Vector3 TouchWorldPoint() const;
  /// A finger slid off the screen ends without a release: the hole then stays where it was
  /// instead of following a touch that is no longer there.
  bool FingerOnScreen() const;
};
