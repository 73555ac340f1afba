#pragma once
// The control panel inside the game screen that levels borrow (answer grid, counter, answer
// field, buttons, joysticks, number pads). Its controls come with the control-panel components;
// here it can only hide them all.

#include "engine/core/Component.h"

class StandartControls : public Behaviour {
 public:
  void HideAll() {}
};
