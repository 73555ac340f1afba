/*
 * Steps through a sprite list by game time, and switches an animator on or off when a watched
 * trigger completes or resets. The shared base class owns the subscriptions and the derived
 * classes supply the two handlers, each the mirror of the other except that playing also fires an
 * animator trigger.
 */
#include "components/effects/FrameAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"
#include "engine/render/SpriteRenderer.h"

void FrameAnimation::Update() {
  // The empty test also protects the modulo below from a zero divisor.
  if (!isAnimate || frames.empty()) return;
  if (Time::time - _lastTime < frameDelay) return;
  // Set to the present time, so a late frame is not caught up: with a delay of 0.2, a change at
  // 1.25 puts the next at 1.45 or later.
  _lastTime = Time::time;
  _index = (_index + 1) % static_cast<int>(frames.size());
  if (SpriteRenderer* renderer = image.get()) renderer->sprite = frames[static_cast<size_t>(_index)];
}

void FrameAnimation::Describe(Fields<FrameAnimation> f) {
  f("image", &FrameAnimation::image)("frames", &FrameAnimation::frames)("frameDelay", &FrameAnimation::frameDelay);
  f("isAnimate", &FrameAnimation::isAnimate)("_index", &FrameAnimation::_index)("_lastTime", &FrameAnimation::_lastTime);
}

void AnimatorTriggerBase::Start() {
  if (BaseTrigger* watched = baseTrigger.get()) {
    // The handlers are virtual, so these base class pointers reach the derived class's override.
    watched->onComplete.Add(this, &AnimatorTriggerBase::OnComplete);
    if (canReset) watched->onReset.Add(this, &AnimatorTriggerBase::OnReset);
  }
}

void AnimatorTriggerBase::OnDestroy() {
  if (BaseTrigger* watched = baseTrigger.get()) {
    watched->onComplete.Remove(this, &AnimatorTriggerBase::OnComplete);
    // Does not look at canReset, so a flag cleared after Start leaves no subscription behind.
    watched->onReset.Remove(this, &AnimatorTriggerBase::OnReset);
  }
}

void AnimatorTriggerBase::Describe(Fields<AnimatorTriggerBase> f) {
  BaseTrigger::Describe(f);
  f("baseTrigger", &AnimatorTriggerBase::baseTrigger)("animator", &AnimatorTriggerBase::animator);
  f("canReset", &AnimatorTriggerBase::canReset);
  f.method("OnComplete", &AnimatorTriggerBase::OnComplete);
  f.method("OnReset", &AnimatorTriggerBase::OnReset);
}

void PlayAnimationTrigger::OnComplete() {
  if (Animator* a = animator.get()) {
    // Enabled first, since an earlier reset may have left the animator off.
    a->SetEnabled(true);
    a->SetTrigger("Activate");
  }
}

void PlayAnimationTrigger::OnReset() {
  if (Animator* a = animator.get()) a->SetEnabled(false);
}

void StopAnimationTrigger::OnComplete() {
  if (Animator* a = animator.get()) a->SetEnabled(false);
}

void StopAnimationTrigger::OnReset() {
  if (Animator* a = animator.get()) a->SetEnabled(true);
}
