#pragma once
// Turns raw pointer, key and sensor events into this frame's Input. Sources (the window, the
// input script, tests) queue events at any time; PollInput, the first step of a frame, first
// lets the feeders queue theirs, then applies the queue in order and works out the phases:
// a new finger is Began, a finger that moved is Moved, one that did not is Stationary, a lifted
// one is Ended (or Canceled) for one frame and then gone. A finger that goes down and up within
// one frame is Began in it and Ended in the next.

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/Input.h"

class InputSystem : public EngineSystem {
 public:
  InputSystem();
  ~InputSystem() override;
  /// The input system of the current world (added on first use).
  static InputSystem& Get();

  void PointerDown(int fingerId, Vector2 screen);
  void PointerMove(int fingerId, Vector2 screen);
  void PointerUp(int fingerId, bool canceled = false);
  void Key(KeyCode key, bool down);
  /// Text committed by the keyboard or an input method (UTF-8); it ends any composition.
  void Text(std::string utf8);
  /// What an input method is composing now ("" when it ends without text).
  void Composition(std::string utf8);
  void SetAcceleration(Vector3 g);
  void SetAttitude(Quaternion attitude);
  /// Where the mouse is when no finger is down (hover).
  void SetMouseHover(Vector2 screen);

  /// Called at the start of every PollInput, in order, before the queue is applied.
  std::vector<std::function<void()>> feeders;

  void PollInput() override;

 private:
  struct Down { int id; Vector2 p; };
  struct Move { int id; Vector2 p; };
  struct Up { int id; bool canceled; };
  struct KeyEvent { KeyCode key; bool down; };
  struct TextEvent { std::string text; };
  struct CompositionEvent { std::string text; };
  using Event = std::variant<Down, Move, Up, KeyEvent, TextEvent, CompositionEvent>;
  std::vector<Event> queue_;
  std::vector<Event> deferred_;  // ups of fingers that went down this frame
};
