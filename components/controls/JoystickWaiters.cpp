/*
 * Connects the panel's joysticks to the call lists of a waiter. OnEnable passes the relay methods
 * to the panel as callbacks, and OnDisable only hides the joystick, without removing any callback
 * itself.
 */
#include "components/controls/JoystickWaiters.h"

void CrossJoystickWaiter::OnEnable() {
  StandartControls* panel = TakePanel();
  if (!panel) return;
  using W = CrossJoystickWaiter;
  // OnDisable reads crossJoystickType again to choose what to hide. Changing it while the waiter
  // is enabled would hide the other joystick and leave this one shown, so change it only while
  // disabled.
  if (crossJoystickType == CrossJoystickTypes::Drive)
    panel->ShowCrossDriveJoystick({this, &W::OnLeft}, {this, &W::OnRight}, {this, &W::OnUp}, {this, &W::OnDown});
  else
    panel->ShowCrossJoystick({this, &W::OnLeft}, {this, &W::OnRight}, {this, &W::OnUp}, {this, &W::OnDown});
}

void CrossJoystickWaiter::OnDisable() {
  StandartControls* panel = _standartControls.get();
  if (!panel || !hideOnDisable) return;
  if (crossJoystickType == CrossJoystickTypes::Drive)
    panel->HideCrossDriveJoystick();
  else
    panel->HideCrossJoystick();
}

void CrossJoystickWaiter::Describe(Fields<CrossJoystickWaiter> f) {
  HidingPanelWaiter<Behaviour>::Describe(f);
  f("crossJoystickType", &CrossJoystickWaiter::crossJoystickType);
  f("onLeft", &CrossJoystickWaiter::onLeft)("onRight", &CrossJoystickWaiter::onRight);
  f("onUp", &CrossJoystickWaiter::onUp)("onDown", &CrossJoystickWaiter::onDown);
}

void LeftRightJoystickWaiter::OnEnable() {
  using W = LeftRightJoystickWaiter;
  // OnJump is passed for both joystick types, so with Fist the presses of the fist button also
  // arrive in onJump.
  if (StandartControls* panel = TakePanel())
    panel->ShowLeftRightJoystick({this, &W::OnLeft}, {this, &W::OnRight}, {this, &W::OnJump}, leftRightJoystickType);
}

void LeftRightJoystickWaiter::OnDisable() {
  StandartControls* panel = _standartControls.get();
  if (panel && hideOnDisable) panel->HideLeftRightJoystick();
}

void LeftRightJoystickWaiter::Describe(Fields<LeftRightJoystickWaiter> f) {
  HidingPanelWaiter<Behaviour>::Describe(f);
  f("leftRightJoystickType", &LeftRightJoystickWaiter::leftRightJoystickType);
  f("onLeft", &LeftRightJoystickWaiter::onLeft)("onRight", &LeftRightJoystickWaiter::onRight);
  f("onJump", &LeftRightJoystickWaiter::onJump);
}
