#pragma once
// A texture that is drawn into by update passes inside small zones, on the CPU. The texture is
// first initialised (filled with `initializationColor`, or a copy of `initializationTexture`
// resized to it), then each Update runs every update zone once with the pass it names.
//
// A zone is given in texture coordinates: its centre (u across from the left, v down from the
// top, both 0..1), its size (the whole width and height of the zone, 0..1 of the texture) and a
// rotation in degrees. A zone with a size of 0 or a centre that is not a finite number draws
// nothing. Without `needSwap` the zones of one update all read the texture as it was when the
// update began; a zone with `needSwap` makes its result what the later zones read. Pixels are
// covered when their centre lies inside the zone (an ellipse for the Circle shape).
//
// Loaded from "RenderTextures/name.json": {"width": 256, "height": 256,
// "initializationColor": "#808080ff", "passes": [{"mode": "Erase", "shape": "Circle"}]}.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/data/Resources.h"
#include "engine/render/Texture2D.h"

/// One update zone of a custom render texture.
struct CustomRenderTextureUpdateZone {
  Vector3 updateZoneCenter;  // texture coordinates, v downward
  Vector3 updateZoneSize;    // texture coordinates
  float rotation = 0;        // degrees, counter-clockwise on the picture
  int passIndex = 0;
  bool needSwap = false;
};

enum class UpdatePassMode { Paint, Erase, Replace };
constexpr auto EnumNames(UpdatePassMode) {
  return std::array{std::pair{UpdatePassMode::Paint, "Paint"}, std::pair{UpdatePassMode::Erase, "Erase"},
                    std::pair{UpdatePassMode::Replace, "Replace"}};
}

enum class UpdateZoneShape { Rectangle, Circle };
constexpr auto EnumNames(UpdateZoneShape) {
  return std::array{std::pair{UpdateZoneShape::Rectangle, "Rectangle"}, std::pair{UpdateZoneShape::Circle, "Circle"}};
}

/// What a pass does to each covered pixel: Paint lays `color` over it by its alpha, Erase takes
/// `strength` of the pixel's alpha away, Replace writes `color`.
struct CustomRenderTexturePass {
  UpdatePassMode mode = UpdatePassMode::Paint;
  UpdateZoneShape shape = UpdateZoneShape::Circle;
  Color color = Color::white();
  float strength = 1;  // Erase: 0..1

  static void Describe(Fields<CustomRenderTexturePass> f) {
    f("mode", &CustomRenderTexturePass::mode)("shape", &CustomRenderTexturePass::shape);
    f("color", &CustomRenderTexturePass::color)("strength", &CustomRenderTexturePass::strength);
  }
};

class CustomRenderTexture {
 public:
  int width = 256;
  int height = 256;
  Color initializationColor = Color::clear();
  std::shared_ptr<Texture2D> initializationTexture;  // replaces the colour when set
  std::vector<CustomRenderTexturePass> passes;

  /// A texture of that size with one Paint pass (tests and code-made textures).
  static std::shared_ptr<CustomRenderTexture> Create(int width, int height);

  /// The picture it writes, made at the first Initialize; show it with a RawImage.
  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  void SetUpdateZones(std::vector<CustomRenderTextureUpdateZone> zones) { zones_ = std::move(zones); }
  const std::vector<CustomRenderTextureUpdateZone>& updateZones() const { return zones_; }
  /// Fills the texture with the initialisation colour or picture.
  void Initialize();
  /// Runs the update zones `count` times (initialising first if that never happened).
  void Update(int count = 1);

  static void Describe(Fields<CustomRenderTexture> f);

 private:
  void RunZone(const CustomRenderTextureUpdateZone& zone, const std::vector<Color32>& source,
               std::vector<Color32>& target) const;

  std::shared_ptr<Texture2D> texture_;
  std::vector<CustomRenderTextureUpdateZone> zones_;
};

template <>
struct ResourceLoader<CustomRenderTexture> {
  static constexpr std::array extensions{".json"};
  static std::shared_ptr<CustomRenderTexture> Load(const ResourceFile& file, std::string& error);
};
