#pragma once
// Effects that follow a watched trigger's `progress` (0..1) every frame, in both directions: a
// falling progress fades, shrinks or turns the object back. None of them subscribes to
// callbacks. With `invert`, p is 1 - progress.
//
// - ChangeAlphaOnProgress: a sprite renderer's alpha = p; with disableObjectOnZero its object
//   switches off at p <= 0 (and stays off).
// - ChangeScaleOnProgress: a UI rectangle's x and/or y scale = p.
// - ChangeSpritesOnProgress: one sprite of a list, index p x (count - 1) truncated, so the last
//   one shows only at p = 1.
// - RotateOnProgress: z from the start angle to targetAngle, the short way round, after movement.
// - ScaleObject: eases its own progress toward the watched one and scales `target` by it.
// - ScaleOnProgress: moves its own progress toward the watched one at `speed` a second, scales
//   itself (or sizes its rectangle) and completes at 1.
// - SyncPositionOnProgress: slides from its start toward `target` by p, after a two-frame set-up.
// - VibrateOnProgress: vibrations that grow from minVibration to maxVibration milliseconds with
//   the progress, at most one every `delay` seconds.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class Image;
class RectTransform;
class Sprite;
class SpriteRenderer;

class ChangeAlphaOnProgress : public Behaviour {
 public:
  Ref<SpriteRenderer> image;  // default: the renderer on this object
  Ref<BaseTrigger> target;
  bool invert = false;
  bool disableObjectOnZero = false;

  void Start() override;
  void Update() override;
  static void Describe(Fields<ChangeAlphaOnProgress> f);
};

class ChangeScaleOnProgress : public Behaviour {
 public:
  // Authored as "transform"; renamed because Component::transform() takes that name.
  Ref<RectTransform> transformToScale;
  Ref<BaseTrigger> target;
  bool invert = false;
  bool disableObjectOnZero = false;  // either scale <= 0, scaled or not
  bool scaleByX = false;
  bool scaleByY = false;
  bool customStartScale = false;  // keep the authored scale when enabled

  void OnEnable() override;
  void Update() override;
  static void Describe(Fields<ChangeScaleOnProgress> f);
};

class ChangeSpritesOnProgress : public Behaviour {
 public:
  Ref<BaseTrigger> target;
  bool invert = false;
  Ref<Image> image;  // taken from this object when enabled
  std::vector<std::shared_ptr<Sprite>> sprites;
  int currentIdx = 0;

  void OnEnable() override;
  void Update() override;
  static void Describe(Fields<ChangeSpritesOnProgress> f);
};

class RotateOnProgress : public Behaviour {
 public:
  Ref<BaseTrigger> target;
  float targetAngle = 0;  // degrees
  float _startAngle = 0;

  void Start() override;
  void LateUpdate() override;
  static void Describe(Fields<RotateOnProgress> f);
};

/// Never completes; its progress approaches the watched one by dt x speed of the remaining way
/// each frame (at most all of it, so a long frame lands on it instead of overshooting).
class ScaleObject : public BaseTrigger {
 public:
  Ref<BaseTrigger> targetTrigger;
  Ref<Transform> target;
  Vector3 startScale;
  Vector3 endScale;
  float speed = 10;

  void Update() override;
  static void Describe(Fields<ScaleObject> f);
};

class ScaleOnProgress : public BaseTrigger {
 public:
  Ref<BaseTrigger> targetTrigger;
  Vector3 startScale;
  Vector3 endScale;
  bool useRectTransform = false;
  Vector2 rectSize;    // the rectangle's size at progress 1
  float speed = 1;     // progress per second
  Ref<RectTransform> _rectTransform;
  Vector2 _startRectSize;

  void Start() override;
  void Update() override;
  static void Describe(Fields<ScaleOnProgress> f);
};

class SyncPositionOnProgress : public Behaviour {
 public:
  Ref<BaseTrigger> targetProgress;
  Ref<Transform> target;      // where the object goes
  Ref<Transform> moveObject;  // a reference point: its offset from target is taken off
  Vector3 _startPosition;
  Vector3 _deltaPosition;
  bool _activated = false;

  void Start() override;
  void LateUpdate() override;
  static void Describe(Fields<SyncPositionOnProgress> f);

 private:
  Routine Activate();
};

/// The vibration layer plays nothing while the profile has vibration off.
class VibrateOnProgress : public Behaviour {
 public:
  Ref<BaseTrigger> target;
  int64_t minVibration = 20;   // ms at progress 0
  int64_t maxVibration = 300;  // ms at progress 1
  float delay = 0.1f;          // quiet seconds after each vibration
  float heavyBorder = 0.85f;
  float mediumBorder = 0.85f;
  float _lastProgress = 0;
  float _delay = 0;

  void Start() override;
  void Update() override;
  static void Describe(Fields<VibrateOnProgress> f);
};
