#pragma once
// Two small tap games.
//
// - RaceGameController: a foot race. The first completion of `target` sets every runner going
//   with its run animation (a FrameAnimation on the runner); every completion, the first
//   included, opens a burst of `addSpeedTime` seconds in which each runner runs faster by its
//   entry of `additionalSpeeds`. Runners move along their local x (right), `speeds` local units
//   per second; a complete runner stands (and its animation stops) unless `alwaysRun`. With
//   `useFinish` the first runner whose local x reaches `finish` ends the race: runner 0 or 1
//   restarts the level, any later one completes this trigger; runners crossing in the same frame
//   are judged in order and the level keeps the first decision. Without `useFinish` the race
//   stops when the level's final trigger completes. The runner arrays are parallel.
// - RandomPositionGameController: a button that is hard to press. Each time the last finger
//   leaves its `multyTap` without completing it, the button jumps to a random point within
//   `radius` of this object, at least about 34.6 units from where it was. Distances are in the
//   level's own units (canvas units on the game's canvas). When the `MultyTap` completes, so
//   does this trigger.

#include <vector>

#include "game/BaseTrigger.h"

class MultyTap;

class RaceGameController : public BaseTrigger {
 public:
  Ref<BaseTrigger> target;                // each completion starts the race (first) and a burst
  std::vector<Ref<BaseTrigger>> players;  // the runners, each with a FrameAnimation
  std::vector<float> speeds;              // local units per second
  std::vector<float> additionalSpeeds;    // extra local units per second during a burst
  float addSpeedTime = 0.5f;              // seconds
  float finish = 400;                     // local x of the finish line
  bool useFinish = true;
  bool alwaysRun = false;  // complete runners keep running too
  bool _isStart = false;
  bool _isStop = false;
  float _lastTime = 0;  // game time of the latest completion of target

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void StartGame();
  /// Once started, stops every runner's animation and the race.
  void StopGame();

  static void Describe(Fields<RaceGameController> f);

 private:
  void SetAnimating(BaseTrigger* runner, bool on);
  Ref<BaseTrigger> _finalTrigger;  // the level's, watched without useFinish
};

class RandomPositionGameController : public BaseTrigger {
 public:
  Ref<MultyTap> multyTap;
  float radius = 100;  // the jump area around this object, level units

  /// The squared distance, in level units, the button must jump at least.
  static constexpr float kMinJumpSqr = 1200;
  /// Draws at most this many points; then the farthest one drawn is taken.
  static constexpr int kMaxDraws = 64;

  void Start() override;
  void OnDestroy() override;

  void OnComplete();
  void OnUnTap();

  static void Describe(Fields<RandomPositionGameController> f);

 private:
  bool _reportedNoRoom = false;  // the warning for a jump area too small is logged once
};
