#pragma once
// A region of a texture drawn as a picture. Sizes in world units are pixels / pixelsPerUnit;
// the pivot (0..1 of the region, (0, 0) bottom left) is the point placed at the object's
// position. `border` (pixels: left, bottom, right, top) marks the edges that stay unscaled
// when an image is sliced.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

/// Draws a picture of the engine's own (a shape, an emoji) at any size, so that a drawable can
/// sample a texture of about the size it covers on screen: edges stay sharp when the picture is
/// scaled up and clean when it is scaled down.
class SpriteSource {
 public:
  virtual ~SpriteSource() = default;
  /// The picture at `width` x `height` pixels.
  virtual std::shared_ptr<Texture2D> Draw(int width, int height) const = 0;
};

class Sprite;

/// What one drawable remembers of the size on screen it last showed its sprite at
/// (Sprite::Covering): whether that size holds, and the copy drawn at exactly that size.
class SpriteFit {
 private:
  friend class Sprite;
  const Sprite* sprite_ = nullptr;  // the sprite remembered, with its texture's serial (an address can be reused)
  uint64_t picture_ = 0;
  Vector2 size_;                    // the quad's sides in target pixels, as last asked for
  int64_t heldSince_ = 0;           // the frame from which size_ has held
  bool moved_ = false;              // the size has changed since the copy at exactly it was drawn
  std::shared_ptr<const Sprite> exact_;
};

class Sprite {
 public:
  /// A sprite over `region` of `texture` (a zero-sized region: the whole texture). Null
  /// texture: null, with an error line.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect region = {},
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                        Vector4 border = {});
  /// A PNG file as one sprite; null (with the loader's error line) when it cannot be read.
  static std::shared_ptr<Sprite> Load(const std::string& path, float pixelsPerUnit = 100.0f,
                                      Vector2 pivot = {0.5f, 0.5f}, Vector4 border = {});

  std::string name;
  std::shared_ptr<Texture2D> texture;
  Rect rect;  // pixels in the texture
  Vector2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
  Vector4 border;
  /// Set for pictures that can be drawn again at another size; the whole texture is the picture.
  std::shared_ptr<const SpriteSource> source;

  /// The sprite to draw when each of its texture pixels covers `pixelsPerTexel` target pixels:
  /// for a sprite with a source, a copy drawn at about that scale (steps of a quarter octave,
  /// at most 2048 pixels a side, made once and kept), the same size in units, pivot and border;
  /// this sprite otherwise.
  const Sprite& AtScale(float pixelsPerTexel) const;
  /// The sprite to draw over a quad that lands on `pixels` of the target, for the drawable whose
  /// memory is `fit`. For a sprite with a source, while the drawable's size on screen holds: a
  /// copy drawn at exactly `pixels.covered`, so that the target copies it unscaled (up to
  /// kExactCopies such copies per sprite; the least recently used one that no drawable shows
  /// is dropped for a new one, and when every one is shown the steps are used). Once the size
  /// moves (a scale tween, a pulse), AtScale's steps, so that an animation makes no copy per
  /// frame, until the size has held for kSettleFrames frames again. This sprite otherwise.
  const Sprite& Covering(const QuadPixels& pixels, SpriteFit& fit) const;

  static constexpr int kExactCopies = 4;
  static constexpr int kSettleFrames = 30;

  /// Size in world units.
  Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  /// Bounds in the sprite's local space (the pivot at the origin), world units.
  Rect localBounds() const;
  /// The region in texture coordinates (0..1, bottom-up).
  Rect uvRect() const;

 private:
  /// The picture drawn again at width x height: the same size in units, pivot and border.
  std::shared_ptr<Sprite> DrawnAt(int width, int height) const;
  /// The kept copy drawn at exactly `pixels`, made when there is room; null when there is none.
  std::shared_ptr<const Sprite> ExactCopy(Vector2Int pixels) const;

  mutable std::map<int, std::shared_ptr<Sprite>> scaled_;  // by quarter-octave step
  struct Exact {
    std::shared_ptr<const Sprite> sprite;
    int64_t usedInFrame = 0;
  };
  mutable std::vector<Exact> exact_;  // at most kExactCopies
};
