#pragma once
// The touch-gesture events: while fingers are down, one gesture event per frame with the fingers
// of that frame; and an event for each finger that goes down or up. Raised at the event system
// step, after the pointer events.

#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/input/Input.h"

struct GestureFinger {
  int index = 0;  // the finger id
  Vector2 screenPosition;
  Vector2 lastScreenPosition;
  Vector2 startScreenPosition;
  bool down = false;  // went down this frame
  bool up = false;    // lifted this frame
};

/// The fingers of one frame, with the measures the game reads from them.
class GestureFingers {
 public:
  std::vector<GestureFinger> fingers;

  size_t size() const { return fingers.size(); }
  bool empty() const { return fingers.empty(); }
  Vector2 ScreenCenter() const;
  Vector2 LastScreenCenter() const;
  /// Average movement of the fingers this frame, in pixels.
  Vector2 ScreenDelta() const;
  /// How much the fingers spread apart this frame: current over last mean distance from their
  /// centre; 1 with fewer than two fingers.
  float PinchScale() const;
  /// How far the fingers turned about their centre this frame, degrees counter-clockwise; 0 with
  /// fewer than two fingers.
  float TwistDegrees() const;
};

class Gestures : public EngineSystem {
 public:
  /// The gesture system of the current world (added on first use).
  static Gestures& Get();

  Event<const GestureFingers&> onGesture;
  Event<const GestureFinger&> onFingerDown;
  Event<const GestureFinger&> onFingerUp;

  void EventSystemStep() override;
};
