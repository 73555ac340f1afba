#pragma once
// A UI coin that flips once when the player calls heads or tails (completions of the call
// triggers). The flip squashes the coin's height by a cosine and shows the heads, tails or edge
// picture by its value; a tails call turns one radian a second faster. The first call wins for
// good; both call objects (their Tap and TapAndMove) are locked while the coin turns, and once
// the flip's time is over they work again and the coin completes, frozen on its last picture.
// The flip runs in the physics step.

#include <memory>

#include "game/BaseTrigger.h"

class Image;
class RectTransform;
class Sprite;

class CoinRotation : public BaseTrigger {
 public:
  std::shared_ptr<Sprite> heads;
  std::shared_ptr<Sprite> tails;
  std::shared_ptr<Sprite> edge;
  float speed = 0;         // radians per second of the cosine
  float rotationTime = 0;  // seconds
  Ref<BaseTrigger> headTrigger;
  Ref<BaseTrigger> tailsTrigger;
  Ref<BaseTrigger> headsOrTailsTrigger;  // also calls heads
  Ref<Image> _image;
  Ref<RectTransform> _transform;
  float _iterator = 0;  // seconds into the flip
  bool _headStarted = false;
  bool _tailsStarted = false;
  float _actualSpeed = 0;

  void StartRotationHeads();
  void StartRotationTails();
  /// The edge when |scale| < 0.2, else heads for a positive value, tails otherwise.
  std::shared_ptr<Sprite> GetSprite(float scale) const;
  /// Enables or disables the Tap and TapAndMove on the heads and tails objects.
  void ButtonSetActive(bool value);

  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  static void Describe(Fields<CoinRotation> f);

 private:
  void StartRotation(bool tailsCall);
};
