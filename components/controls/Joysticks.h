#pragma once
// The joysticks of the control panel. They are continuous: while a direction is held (its
// button, or its desktop key) they call its callback every frame, so a mini-game moves its
// character a small step per frame. Their buttons report presses and releases through
// JoystickButton; a finger may slide from one button onto the next without lifting.
//
// - CrossJoystick: left, right, up and down (keys A, D, W, S); the panel has a plain one and one
//   laid out for driving.
// - LeftRightJoystick: left and right (A, D) and either a jump or a fist button (space).
//
// Hiding a joystick stops its calls; a button released while hidden keeps its held flag until
// its next report.

#include <array>
#include <functional>
#include <utility>

#include "engine/input/EventSystem.h"
#include "game/BaseTrigger.h"

class CrossJoystick : public BaseJoystick {
 public:
  Ref<GameObject> leftButton;
  Ref<GameObject> rightButton;
  Ref<GameObject> upButton;
  Ref<GameObject> downButton;
  std::function<void()> _onLeft;
  std::function<void()> _onRight;
  std::function<void()> _onUp;
  std::function<void()> _onDown;
  bool _isLeft = false;
  bool _isRight = false;
  bool _isUp = false;
  bool _isDown = false;

  /// Replaces the four callbacks; the held flags stay as they were.
  void Init(std::function<void()> onLeft, std::function<void()> onRight, std::function<void()> onUp,
            std::function<void()> onDown);
  /// The held flag of the button `sender` is: left, else right, else up; any other sender down.
  void SetValue(bool value, GameObject* sender) override;
  /// Left, right, up, down in that order, each when held or its key is down and it is set.
  void Update() override;

  static void Describe(Fields<CrossJoystick> f);
};

enum class LeftRightJoystickTypes { Jump = 0, Fist = 1 };
constexpr auto EnumNames(LeftRightJoystickTypes) {
  using T = LeftRightJoystickTypes;
  return std::array{std::pair{T::Jump, "Jump"}, std::pair{T::Fist, "Fist"}};
}

class LeftRightJoystick : public BaseJoystick {
 public:
  Ref<GameObject> leftButton;
  Ref<GameObject> rightButton;
  Ref<GameObject> jumpButton;
  Ref<GameObject> fistButton;
  std::function<void()> _onLeft;
  std::function<void()> _onRight;
  std::function<void()> _onJump;
  bool _isLeft = false;
  bool _isRight = false;
  bool _isJump = false;

  /// Replaces the three callbacks; shows the jump button for Jump, the fist button for Fist.
  void Init(std::function<void()> onLeft, std::function<void()> onRight, std::function<void()> onJump,
            LeftRightJoystickTypes type);
  /// Left, else right; any other sender (the jump or the fist button) is the jump.
  void SetValue(bool value, GameObject* sender) override;
  void Update() override;

  static void Describe(Fields<LeftRightJoystick> f);
};

/// On each joystick button: reports its presses to the nearest joystick at or above it.
class JoystickButton : public Behaviour,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerExitHandler,
                       public IPointerEnterHandler {
 public:
  Ref<BaseJoystick> _baseJoystick;

  void Start() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  /// A finger sliding onto the button presses it, while any finger (or the mouse) is down.
  void OnPointerEnter(PointerEventData& eventData) override;

  static void Describe(Fields<JoystickButton> f) { f("_baseJoystick", &JoystickButton::_baseJoystick); }

 private:
  void Report(bool value);
};
