/*
 * Renders glyphs on first request and packs them into texture pages, row by row. Get looks in the
 * cache, Render draws a missing glyph through FreeType, and Place finds room for it. When the last
 * allowed page is full, full_ stops new rendering while cached glyphs are still served, until
 * StartFrame clears everything.
 */
#include "engine/render/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include "engine/render/Font.h"

namespace {
constexpr int kPadding = 1;
constexpr int kMaxPages = 64;  // past this the atlas starts over
}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
  static GlyphAtlas atlas;
  return atlas;
}

void GlyphAtlas::StartFrame() {
  if (full_) Clear();
}

void GlyphAtlas::Clear() {
  full_ = false;
  glyphs_.clear();
  pages_.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
}

const GlyphImage& GlyphAtlas::Get(FontFace& face, uint32_t glyph, int pixelSize, int outline) {
  // The key holds the face's address, so a face must outlive its entries.
  Key key{&face, glyph, pixelSize, outline};
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  if (full_) {
    static const GlyphImage kNone;
    return kNone;
  }
  // Empty results are cached too, so a glyph without ink or one that failed is not rendered again
  // before a Clear. References into the map survive later insertions.
  return glyphs_.emplace(key, Render(face, glyph, pixelSize, outline)).first->second;
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y, Texture2D*& page) {
  if (w + 2 * kPadding > kPageSize || h + 2 * kPadding > kPageSize) return false;
  if (pages_.empty() || shelfX_ + w + 2 * kPadding > kPageSize) {
    // The new shelf starts above the tallest glyph of the last one. Padding counts on both sides:
    // a 20 x 30 glyph takes 22 x 32, so its right neighbour's pixels start at x = 23.
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (pages_.empty() || shelfY_ + h + 2 * kPadding > kPageSize) {
    if (static_cast<int>(pages_.size()) >= kMaxPages) {
      full_ = true;  // drawn from the next frame on, after StartFrame clears the atlas
      return false;
    }
    pages_.push_back(Texture2D::Create(kPageSize, kPageSize, {255, 255, 255, 0}));
    pages_.back()->name = "glyphs";
    shelfX_ = shelfY_ = shelfHeight_ = 0;
  }
  x = shelfX_ + kPadding;
  y = shelfY_ + kPadding;
  shelfX_ += w + 2 * kPadding;
  shelfHeight_ = std::max(shelfHeight_, h + 2 * kPadding);
  page = pages_.back().get();
  return true;
}

GlyphImage GlyphAtlas::Render(FontFace& face, uint32_t glyphIndex, int pixelSize, int outline) {
  GlyphImage image;
  FT_Face ft = face.LoadGlyph(glyphIndex, pixelSize);
  FT_Glyph glyph = nullptr;
  // FT_Get_Glyph copies the glyph out of the face's slot, so stroking and rendering leave the slot
  // alone.
  if (!ft || FT_Get_Glyph(ft->glyph, &glyph) != 0) return image;
  if (outline > 0) {
    // A stroke of `outline` pixels on either side of the contour; the face drawn over it leaves
    // the outer half showing.
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(ft->glyph->library, &stroker) == 0) {
      // The radius is in 1/64 pixels: an outline of 3 gives 192.
      FT_Stroker_Set(stroker, FT_Fixed(outline) * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
      FT_Glyph_Stroke(&glyph, stroker, 1);
      FT_Stroker_Done(stroker);
    }
  }
  // On success the outline glyph is freed and replaced by the bitmap glyph; on failure the old one
  // remains and must be freed here.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
    FT_Done_Glyph(glyph);
    return image;
  }
  const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
  const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
  const int w = int(bitmap.width), h = int(bitmap.rows);
  int px = 0, py = 0;
  Texture2D* page = nullptr;
  if (w > 0 && h > 0 && bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && Place(w, h, px, py, page)) {
    // Bitmap rows run top-down, the page bottom-up.
    for (int y = 0; y < h; ++y) {
      const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
      for (int x = 0; x < w; ++x) page->SetPixel(px + x, py + (h - 1 - y), {255, 255, 255, row[x]});
    }
    page->Apply();
    const float inv = 1.0f / kPageSize;
    image.page = page;
    image.uv = {float(px) * inv, float(py) * inv, float(w) * inv, float(h) * inv};
    // FreeType's top is the height of the upper edge above the baseline: a top of 20 with 25 rows
    // puts the lower edge at -5.
    image.offset = {float(bitmapGlyph->left), float(bitmapGlyph->top - h)};
    image.size = {float(w), float(h)};
  }
  FT_Done_Glyph(glyph);
  return image;
}
