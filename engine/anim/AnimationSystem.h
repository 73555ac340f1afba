#pragma once
// The world's animation step (step 7 of the frame): tweens, then animators and legacy
// animations, each in the order they were made. Added to the world on first use.

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Easing.h"
#include "engine/anim/Tween.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Object.h"

class Animator;
class Animation;

class AnimationSystem : public EngineSystem {
 public:
  static AnimationSystem& Current();
  void AnimationStep() override;

  struct TweenState {
    int id = 0;
    Ref<Object> target;
    bool hasTarget = false;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    std::unique_ptr<AnimationCurve> curve;  // replaces `ease` when set
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    std::function<void()> begin;          // reads the start value
    std::function<void(float)> apply;     // eased progress, 0..1 (beyond for overshooting eases)
    std::function<void()> onComplete;
    double elapsed = 0;
    bool started = false;
    bool dead = false;
  };
  TweenState& AddTween(Object* target, float seconds);
  TweenState* FindTween(int id);
  std::vector<std::unique_ptr<TweenState>>& tweens() { return tweens_; }

  void Add(Animator* a) { animators_.push_back(a); }
  void Remove(Animator* a);
  void Add(Animation* a) { animations_.push_back(a); }
  void Remove(Animation* a);

 private:
  void StepTween(TweenState& t);
  void Finish(TweenState& t);
  std::vector<std::unique_ptr<TweenState>> tweens_;
  std::vector<Animator*> animators_;
  std::vector<Animation*> animations_;
  int nextId_ = 1;
};
