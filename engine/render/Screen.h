#pragma once
// The screen the frame is drawn to, in pixels. Headless runs and tests draw a 1080 x 1920
// portrait frame; a window sets its drawable size here every frame.

#include "engine/core/Math.h"

class Screen {
 public:
  static inline int width = 1080;
  static inline int height = 1920;
  static inline float dpi = 440.0f;  // a typical phone; used by constant-physical-size scaling

  /// The part of the screen not covered by notches or rounded corners; the whole screen unless
  /// a device stand-in says otherwise. An empty rect means the whole screen.
  static inline Rect customSafeArea{};
  static Rect safeArea() {
    return customSafeArea.width > 0 && customSafeArea.height > 0
               ? customSafeArea
               : Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
  }
  static void Reset() {
    width = 1080;
    height = 1920;
    dpi = 440.0f;
    customSafeArea = {};
  }
};
