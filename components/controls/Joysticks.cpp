/*
 * Turns held buttons and keyboard keys into callbacks that run once per frame. A JoystickButton
 * looks up its joystick in Start and reports to SetValue, which only records a flag; Update later
 * combines the flags with the keys and calls what Init stored.
 */
#include "components/controls/Joysticks.h"

#include "engine/input/Input.h"

namespace {
// A button and its key held together still give one call per frame, not two. The callback is
// tested because calling an empty std::function throws.
void CallIf(bool held, KeyCode key, const std::function<void()>& callback) {
  if ((held || Input::GetKey(key)) && callback) callback();
}
}  // namespace

void CrossJoystick::Init(std::function<void()> onLeft, std::function<void()> onRight, std::function<void()> onUp,
                         std::function<void()> onDown) {
  _onLeft = std::move(onLeft);
  _onRight = std::move(onRight);
  _onUp = std::move(onUp);
  _onDown = std::move(onDown);
}

// Senders are told apart by pointer, and the last branch takes whatever is left. A further button
// needs its own branch before it, or it would count as down.
void CrossJoystick::SetValue(bool value, GameObject* sender) {
  if (sender == leftButton.get())
    _isLeft = value;
  else if (sender == rightButton.get())
    _isRight = value;
  else if (sender == upButton.get())
    _isUp = value;
  else
    _isDown = value;
}

void CrossJoystick::Update() {
  // Opposite directions do not cancel out: with A and D both down, _onLeft and then _onRight run
  // in the same frame.
  CallIf(_isLeft, KeyCode::A, _onLeft);
  CallIf(_isRight, KeyCode::D, _onRight);
  CallIf(_isUp, KeyCode::W, _onUp);
  CallIf(_isDown, KeyCode::S, _onDown);
}

void CrossJoystick::Describe(Fields<CrossJoystick> f) {
  f("leftButton", &CrossJoystick::leftButton)("rightButton", &CrossJoystick::rightButton);
  f("upButton", &CrossJoystick::upButton)("downButton", &CrossJoystick::downButton);
  f("_isLeft", &CrossJoystick::_isLeft)("_isRight", &CrossJoystick::_isRight);
  f("_isUp", &CrossJoystick::_isUp)("_isDown", &CrossJoystick::_isDown);
}

void LeftRightJoystick::Init(std::function<void()> onLeft, std::function<void()> onRight,
                             std::function<void()> onJump, LeftRightJoystickTypes type) {
  _onLeft = std::move(onLeft);
  _onRight = std::move(onRight);
  _onJump = std::move(onJump);
  // Both buttons are set on each Init, so going from Jump to Fist also hides the jump button left
  // from before.
  if (GameObject* jump = jumpButton.get()) jump->SetActive(type == LeftRightJoystickTypes::Jump);
  if (GameObject* fist = fistButton.get()) fist->SetActive(type == LeftRightJoystickTypes::Fist);
}

void LeftRightJoystick::SetValue(bool value, GameObject* sender) {
  if (sender == leftButton.get())
    _isLeft = value;
  else if (sender == rightButton.get())
    _isRight = value;
  else
    _isJump = value;
}

void LeftRightJoystick::Update() {
  CallIf(_isLeft, KeyCode::A, _onLeft);
  CallIf(_isRight, KeyCode::D, _onRight);
  CallIf(_isJump, KeyCode::Space, _onJump);
}

void LeftRightJoystick::Describe(Fields<LeftRightJoystick> f) {
  f("leftButton", &LeftRightJoystick::leftButton)("rightButton", &LeftRightJoystick::rightButton);
  f("jumpButton", &LeftRightJoystick::jumpButton)("fistButton", &LeftRightJoystick::fistButton);
  f("_isLeft", &LeftRightJoystick::_isLeft)("_isRight", &LeftRightJoystick::_isRight);
  f("_isJump", &LeftRightJoystick::_isJump);
}

// The lookup happens once, so a button moved under another joystick later keeps reporting to the
// first.
void JoystickButton::Start() { _baseJoystick = GetComponentInParent<BaseJoystick>(); }

void JoystickButton::Report(bool value) {
  // The button passes its own game object, which must be the very object the joystick refers to,
  // since SetValue compares pointers.
  if (BaseJoystick* joystick = _baseJoystick.get()) joystick->SetValue(value, gameObject());
}

void JoystickButton::OnPointerDown(PointerEventData&) { Report(true); }
void JoystickButton::OnPointerUp(PointerEventData&) { Report(false); }
void JoystickButton::OnPointerExit(PointerEventData&) { Report(false); }

void JoystickButton::OnPointerEnter(PointerEventData&) {
  // Without this test a mouse merely hovering over the button would press it. In a slide from left
  // to right, the exit clears _isLeft and this enter sets _isRight.
  if (Input::touchCount() > 0 || Input::GetMouseButton(0)) Report(true);
}
