#pragma once
// A state machine of clips driven by named triggers. Each state plays one clip on this object's
// subtree; a transition leaves its state (or any state, when `from` is empty) when its trigger
// has been set, or, with exitTime and no trigger, once the state's clip has played to its end.
// A trigger stays set until a transition takes it (or ResetTrigger). The animator advances in
// the animation step of the frame, by scaled time; enabling it starts the default state afresh.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;
  float speed = 1;
  static void Describe(Fields<AnimatorState> f) {
    f("name", &AnimatorState::name)("clip", &AnimatorState::clip)("speed", &AnimatorState::speed);
  }
};

struct AnimatorTransition {
  std::string from;  // "" for any state
  std::string to;
  std::string trigger;
  bool exitTime = false;
  static void Describe(Fields<AnimatorTransition> f) {
    f("from", &AnimatorTransition::from)("to", &AnimatorTransition::to)("trigger", &AnimatorTransition::trigger);
    f("exitTime", &AnimatorTransition::exitTime);
  }
};

/// The authored machine (.json asset).
class AnimatorController : public SettingsAsset {
 public:
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  // "" for the first state
  const AnimatorState* Find(std::string_view name) const;
  static void Describe(Fields<AnimatorController> f) {
    f("states", &AnimatorController::states)("transitions", &AnimatorController::transitions);
    f("defaultState", &AnimatorController::defaultState);
  }
};

class Animator : public Behaviour {
 public:
  std::shared_ptr<AnimatorController> runtimeAnimatorController;
  float speed = 1;

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  /// Jumps to a state from its start; unknown names are logged and ignored.
  void Play(std::string_view state);
  const std::string& currentState() const { return state_; }
  /// Seconds into the current state's clip (before its wrap mode).
  float stateTime() const { return time_; }

  void OnEnable() override;
  void OnDisable() override;
  void Step(float dt);

  static void Describe(Fields<Animator> f) {
    f("runtimeAnimatorController", &Animator::runtimeAnimatorController)("speed", &Animator::speed);
  }

 private:
  void Enter(const AnimatorState* state);
  bool registered_ = false;
  std::string state_;
  float time_ = 0;
  std::set<std::string, std::less<>> triggers_;
};
