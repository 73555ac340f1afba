#pragma once
// The atlas packer: authoring tooling that packs source pictures into one atlas picture and a
// sprite sheet (`quirk-atlas`). Nothing in the running game packs; it loads the packed picture
// and its sheet like any other sprite asset (engine/render/SpriteSheet.h).
//
// Pixels are RGBA, one byte a channel, row by row from the bottom (the texture's row order),
// index y * width + x. Rectangles are in pixels, (X, Y) their bottom-left corner.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class Texture2D;

enum class SpFlag { None = 0, JustCreated = 1, MarkedForDestruction = 2 };
/// How the padding around a picture is filled: transparent, its edge pixels repeated, or the
/// picture tiled.
enum class SpPadStyle { Transparent = 0, Clamp = 1, Repeat = 2 };

/// A rectangle of whole pixels, (x, y) its bottom-left corner.
struct SpRegion {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const SpRegion&, const SpRegion&) = default;
};

struct SpHelper {
  /// a / b, or 0 when b is 0.
  static float Divide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
};

class SpPixels {
 public:
  SpPixels() = default;
  /// A copy of the texture's pixels.
  explicit SpPixels(const Texture2D& texture);
  /// Fully transparent black.
  SpPixels(int width, int height);

  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;

  void Fill(Color32 c);
  /// Sets red, green and blue of every pixel and keeps its alpha.
  void FillRGB(Color32 c);
  Color32 GetPixel(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
  void SetPixel(int x, int y, Color32 c) { pixels[size_t(y) * size_t(width) + size_t(x)] = c; }
  /// x and y clamped into the picture.
  Color32 GetPixelClamp(int x, int y) const;
  void SetPixelClamp(int x, int y, Color32 c);
  /// Fully transparent black outside the picture.
  Color32 GetPixelTransparent(int x, int y) const;
  /// x and y wrapped around the picture (negative values wrap to the far side).
  Color32 GetPixelRepeat(int x, int y) const;
  /// A copy of the region; it must lie inside the picture.
  SpPixels GetSubset(int x, int y, int w, int h) const;
  /// Pastes `source` with its bottom-left corner at (x, y); it must fit.
  void SetPixels(int x, int y, const SpPixels& source);
  /// Pastes `source` at (x, y), dropping what falls outside.
  void SetPixelsClamp(int x, int y, const SpPixels& source);
  /// A quarter turn counter-clockwise (90) or clockwise (270); width and height swap.
  SpPixels GetRotated90() const;
  SpPixels GetRotated270() const;
  SpPixels GetFlippedHorizontally() const;
  SpPixels GetFlippedVertically() const;
  /// The smallest region holding every pixel with non-zero alpha (an empty picture when none
  /// has), its place in `trimmed`. Each edge of `border` (left x, bottom y, right z, top w)
  /// loses 1 per row or column removed on its side while it is above 0.
  SpPixels GetTrimmed(SpRegion& trimmed, Vector4& border) const;
  /// A new texture of this size holding these pixels.
  std::shared_ptr<Texture2D> Apply() const;
};

/// One source picture and how it is packed.
struct SpSource {
  SpFlag Flag = SpFlag::JustCreated;
  std::string Identifier;
  bool Dirty = true;
  bool Trim = false;
  int PadSize = 0;
  SpPadStyle PadStyle = SpPadStyle::Transparent;
  bool UseCustomPivot = false;
  Vector2 CustomPivot{0.5f, 0.5f};
  bool UseCustomBorder = false;
  Vector4 CustomBorder;  // pixels: left, bottom, right, top
};

/// One picture being packed. X, Y, W, H are its place and size in the atlas, padding included.
struct SpRect {
  std::string Name;
  std::shared_ptr<SpSource> Source;
  SpPixels Pixels;
  Vector4 Border;
  Vector2 Pivot{0.5f, 0.5f};
  int X = 0, Y = 0, W = 0, H = 0;

  int R() const { return X + W; }
  int T() const { return Y + H; }
  /// The picture inside the padding.
  SpRegion Rect() const;
  SpRect GetClone() const { return *this; }
  /// Trims the picture when the source asks (the pivot stays on the same pixel), then sizes W
  /// and H to the picture plus the padding on both sides.
  void Trim();
  /// The picture surrounded by PadSize pixels on every side, filled by the source's PadStyle.
  SpPixels ExpandedPixels() const;
  void PasteInto(SpPixels& atlas) const;
};

/// A maximal-rectangles packer, first fit: a free rectangle (x, y, w, h), and for the packing
/// area the list of free rectangles left.
class SpMaxRects {
 public:
  int x = 0, y = 0, w = 0, h = 0;
  int r() const { return x + w; }
  int t() const { return y + h; }

  SpMaxRects() = default;
  SpMaxRects(int x_, int y_, int w_, int h_) : x(x_), y(y_), w(w_), h(h_) {}
  /// A packing area of width x height with one free rectangle covering it.
  SpMaxRects(int width, int height);

  std::vector<SpMaxRects> children;

  /// Places the rectangles in list order; false at the first that does not fit (those placed
  /// before it stay placed).
  bool TryPack(std::vector<SpRect>& rects);
  bool TryPack(SpRect& rect);

 private:
  static std::vector<SpMaxRects> newChildrenA;
  static std::vector<SpMaxRects> newChildrenB;
};

/// One sprite cut from the packed picture.
struct SpSprite {
  std::string name;
  SpRegion rect;
  Vector2 pivot{0.5f, 0.5f};
  Vector4 border;
};

/// An atlas: its settings, its sources and, once packed, its picture and sprites.
struct SpAtlas {
  bool Dirty = true;
  bool AutoUpdate = false;
  bool ForceSquare = false;
  bool DefaultTrim = true;
  int DefaultPadSize = 1;
  std::string Identifier;
  int Width = 0;
  int Height = 0;
  SpPadStyle DefaultPadStyle = SpPadStyle::Transparent;
  std::shared_ptr<Texture2D> Texture;
  std::vector<std::shared_ptr<SpSource>> Sources;
  std::vector<SpSprite> Sprites;
};

/// Packs `pictures` (one per source of `atlas`, in the same order) into the smallest atlas of
/// power-of-two sides up to `maxSize` that holds them all (square when ForceSquare): fills
/// Width, Height, Texture and Sprites and clears Dirty. False with `error` when they do not fit.
bool PackAtlas(SpAtlas& atlas, const std::vector<SpPixels>& pictures, int maxSize, std::string& error);

/// The sprite sheet of a packed atlas, as the game reads it.
std::string SheetJson(const SpAtlas& atlas);
