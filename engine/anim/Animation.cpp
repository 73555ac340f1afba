/*
 * Enabling registers the component with the world's animation system, whose step advances the
 * current clip by scaled time and poses the subtree; disabling undoes both.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"

void Animation::OnEnable() {
  AnimationSystem::Current().Add(this);
  registered_ = true;
  if (playAutomatically && clip) Play();
}

void Animation::OnDisable() {
  if (registered_) AnimationSystem::Current().Remove(this);
  registered_ = false;
  playing_.reset();
}


bool Animation::Play() { return Start(clip); }

bool Animation::Play(std::string_view name) {
  if (clip && clip->name == name) return Start(clip);
  for (const auto& c : clips)
    if (c && c->name == name) return Start(c);
  return false;
}

bool Animation::Start(std::shared_ptr<AnimationClip> c) {
  if (!c) return false;
  playing_ = std::move(c);
  time_ = 0;
  // Shows the first pose at once instead of at the next animation step.
  playing_->SampleAnimation(gameObject(), 0);
  return true;
}

void Animation::Stop() { playing_.reset(); }

void Animation::Step(float dt) {
  if (!playing_) return;
  std::shared_ptr<AnimationClip> c = playing_;  // a bound property's setter may stop us
  time_ += dt;
  c->SampleAnimation(gameObject(), time_);
  // A setter may have started another clip during the sampling; comparing with c keeps that one
  // playing.
  if (c->wrapMode == WrapMode::Once && time_ >= c->length() && playing_ == c) playing_.reset();
}
