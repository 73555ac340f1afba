#pragma once
// The waiters of the panel's joysticks: plain components that show a joystick while enabled and
// relay its calls (every frame while a direction is held) to their public callbacks, which
// mini-games fill in code or levels bind in the template. A callback left empty does nothing.

#include <array>
#include <utility>

#include "components/controls/PanelWaiter.h"
#include "engine/data/CallList.h"

enum class CrossJoystickTypes { Cross = 0, Drive = 1 };
constexpr auto EnumNames(CrossJoystickTypes) {
  using T = CrossJoystickTypes;
  return std::array{std::pair{T::Cross, "Cross"}, std::pair{T::Drive, "Drive"}};
}

// Shows the panel's four-way (or driving) joystick while enabled and calls its direction lists
// every frame while a direction is held.
class CrossJoystickWaiter : public HidingPanelWaiter<Behaviour> {
 public:
  CrossJoystickTypes crossJoystickType = CrossJoystickTypes::Cross;
  CallList onLeft;
  CallList onRight;
  CallList onUp;
  CallList onDown;

  void OnEnable() override;
  void OnDisable() override;
  void OnLeft() { onLeft.Invoke(); }
  void OnRight() { onRight.Invoke(); }
  void OnUp() { onUp.Invoke(); }
  void OnDown() { onDown.Invoke(); }

  static void Describe(Fields<CrossJoystickWaiter> f);
};

// Shows the panel's left-right joystick while enabled and calls its lists every frame while a
// side or the action button is held.
class LeftRightJoystickWaiter : public HidingPanelWaiter<Behaviour> {
 public:
  LeftRightJoystickTypes leftRightJoystickType = LeftRightJoystickTypes::Jump;
  CallList onLeft;
  CallList onRight;
  CallList onJump;

  void OnEnable() override;
  void OnDisable() override;
  void OnLeft() { onLeft.Invoke(); }
  void OnRight() { onRight.Invoke(); }
  void OnJump() { onJump.Invoke(); }

  static void Describe(Fields<LeftRightJoystickWaiter> f);
};
