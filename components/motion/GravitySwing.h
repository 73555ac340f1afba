#pragma once
// A UI element that swings like a hanging sign or a bell when a level trigger completes. A swing
// value moves at a speed that a constant acceleration pulls back toward 0 from either side, and
// the element's selected local angles follow that value. Both idle (no per-frame work) until the
// first push.
//
// - GravityRotation: swings for ever once pushed; the angle is maxAngle x the value over its peak
//   (maxSpeed^2 / (2 x acceleration)), so it reaches maxAngle at the top. Each completion turns
//   the motion outward again; with transformForDirection set, a push from rest goes toward the
//   negative side when that object is to the right. With maxSpeed 0 it does not swing.
// - TriggerGravityRotation: each push swings out to one side, back through rest, out to the
//   other side and back, then rests at angle 0; the angle is |maxAngle| x the value itself.

#include "game/BaseTrigger.h"

class RectTransform;

class GravityRotation : public Behaviour {
 public:
  Ref<BaseTrigger> waitForTrigger;
  Ref<RectTransform> trasnformToRotate;  // default: its own rectangle
  float maxAngle = 0;      // degrees at the top of the swing
  float maxSpeed = 0;      // of the swing value as it passes 0
  float acceleration = 0;  // pull toward 0, per second squared
  Ref<Transform> transformForDirection;
  bool rotateOnX = false;
  bool rotateOnY = false;
  bool rotateOnZ = true;
  bool absoluteAngle = false;  // swing to one side only
  float _iterator = 0;
  float _currentSpeed = 0;
  Ref<RectTransform> _rectTransofrm;

  /// A push: the per-frame update runs and the speed points away from 0.
  void Restart();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<GravityRotation> f);
};

class TriggerGravityRotation : public Behaviour {
 public:
  Ref<BaseTrigger> waitForTrigger;
  Ref<RectTransform> transformToRotate;  // default: its own rectangle
  float maxAngle = 0;
  float maxSpeed = 0;
  float acceleration = 0;
  bool rotateOnX = false;
  bool rotateOnY = false;
  bool rotateOnZ = true;
  float _iterator = 0;
  float _prevIterator = 0;
  float _currentSpeed = 0;
  Ref<RectTransform> _rectTransform;
  bool _firstLap = false;

  /// A push: the speed points away from 0 and the two laps start again.
  void OnTrigger();

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<TriggerGravityRotation> f);
};
