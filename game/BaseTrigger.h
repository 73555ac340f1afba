#pragma once
// The unit of level logic: complete or not, with a progress in 0..1 and callbacks when it
// completes or resets. Neither SetComplete nor Reset changes anything once the current level is
// won or restarting, so an ended level is frozen.
//
// Pulse: SetComplete() then Reset() at once signals one completion and leaves the trigger ready
// to fire again.

#include "engine/core/Event.h"
#include "game/BaseControl.h"

class BaseLevel;

class BaseTrigger : public BaseControl {
 public:
  bool disableTopPanelOnComplete = false;
  bool Complete = false;  // a plain stored flag: writing it calls nothing
  Event<> onComplete;
  Event<> onReset;
  Event<> onPreReset;  // at the start of a reset, while Complete still holds its old value
  float progress = 0;  // 1 after SetComplete, 0 after Reset

  /// Complete = true, progress = 1, then onComplete; nothing if already complete, without a
  /// level, or once the level is complete or restarting.
  virtual void SetComplete();
  /// onPreReset, progress = 0, Complete = false, then onReset; also when not complete; nothing
  /// without a level or once the level is complete or restarting.
  virtual void Reset();

  /// The level this trigger belongs to: the controller's current level when first asked (the
  /// property `BaseLevel`; renamed because a member cannot share its class's name).
  BaseLevel* GetBaseLevel();

  static void Describe(Fields<BaseTrigger> f);

 private:
  bool LevelFrozen();
  Ref<BaseLevel> baseLevel;
};

/// The base of the on-screen joysticks; their buttons report presses and releases.
class BaseJoystick : public Behaviour {
 public:
  virtual void SetValue(bool value, GameObject* sender) {}
};
