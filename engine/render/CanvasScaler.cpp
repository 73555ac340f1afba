/*
 * Turns a screen size into a single canvas scale factor according to the chosen mode.
 */
#include "engine/render/CanvasScaler.h"

#include "engine/render/Screen.h"

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
  float factor = 1.0f;
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      factor = scaleFactor;
      break;
    case ScaleMode::ConstantPhysicalSize:
      factor = Screen::dpi / defaultSpriteDPI;
      break;
    case ScaleMode::ScaleWithScreenSize: {
      if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) break;
      float rx = screen.x / referenceResolution.x, ry = screen.y / referenceResolution.y;
      switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
          float t = Mathf::Clamp01(matchWidthOrHeight);
          // Blending the logarithms gives a geometric mean: ratios 2 and 0.5 at t 0.5 give exp2(0)
          // = 1, where a plain average would give 1.25.
          factor = std::exp2(Mathf::LerpUnclamped(std::log2(rx), std::log2(ry), t));
          break;
        }
        case ScreenMatchMode::Expand:
          factor = std::min(rx, ry);
          break;
        case ScreenMatchMode::Shrink:
          factor = std::max(rx, ry);
          break;
      }
      break;
    }
  }
  // Zero, negative and NaN factors all fail this comparison and become 1.
  return factor > 1e-6f ? factor : 1.0f;
}
