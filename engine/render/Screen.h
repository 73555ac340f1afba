#pragma once
// The screen the game is drawn to, in pixels. Headless runs and tests draw a 1080 x 1920
// portrait frame; a window sets its size here every frame. A frame wider than `widestAspect`
// is letterboxed: the screen is the middle part of it, `origin` pixels from its bottom left,
// and bars fill the sides.

#include <cmath>

#include "engine/core/Math.h"

class Screen {
 public:
  static inline int width = 1080;
  static inline int height = 1920;
  static inline float dpi = 440.0f;  // a typical phone; used by constant-physical-size scaling
  static inline float widestAspect = 9.0f / 16.0f;  // width / height: the portrait game
  static inline Vector2Int origin{};

  /// The game's screen inside a frame of `frame` pixels: the whole frame, or its middle part
  /// `widestAspect` wide when the frame is wider.
  struct Area {
    Vector2Int origin, size;
  };
  static Area Letterbox(Vector2Int frame) {
    const int widest = static_cast<int>(std::lround(static_cast<float>(frame.y) * widestAspect));
    if (widestAspect <= 0 || frame.x <= widest) return {{0, 0}, frame};
    return {{(frame.x - widest) / 2, 0}, {widest, frame.y}};
  }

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
    widestAspect = 9.0f / 16.0f;
    origin = {};
    customSafeArea = {};
  }
};
