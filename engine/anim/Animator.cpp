/*
 * Runs a controller's states on one subtree. The current state is kept by name and looked up again
 * in each step, so no pointer into the controller outlives a call. A step advances the time,
 * samples the pose, then takes at most one transition: the first in list order that applies.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

const AnimatorState* AnimatorController::Find(std::string_view name) const {
  for (const auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

void Animator::OnEnable() {
  AnimationSystem::Current().Add(this);
  registered_ = true;
  // Triggers set while the animator was disabled are dropped here.
  triggers_.clear();
  const AnimatorController* c = runtimeAnimatorController.get();
  if (!c || c->states.empty()) return;
  // A default name that matches no state falls back to the first state.
  const AnimatorState* start = c->defaultState.empty() ? &c->states.front() : c->Find(c->defaultState);
  Enter(start ? start : &c->states.front());
}

void Animator::OnDisable() {
  if (registered_) AnimationSystem::Current().Remove(this);
  registered_ = false;
}


// Triggers form a set, so setting one twice before it is taken counts once.
void Animator::SetTrigger(std::string_view name) { triggers_.insert(std::string(name)); }

void Animator::ResetTrigger(std::string_view name) {
  auto it = triggers_.find(name);
  if (it != triggers_.end()) triggers_.erase(it);
}

void Animator::Play(std::string_view name) {
  const AnimatorState* s = runtimeAnimatorController ? runtimeAnimatorController->Find(name) : nullptr;
  if (!s) {
    Debug::LogWarning(fmt::format("Animator on '{}' has no state '{}'", gameObject()->name, name));
    return;
  }
  Enter(s);
}

void Animator::Enter(const AnimatorState* state) {
  state_ = state->name;
  time_ = 0;
  if (state->clip) state->clip->SampleAnimation(gameObject(), 0);
}

void Animator::Step(float dt) {
  const AnimatorController* c = runtimeAnimatorController.get();
  if (!c) return;
  const AnimatorState* state = c->Find(state_);
  if (!state) return;
  time_ += dt * speed * state->speed;
  if (state->clip) state->clip->SampleAnimation(gameObject(), time_);  // the pose it leaves from
  // A state without a clip has length 0, so an exitTime transition can leave it at the next step.
  const float length = state->clip ? state->clip->length() : 0.0f;
  for (const AnimatorTransition& t : c->transitions) {
    // With an empty from, the current state itself can be the destination and then restarts.
    if (!t.from.empty() && t.from != state_) continue;
    if (!t.trigger.empty()) {
      auto it = triggers_.find(t.trigger);
      if (it == triggers_.end()) continue;
      triggers_.erase(it);
    } else if (!t.exitTime || time_ + 1e-5f < length) {
      continue;
    }
    const AnimatorState* next = c->Find(t.to);
    if (!next) continue;
    Enter(next);
    return;
  }
}
