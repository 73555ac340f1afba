#pragma once
// The window's events as phone input: the mouse is finger 0 (Ctrl adds a mirrored finger 1 about
// the window centre), touch-screen fingers are fingers 10 and up, keys are keys, and a few keys
// stand in for the device (kDeviceKeysHelp), except while a text field takes text: then the
// window's text and input-method composition go to the field. Window positions become pixels of the game's
// screen from its bottom left (Screen: the letterboxed part of a drawable of `drawableSize`).

#include <SDL.h>

#include "app/DeviceControls.h"
#include "engine/core/World.h"

class DesktopInput {
 public:
  DesktopInput(World& world, DeviceControls& device) : world_(world), device_(device) {}
  /// One window event; returns false for events it does not take.
  bool Handle(const SDL_Event& event, Vector2Int windowSize, Vector2Int drawableSize);
  /// Once a frame: the held sensor keys become acceleration.
  void UpdateSensors();

 private:
  Vector2 ToScreen(float x, float y, Vector2Int window, Vector2Int drawable) const;
  World& world_;
  DeviceControls& device_;
  bool mouseDown_ = false;
  bool mirrored_ = false;
  bool paused_ = false;
  Vector2 centre_;
};
