#pragma once
// Small helpers for trick levels.
//
// - ErrorDetectorTrigger: completes on the level's first player error (GameController::onError);
//   with autoReset it pulses on every error instead.
// - FingerMove: complete exactly while its screen-wide `screenTap` is held; meanwhile its object
//   follows that finger on its own plane (its depth stays), until the level is won or restarting.
// - TimerChanger: shows exactly one of `objects`, from `startIdx`; every `delay` seconds of game
//   time it steps one down (never below 0; at 0 the clock stands still), and each completion of
//   `inverseTrigger` steps one up (never past the last) and restarts the wait. Never completes.

#include <vector>

#include "game/BaseTrigger.h"

class Tap;

class ErrorDetectorTrigger : public BaseTrigger {
 public:
  bool autoReset = false;

  void ErrorDetector();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<ErrorDetectorTrigger> f);
};

class FingerMove : public BaseTrigger {
 public:
  Ref<Tap> screenTap;

  void OnTap();
  void OnRelease();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<FingerMove> f);
};

class TimerChanger : public Behaviour {
 public:
  std::vector<Ref<GameObject>> objects;  // the stages
  int startIdx = 0;
  float delay = 0;  // seconds before the stage steps down
  Ref<BaseTrigger> inverseTrigger;
  float _timeLastChanged = 0;  // game time of the last change
  int _idx = 0;

  /// Shows stage idx, hides the others.
  void ShowAtIdx(int idx);
  void OnInverseTrigger();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<TimerChanger> f);
};
