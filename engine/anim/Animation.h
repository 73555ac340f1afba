#pragma once
// Plays one clip at a time on this object's subtree, by name: the simple clip player. With
// playAutomatically, `clip` starts whenever the component is enabled. A clip in Once mode stops
// at its end (holding its last pose); the others play until stopped.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

class Animation : public Behaviour {
 public:
  std::shared_ptr<AnimationClip> clip;
  std::vector<std::shared_ptr<AnimationClip>> clips;
  bool playAutomatically = true;

  /// Restarts `clip`, or the named clip of `clips` (or `clip` itself); false if there is none.
  bool Play();
  bool Play(std::string_view name);
  void Stop();
  bool isPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(std::string_view name) const { return playing_ && playing_->name == name; }

  void OnEnable() override;
  void OnDisable() override;
  void Step(float dt);

  static void Describe(Fields<Animation> f) {
    f("clip", &Animation::clip)("clips", &Animation::clips)("playAutomatically", &Animation::playAutomatically);
  }

 private:
  bool Start(std::shared_ptr<AnimationClip> c);
  bool registered_ = false;
  std::shared_ptr<AnimationClip> playing_;
  float time_ = 0;
};
