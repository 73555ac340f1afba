#pragma once
// Rasterised glyphs, packed into shared 512 x 512 textures (white, coverage in alpha) that the
// text labels draw from. A glyph (by glyph index, as the shaper chose it) is rendered with
// FreeType once per face, pixel size and outline width.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

class FontFace;

struct GlyphImage {
  const Texture2D* page = nullptr;  // null: the glyph has no ink
  Rect uv;
  Vector2 offset;  // pixels from the pen on the baseline to the bitmap's bottom-left corner
  Vector2 size;    // pixels
};

class GlyphAtlas {
 public:
  static GlyphAtlas& Shared();
  static constexpr int kPageSize = 512;
  static constexpr int kMaxPixelSize = 256;  // larger glyphs are drawn scaled up from this

  /// The glyph's image; an empty image when it cannot be rendered.
  const GlyphImage& Get(FontFace& face, uint32_t glyph, int pixelSize, int outline);
  /// Drops every glyph (the pages are made again on demand). Pages handed out stay valid until
  /// then, so the renderer clears only between frames.
  void Clear();
  /// Called before a frame is drawn: when the pages ran full, starts over.
  void StartFrame();
  int pageCount() const { return static_cast<int>(pages_.size()); }

 private:
  struct Key {
    const FontFace* face;
    uint32_t glyph;
    int pixelSize, outline;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<const void*>()(k.face) ^ (size_t(k.glyph) * 0x9E3779B1u) ^ (size_t(k.pixelSize) << 40) ^
             (size_t(k.outline) << 52);
    }
  };
  GlyphImage Render(FontFace& face, uint32_t glyph, int pixelSize, int outline);
  bool Place(int w, int h, int& x, int& y, Texture2D*& page);

  std::unordered_map<Key, GlyphImage, KeyHash> glyphs_;
  std::vector<std::shared_ptr<Texture2D>> pages_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  bool full_ = false;
};
