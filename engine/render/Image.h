#pragma once
// A UI picture: a sprite (or, without one, a plain rectangle of `color`) filling the rect.
// Simple stretches the sprite (or fits it with preserveAspect); Sliced keeps the sprite's
// border unscaled; Filled shows the fraction fillAmount of it, cut horizontally, vertically
// or as a pie (fillOrigin picks the edge or corner it starts from). Tiled draws as Simple.
// Canvas units per sprite pixel: referencePixelsPerUnit (100) / the sprite's pixelsPerUnit.

#include <memory>

#include "engine/render/Graphic.h"
#include "engine/render/RenderResources.h"
#include "engine/render/Sprite.h"

enum class ImageType { Simple, Sliced, Tiled, Filled };
constexpr auto EnumNames(ImageType) {
  return std::array{std::pair{ImageType::Simple, "Simple"}, std::pair{ImageType::Sliced, "Sliced"},
                    std::pair{ImageType::Tiled, "Tiled"}, std::pair{ImageType::Filled, "Filled"}};
}
/// fillOrigin: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 0 bottom left,
/// 1 top left, 2 top right, 3 bottom right; Radial180 and Radial360 0 bottom, 1 left / right,
/// 2 top, 3 right / left (Radial180: left then right; Radial360: right then left).
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
constexpr auto EnumNames(FillMethod) {
  return std::array{std::pair{FillMethod::Horizontal, "Horizontal"}, std::pair{FillMethod::Vertical, "Vertical"},
                    std::pair{FillMethod::Radial90, "Radial90"}, std::pair{FillMethod::Radial180, "Radial180"},
                    std::pair{FillMethod::Radial360, "Radial360"}};
}

class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1.0f;
  float pixelsPerUnitMultiplier = 1.0f;

  /// Sprite pixels per canvas unit.
  float pixelsPerUnit() const;
  /// Sizes the rect to the sprite's pixel size (anchors closed onto anchorMin).
  void SetNativeSize();
  void PopulateMesh(MeshBuilder& mesh, const DrawContext& context) override;

  static void Describe(Fields<Image> f) {
    Graphic::Describe(f);
    f("sprite", &Image::sprite);
    f("type", &Image::type);
    f("preserveAspect", &Image::preserveAspect);
    f("fillCenter", &Image::fillCenter);
    f("fillMethod", &Image::fillMethod);
    f("fillOrigin", &Image::fillOrigin);
    f("fillClockwise", &Image::fillClockwise);
    f("fillAmount", &Image::fillAmount);
    f("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier);
    f.method("SetNativeSize", &Image::SetNativeSize);
  }

 private:
  Rect DrawRect(const Rect& rect) const;
  void AddSimple(MeshBuilder& mesh, const Rect& r, const Rect& uv) const;
  /// `drawn` is the sprite or its copy at the scale drawn (Sprite::AtScale, Sprite::Covering).
  void AddSliced(MeshBuilder& mesh, const Rect& r, const Rect& uv, const Sprite& drawn) const;
  void AddFilled(MeshBuilder& mesh, const Rect& r, const Rect& uv) const;

  SpriteFit fit_;
};
