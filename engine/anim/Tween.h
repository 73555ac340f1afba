#pragma once
// Tweens: a value driven from where it is to where it should be over a duration, in the
// animation step of the frame (after Update and the routines).
//
// Timing: a tween counts scaled time (or real time with SetIgnoreTimeScale) from the first
// animation step after it is made, the step of the same frame included; it waits `delay`
// seconds, then takes its start value ("from" is read at that moment) and runs. With
// SetLoops(count) it plays `count` times (-1: for ever); a ping-pong tween runs every other play
// backwards. The completion callback runs once, after the last play, and never for a tween that
// is cancelled or whose target is destroyed (that ends it quietly).
//
// Ids are positive and unique for a world; IsTweening(id) is true exactly while the tween lives.
// Targets are held by Ref: a tween never touches a freed object.

#include <functional>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Easing.h"
#include "engine/core/Math.h"

class GameObject;
class Object;

enum class LoopType { Restart, PingPong };

/// The tween made by a Tween call, for setting it up by chained calls. Harmless once the tween
/// has ended.
class TweenHandle {
 public:
  explicit TweenHandle(int id) : id_(id) {}
  int id() const { return id_; }

  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetEase(AnimationCurve curve);
  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
  TweenHandle& SetIgnoreTimeScale(bool ignore = true);
  TweenHandle& SetOnComplete(std::function<void()> onComplete);

 private:
  int id_;
};

class Tween {
 public:
  /// World position.
  static TweenHandle Move(GameObject* target, Vector3 to, float seconds);
  static TweenHandle MoveLocal(GameObject* target, Vector3 to, float seconds);
  /// Local Euler angles, degrees, component by component (0 to 360 is a whole turn).
  static TweenHandle Rotate(GameObject* target, Vector3 toEuler, float seconds);
  static TweenHandle RotateZ(GameObject* target, float toDegrees, float seconds);
  static TweenHandle Scale(GameObject* target, Vector3 to, float seconds);
  /// Any value: `apply` receives from..to along the eased progress. With an owner the tween ends
  /// quietly when the owner goes and Cancel(owner) cancels it.
  static TweenHandle Value(Object* owner, float from, float to, float seconds, std::function<void(float)> apply);
  static TweenHandle Value(Object* owner, Vector3 from, Vector3 to, float seconds, std::function<void(Vector3)> apply);
  static TweenHandle Value(Object* owner, Color from, Color to, float seconds, std::function<void(Color)> apply);

  /// Cancelling calls no completion callback unless asked to; false when no such tween lives.
  static bool Cancel(int id, bool callOnComplete = false);
  /// Every tween of a target (or owner); returns how many.
  static int Cancel(const Object* target, bool callOnComplete = false);
  static bool IsTweening(int id);
  static bool IsTweening(const Object* target);
  static int Count();
};
