#pragma once
// Level art that moves.
//
// - FrameAnimation: while isAnimate is set, shows the next of `frames` on `image` every
//   frameDelay seconds of game time (at most one a rendered frame); the first change after the
//   flag is set comes at once when it has been off that long, and shows the second frame (the
//   renderer keeps its authored sprite until then). Clearing the flag holds the sprite shown;
//   setting it again goes on from the next frame.
// - PlayAnimationTrigger: each completion of `baseTrigger` enables `animator` and fires its
//   "Activate" trigger; with canReset, a reset disables it.
// - StopAnimationTrigger: each completion disables `animator`; with canReset, a reset enables it.
// Both are triggers only so that levels can refer to them; they never complete or reset.

#include <memory>
#include <vector>

#include "game/BaseTrigger.h"

class Animator;
class Sprite;
class SpriteRenderer;

class FrameAnimation : public Behaviour {
 public:
  Ref<SpriteRenderer> image;
  std::vector<std::shared_ptr<Sprite>> frames;
  float frameDelay = 0.2f;  // seconds
  bool isAnimate = false;
  int _index = 0;
  float _lastTime = 0;  // game time of the last change

  void Update() override;
  static void Describe(Fields<FrameAnimation> f);
};

/// What the two animation triggers share: the watched trigger, the animator and the wiring.
class AnimatorTriggerBase : public BaseTrigger {
 public:
  Ref<BaseTrigger> baseTrigger;
  Ref<Animator> animator;
  bool canReset = false;

  virtual void OnComplete() = 0;
  virtual void OnReset() = 0;
  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<AnimatorTriggerBase> f);
};

class PlayAnimationTrigger : public AnimatorTriggerBase {
 public:
  void OnComplete() override;
  void OnReset() override;
};

class StopAnimationTrigger : public AnimatorTriggerBase {
 public:
  void OnComplete() override;
  void OnReset() override;
};
