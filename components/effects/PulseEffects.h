#pragma once
// Feedback when a level trigger completes: a scale bounce, a breathing pulse, a dying wobble,
// and a scale the player pumps up by completing a trigger again and again.
//
// - ReactionTrigger: each completion of one of `targets` bounces the scale by `param` (up or
//   down) and back, 0.05 s each way. A completion during a bounce is ignored, or with
//   forceLaunch cancels it and starts again. Never completes.
// - SinScaleOnTrigger: complete while its watched trigger is; meanwhile its scale breathes as
//   1 + sin(time x speed) x deltaScale. A reset freezes the scale where it is; the wave goes on
//   from there at the next completion.
// - SinRotationOnActivate: each completion of `target` starts a z wobble of `amplitude` degrees
//   that dies away over `time` seconds (the phase carries on; the last small angle stays).
// - CyclicScaleOnTrigger: each completion boosts the scale toward newScale for boostDuration
//   seconds; otherwise it shrinks back at returnSpeed. Completes, and stops for good, on reaching
//   newScale.

#include <array>
#include <utility>
#include <vector>

#include "game/BaseTrigger.h"

enum class ReactionTypes { ScaleUp, ScaleDown };
constexpr auto EnumNames(ReactionTypes) {
  return std::array{std::pair{ReactionTypes::ScaleUp, "ScaleUp"}, std::pair{ReactionTypes::ScaleDown, "ScaleDown"}};
}

class ReactionTrigger : public BaseTrigger {
 public:
  static constexpr float ScaleTime = 0.05f;  // seconds for each half of the bounce

  ReactionTypes reactionType = ReactionTypes::ScaleUp;
  bool forceLaunch = false;
  std::vector<Ref<BaseTrigger>> targets;
  float param = 0.1f;  // relative size of the bounce
  int _ltDescr = 0;    // id of the last tween started; 0 before the first
  Vector3 _savedScale;

  void ActivateReaction();
  /// Tweens the scale back to the one it had at start.
  void SetOriginalScale();
  /// Level editing aid: without targets, the Tap on this object becomes the one target.
  void FillTargets();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<ReactionTrigger> f);
};

class SinScaleOnTrigger : public BaseTrigger {
 public:
  Ref<BaseTrigger> waitForTrigger;
  float deltaScale = 0;  // pulse depth
  float speed = 0;       // radians per second
  float _time = 0;

  void OnTrigger() { SetComplete(); }
  void OnReset() { Reset(); }

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<SinScaleOnTrigger> f);
};

class SinRotationOnActivate : public Behaviour {
 public:
  Ref<BaseTrigger> target;
  float amplitude = 0;  // degrees
  float time = 0;       // seconds the wobble lasts
  float period = 0;     // angular speed, degrees per second
  float _currentTime = 0;
  float _currentAmplitude = 0;
  float _timer = 0;

  void OnActivate();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<SinRotationOnActivate> f);
};

class CyclicScaleOnTrigger : public BaseTrigger {
 public:
  Ref<BaseTrigger> waitForTrigger;
  Vector3 newScale;
  float boostSpeed = 0;     // of the iterator, per second
  float boostDuration = 0;  // seconds of boost after each completion
  float returnSpeed = 0;    // per second
  float _iterator = 0;      // 0 at the start scale, 1 at newScale
  Vector3 _startScale;
  float _boostElapsed = 0;  // boost seconds left

  /// Renews the boost window (it does not add to it).
  void OnTrigger() { _boostElapsed = boostDuration; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<CyclicScaleOnTrigger> f);
};
