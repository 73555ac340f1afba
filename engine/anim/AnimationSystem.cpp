/*
 * Advances tweens, then animators, then clip players, once per animation step. Callbacks run
 * inside these loops and may change the lists, so a cancelled tween is only marked dead and a
 * removed component only nulled, and each list is compacted after its own loop. An entry added to
 * a list during its own loop waits for the next step.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/SafeCall.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {
// Frame times arrive as floats; a play that ends a hair short of its duration still ends.
constexpr double kSlack = 1e-6;
}  // namespace

AnimationSystem& AnimationSystem::Current() {
  World& world = World::Current();
  if (auto* system = world.GetSystem<AnimationSystem>()) return *system;
  return *world.AddSystem(std::make_unique<AnimationSystem>());
}

// Each state has its own heap allocation, so the reference survives growth of the list; it ends
// when a step erases the dead tween.
AnimationSystem::TweenState& AnimationSystem::AddTween(Object* target, float seconds) {
  auto t = std::make_unique<TweenState>();
  t->id = nextId_++;
  t->target = target;
  // Tells a target that has since gone from one that was never given; a tween without a target
  // runs on.
  t->hasTarget = target != nullptr;
  t->duration = seconds > 0 ? seconds : 0;
  tweens_.push_back(std::move(t));
  return *tweens_.back();
}

AnimationSystem::TweenState* AnimationSystem::FindTween(int id) {
  for (auto& t : tweens_)
    if (t->id == id && !t->dead) return t.get();
  return nullptr;
}

void AnimationSystem::Remove(Animator* a) {
  std::replace(animators_.begin(), animators_.end(), a, static_cast<Animator*>(nullptr));
}

void AnimationSystem::Remove(Animation* a) {
  std::replace(animations_.begin(), animations_.end(), a, static_cast<Animation*>(nullptr));
}

void AnimationSystem::AnimationStep() {
  const size_t count = tweens_.size();  // tweens made meanwhile start with the next step
  for (size_t i = 0; i < count; ++i)
    if (!tweens_[i]->dead) StepTween(*tweens_[i]);
  std::erase_if(tweens_, [](const auto& t) { return t->dead; });

  for (size_t i = 0, n = animators_.size(); i < n; ++i)
    if (Animator* a = animators_[i]) detail::SafeCall(a, "Animator", [&] { a->Step(Time::deltaTime); });
  std::erase(animators_, nullptr);
  for (size_t i = 0, n = animations_.size(); i < n; ++i)
    if (Animation* a = animations_[i]) detail::SafeCall(a, "Animation", [&] { a->Step(Time::deltaTime); });
  std::erase(animations_, nullptr);
}

void AnimationSystem::StepTween(TweenState& t) {
  if (t.hasTarget && !t.target) {  // the target is gone: end quietly
    t.dead = true;
    return;
  }
  t.elapsed += t.ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime;
  if (t.elapsed + kSlack < t.delay) return;
  Object* owner = t.target.get();
  if (!t.started) {
    t.started = true;
    // Runs after the delay, so the start value is the one the target has at that moment, not at
    // creation.
    if (t.begin) detail::SafeCall(owner, "tween", t.begin);
  }
  const double local = t.elapsed - t.delay;
  bool done;
  double play, progress;
  if (t.duration <= 0) {  // jumps to the end; a zero-length tween for ever holds it there
    done = t.loops >= 0;
    play = done ? t.loops - 1 : 0;
    progress = 1.0;
  } else {
    // With duration 2 and 3 loops, a local time of 5 gives 2.5 plays: play 2, progress 0.5. At 6
    // the tween is done, and play stays 2 with progress 1.
    const double plays = (local + kSlack) / t.duration;
    done = t.loops >= 0 && plays >= t.loops;
    play = done ? t.loops - 1 : std::floor(plays);
    progress = done ? 1.0 : std::clamp(local / t.duration - play, 0.0, 1.0);
  }
  // Odd plays run backwards, so two PingPong loops finish on play 1 with progress 0, back at the
  // start value.
  if (t.loopType == LoopType::PingPong && static_cast<long long>(play) % 2 == 1) progress = 1.0 - progress;
  const float p = static_cast<float>(progress);
  const float eased = t.curve ? t.curve->Evaluate(p) : Evaluate(t.ease, p);
  if (t.apply) detail::SafeCall(owner, "tween", [&] { t.apply(eased); });
  if (done) Finish(t);
}

void AnimationSystem::Finish(TweenState& t) {
  t.dead = true;  // IsTweening is already false inside the callback
  // The list still owns the state during the callback; the step erases it afterwards.
  if (t.onComplete) detail::SafeCall(t.target.get(), "tween completion", t.onComplete);
}
