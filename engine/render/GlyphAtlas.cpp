#include "engine/render/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/Font.h"

namespace {
constexpr int kPadding = 1;
constexpr int kMaxPages = 16;  // past this the atlas starts over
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

const GlyphImage& GlyphAtlas::Get(FontFace& face, char32_t c, int pixelSize, int outline) {
  Key key{&face, c, pixelSize, outline};
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  if (full_) {
    static const GlyphImage kNone;
    return kNone;
  }
  return glyphs_.emplace(key, Render(face, c, pixelSize, outline)).first->second;
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y, Texture2D*& page) {
  if (w + 2 * kPadding > kPageSize || h + 2 * kPadding > kPageSize) return false;
  if (pages_.empty() || shelfX_ + w + 2 * kPadding > kPageSize) {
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

GlyphImage GlyphAtlas::Render(FontFace& face, char32_t c, int pixelSize, int outline) {
  GlyphImage image;
  TTF_Font* font = face.RasterFont(pixelSize, outline);
  if (!font) return image;
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, c, SDL_Color{255, 255, 255, 255});
  if (!rendered) return image;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return image;
  SDL_LockSurface(rgba);
  auto alphaAt = [&](int x, int y) {
    return static_cast<const uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3];
  };
  int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      if (alphaAt(x, y)) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  int px = 0, py = 0;
  Texture2D* page = nullptr;
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  if (x1 >= 0 && Place(w, h, px, py, page)) {
    // The surface puts the pen at x = outline - min(0, minX) and the baseline at row ascent -
    // outline (the ascent of an outlined font includes the outline); rows run top-down, the
    // page bottom-up.
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    TTF_GlyphMetrics32(font, c, &minX, &maxX, &minY, &maxY, &advance);
    const int originX = std::min(0, minX) - outline;
    const int baselineRow = TTF_FontAscent(font) - outline;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) page->SetPixel(px + x - x0, py + (y1 - y), {255, 255, 255, alphaAt(x, y)});
    page->Apply();
    const float inv = 1.0f / kPageSize;
    image.page = page;
    image.uv = {float(px) * inv, float(py) * inv, float(w) * inv, float(h) * inv};
    image.offset = {float(originX + x0), float(baselineRow - 1 - y1)};
    image.size = {float(w), float(h)};
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}
