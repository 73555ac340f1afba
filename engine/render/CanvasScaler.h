#pragma once
// Sets the scale factor of the canvas on its object. With ScaleWithScreenSize the canvas keeps
// its reference resolution: the factor is the screen/reference ratio of the width, of the
// height, or between them (matchWidthOrHeight 0 = width, 1 = height, blended in log space).

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
constexpr auto EnumNames(ScaleMode) {
  return std::array{std::pair{ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                    std::pair{ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"},
                    std::pair{ScaleMode::ConstantPhysicalSize, "ConstantPhysicalSize"}};
}
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
constexpr auto EnumNames(ScreenMatchMode) {
  return std::array{std::pair{ScreenMatchMode::MatchWidthOrHeight, "MatchWidthOrHeight"},
                    std::pair{ScreenMatchMode::Expand, "Expand"}, std::pair{ScreenMatchMode::Shrink, "Shrink"}};
}

class CanvasScaler : public Behaviour {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  float scaleFactor = 1.0f;  // ConstantPixelSize
  Vector2 referenceResolution{1080.0f, 1920.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;
  float referencePixelsPerUnit = 100.0f;
  float defaultSpriteDPI = 96.0f;  // ConstantPhysicalSize: sprites are authored at this DPI

  /// The factor for a screen of `screen` pixels; never zero or negative.
  float ComputeScaleFactor(Vector2 screen) const;

  static void Describe(Fields<CanvasScaler> f) {
    f("uiScaleMode", &CanvasScaler::uiScaleMode);
    f("scaleFactor", &CanvasScaler::scaleFactor);
    f("referenceResolution", &CanvasScaler::referenceResolution);
    f("screenMatchMode", &CanvasScaler::screenMatchMode);
    f("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    f("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
    f("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI);
  }
};
