#pragma once
// The screen the game is drawn to, in pixels. Headless runs and tests draw a 1080 x 1920
// portrait frame; a window sets its size here every frame. A frame wider than `widestAspect`
// is letterboxed: the screen is the middle part of it, `origin` pixels from its bottom left,
// and bars fill the sides.

#include <cmath>

#include "engine/core/Math.h"

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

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

  /// The whole frame drawn to (the window, or the headless frame), pixels.
  static inline Vector2Int frame{1080, 1920};
  /// What a notch and rounded corners cover at the frame's edges, pixels: left (x), top (y),
  /// right (z), bottom (w). Zero on a desktop; `--safe-area` simulates a phone's.
  static inline Vector4 safeAreaInsets{};

  /// Takes a frame of `frame` pixels: the game's screen is its letterboxed middle, and the
  /// safe area the part of that screen inside the insets.
  static void SetFrame(Vector2Int size) {
    frame = size;
    const Area area = Letterbox(size);
    width = area.size.x;
    height = area.size.y;
    origin = area.origin;
    if (safeAreaInsets == Vector4{}) {
      customSafeArea = {};
      return;
    }
    const float x0 = std::fmax(safeAreaInsets.x, float(origin.x)) - float(origin.x);
    const float y0 = std::fmax(safeAreaInsets.w, float(origin.y)) - float(origin.y);
    const float x1 = std::fmin(float(size.x) - safeAreaInsets.z, float(origin.x + width)) - float(origin.x);
    const float y1 = std::fmin(float(size.y) - safeAreaInsets.y, float(origin.y + height)) - float(origin.y);
    customSafeArea = {x0, y0, std::fmax(0.0f, x1 - x0), std::fmax(0.0f, y1 - y0)};
  }

  /// How the device is held: landscape when its frame is wider than high.
  static ScreenOrientation orientation() {
    return frame.x > frame.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
  }

  /// The part of the screen not covered by notches or rounded corners, pixels of the screen
  /// from its bottom left; the whole screen unless a device stand-in says otherwise. An empty
  /// rect means the whole screen.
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
    frame = {1080, 1920};
    safeAreaInsets = {};
    customSafeArea = {};
  }
};
