#pragma once
// What the player does this frame: touches, the mouse, keys, and the motion sensors. The input
// system fills it at the start of each frame (step 1); everything else only reads it.
//
// Screen positions are pixels from the bottom left. The mouse is finger 0, as on a phone; the
// mouse queries mirror finger 0. Acceleration is in g along the screen axes, gravity included;
// a zero vector means no reading. The battery is a device service (Platform::Battery()).
//
// Typed text: inputString is the text committed this frame (UTF-8, from the keyboard or an
// input method); compositionString is what an input method is still composing (Japanese,
// Korean, Chinese), shown by the focused field but not yet part of its text.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // since the previous frame
  Vector2 startPosition;  // where the finger went down
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

struct Gyroscope {
  bool enabled = false;
  Quaternion attitude;
  Vector3 rotationRate;  // radians per second
};

/// One key's state this frame.
struct KeyState {
  bool held = false, down = false, up = false;
};

class Input {
 public:
  static int touchCount() { return static_cast<int>(touches_.size()); }
  /// In the order the fingers went down; a lifted finger stays one frame with Ended / Canceled.
  static const std::vector<Touch>& touches() { return touches_; }
  static Touch GetTouch(int index) { return touches_.at(static_cast<size_t>(index)); }

  static Vector3 mousePosition() { return mousePosition_; }
  static bool GetMouseButton(int button) { return button == 0 && mouseHeld_; }
  static bool GetMouseButtonDown(int button) { return button == 0 && mouseDown_; }
  static bool GetMouseButtonUp(int button) { return button == 0 && mouseUp_; }

  static bool GetKey(KeyCode key) { return keys_[Index(key)].held; }
  static bool GetKeyDown(KeyCode key) { return keys_[Index(key)].down; }
  static bool GetKeyUp(KeyCode key) { return keys_[Index(key)].up; }
  static bool anyKey();
  static bool anyKeyDown();

  static const std::string& inputString() { return inputString_; }
  static const std::string& compositionString() { return compositionString_; }
  /// Asks the platform to start (true) or stop taking text: the window's text input, which on
  /// a phone opens the on-screen keyboard. Unset (headless, tests): nothing to open.
  static inline std::function<void(bool)> textInputService;
  static void SetTextInputActive(bool active) {
    if (textInputService) textInputService(active);
  }

  static Vector3 acceleration() { return acceleration_; }
  static Gyroscope& gyro() { return gyro_; }
  /// Whether the device has an accelerometer (--no-accelerometer turns it off).
  static inline bool supportsAccelerometer = true;
  static inline bool multiTouchEnabled = true;

  /// Clears everything (a new world).
  static void Reset();

 private:
  friend class InputSystem;
  static size_t Index(KeyCode key) { return static_cast<size_t>(key); }

  static inline std::vector<Touch> touches_;
  static inline Vector3 mousePosition_;
  static inline bool mouseHeld_ = false, mouseDown_ = false, mouseUp_ = false;
  static inline std::array<KeyState, static_cast<size_t>(KeyCode::Count)> keys_{};
  static inline std::string inputString_;
  static inline std::string compositionString_;
  static inline Vector3 acceleration_{0, 0, -1};
  static inline Gyroscope gyro_;
};
