#include "engine/render/SdlRenderTarget.h"

#include <SDL.h>
#include <sys/mman.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/render/PngWriter.h"

namespace {
constexpr size_t kHugePage = size_t(2) << 20;
}  // namespace

// Zeroed pages straight from the kernel, 2 MB aligned and asked for as huge pages: a 1080 x 1920
// frame is then first touched in four page faults instead of two thousand, and nothing clears it
// before the first frame does (SDL's own surfaces are cleared when made).
SdlRenderTarget::FramePixels::FramePixels(size_t size) {
  const size_t rounded = (size + kHugePage - 1) / kHugePage * kHugePage;
  void* mapped = mmap(nullptr, rounded + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return;
  auto* start = static_cast<uint8_t*>(mapped);
  auto* aligned = reinterpret_cast<uint8_t*>((reinterpret_cast<uintptr_t>(start) + kHugePage - 1) / kHugePage * kHugePage);
  if (aligned > start) munmap(start, size_t(aligned - start));
  if (uint8_t* end = start + rounded + kHugePage; end > aligned + rounded) munmap(aligned + rounded, size_t(end - (aligned + rounded)));
  madvise(aligned, rounded, MADV_HUGEPAGE);  // a hint: without it the pages are small
  data = aligned;
  bytes = rounded;
}

SdlRenderTarget::FramePixels::~FramePixels() {
  if (data) munmap(data, bytes);
}

std::unique_ptr<SdlRenderTarget> SdlRenderTarget::CreateOffscreen(int width, int height) {
  const int pitch = width * 4;
  auto pixels = width > 0 && height > 0 ? std::make_unique<FramePixels>(size_t(pitch) * size_t(height)) : nullptr;
  SDL_Surface* surface = pixels && pixels->data
                             ? SDL_CreateRGBSurfaceWithFormatFrom(pixels->data, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888)
                             : nullptr;
  if (!surface) {
    Debug::LogError(fmt::format("Cannot make an off-screen frame: {}", pixels && pixels->data ? SDL_GetError() : "out of memory"));
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    Debug::LogError(fmt::format("Cannot make the software renderer: {}", SDL_GetError()));
    SDL_FreeSurface(surface);
    return nullptr;
  }
  auto target = std::unique_ptr<SdlRenderTarget>(new SdlRenderTarget(renderer, surface));
  target->framePixels_ = std::move(pixels);
  target->compositor_ = std::make_unique<SoftwareCompositor>(static_cast<uint32_t*>(surface->pixels), width, height,
                                                             surface->pitch);
  return target;
}

std::unique_ptr<SdlRenderTarget> SdlRenderTarget::CreateForWindow(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  SDL_RendererInfo info;
  if (renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    SDL_DestroyRenderer(renderer);  // the software one asked for by name: drawn as below
    renderer = nullptr;
  }
  if (!renderer) {
    auto target = std::unique_ptr<SdlRenderTarget>(new SdlRenderTarget(nullptr, nullptr, window));
    if (target->AttachWindowSurface()) return target;
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);  // a surface the compositor cannot draw
  }
  if (!renderer) {
    Debug::LogError(fmt::format("Cannot make a renderer for the window: {}", SDL_GetError()));
    return nullptr;
  }
  return std::unique_ptr<SdlRenderTarget>(new SdlRenderTarget(renderer, nullptr));
}

SdlRenderTarget::SdlRenderTarget(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window)
    : renderer_(renderer), surface_(surface), window_(window) {
  if (renderer_) SetUpRenderer();
}

void SdlRenderTarget::SetUpRenderer() {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  fillBlend_ = SDL_BLENDMODE_BLEND;
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool SdlRenderTarget::AttachWindowSurface() {
  // The window's surface is freed and made anew by SDL after a resize, at this call; the old
  // renderer is only destroyed after it, never drawn with.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  const bool usable = surface && !SDL_MUSTLOCK(surface) && (surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                                                           surface->format->format == SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = usable ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  DropUploads();
  compositor_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = renderer;
  surface_ = renderer ? surface : nullptr;
  if (!renderer) return false;
  SetUpRenderer();
  compositor_ = std::make_unique<SoftwareCompositor>(static_cast<uint32_t*>(surface->pixels), surface->w, surface->h,
                                                     surface->pitch);
  compositorSize_ = {surface->w, surface->h};
  compositorPixels_ = surface->pixels;
  return true;
}

void SdlRenderTarget::DropUploads() {
  for (auto& [serial, t] : textures_)
    if (t.texture) SDL_DestroyTexture(t.texture);
  textures_.clear();
  for (auto& [key, t] : stretched_) SDL_DestroyTexture(t.texture);
  stretched_.clear();
  modTexture_ = nullptr;
}

std::string SdlRenderTarget::rendererName() const {
  SDL_RendererInfo info;
  return renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
}

SdlRenderTarget::~SdlRenderTarget() {
  DropUploads();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_ && !window_) SDL_FreeSurface(surface_);  // before framePixels_, which it draws on
}

Vector2Int SdlRenderTarget::size() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

void SdlRenderTarget::Begin(Color background) {
  if (window_) {
    SDL_Surface* now = SDL_GetWindowSurface(window_);
    if (now != surface_ || !now || now->w != compositorSize_.x || now->h != compositorSize_.y ||
        now->pixels != compositorPixels_) {
      if (!AttachWindowSurface()) {
        // SDL's own software renderer for the window, as when the compositor cannot draw it.
        Debug::LogError(fmt::format("Cannot draw into the window's surface: {}", SDL_GetError()));
        SDL_Window* window = std::exchange(window_, nullptr);
        renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (renderer_) SetUpRenderer();
      }
    }
  }
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  const Vector2Int whole = size();
  viewport_ = {0, 0, whole.x, whole.y};
  clip_.reset();
  UpdateClip();
  Color32 c(background);
  c.a = 255;
  if (compositor_) {
    pendingClear_ = c;  // left out when a viewport over the whole target is filled first
    return;
  }
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderTarget::ClearIfPending() {
  if (!pendingClear_) return;
  const Color32 c = *pendingClear_;
  pendingClear_.reset();
  const SoftwareCompositor::Box viewport = viewport_;
  const std::optional<SoftwareCompositor::Box> clip = clip_;
  const Vector2Int whole = size();
  viewport_ = {0, 0, whole.x, whole.y};
  clip_.reset();
  UpdateClip();
  Fill(nullptr, c);
  viewport_ = viewport;
  clip_ = clip;
  UpdateClip();
}

void SdlRenderTarget::SyncSdl() {
  if (!sdlDrew_) return;
  SDL_RenderFlush(renderer_);
  sdlDrew_ = false;
}

void SdlRenderTarget::UpdateClip() {
  if (!compositor_) return;
  SoftwareCompositor::Box box = viewport_;
  if (clip_) {
    box = {std::max(box.x0, viewport_.x0 + clip_->x0), std::max(box.y0, viewport_.y0 + clip_->y0),
           std::min(box.x1, viewport_.x0 + clip_->x1), std::min(box.y1, viewport_.y0 + clip_->y1)};
  }
  compositor_->SetClip(box);
}

void SdlRenderTarget::SetViewport(Vector2Int origin, Vector2Int size, Color background) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  clip_.reset();
  if (size.x <= 0 || size.y <= 0) {
    SDL_RenderSetViewport(renderer_, nullptr);
    const Vector2Int whole = this->size();
    viewport_ = {0, 0, whole.x, whole.y};
  } else {
    SDL_Rect r{origin.x, origin.y, size.x, size.y};
    SDL_RenderSetViewport(renderer_, &r);
    viewport_ = {origin.x, origin.y, origin.x + size.x, origin.y + size.y};
  }
  const Vector2Int whole = this->size();
  if (viewport_.x0 <= 0 && viewport_.y0 <= 0 && viewport_.x1 >= whole.x && viewport_.y1 >= whole.y)
    pendingClear_.reset();
  ClearIfPending();
  UpdateClip();
  Color32 c(background);
  c.a = 255;
  Fill(nullptr, c);
}

void SdlRenderTarget::Fill(const SDL_FRect* rect, Color32 c) {
  // A transparent fill changes nothing; an opaque one writes its colour as it is, and blending
  // it would cost the software renderer many times more for the same pixels.
  if (c.a == 0) return;
  if (compositor_) {
    SyncSdl();
    SoftwareCompositor::Box box = viewport_;
    if (rect) {
      // SDL cuts a rect to whole pixels and draws at least one.
      const int x = viewport_.x0 + int(rect->x), y = viewport_.y0 + int(rect->y);
      box = {x, y, x + std::max(int(rect->w), 1), y + std::max(int(rect->h), 1)};
    }
    compositor_->Fill(box, c);
    return;
  }
  const SDL_BlendMode mode = c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  if (mode != fillBlend_) {
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    fillBlend_ = mode;
  }
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  if (rect)
    SDL_RenderFillRectF(renderer_, rect);
  else
    SDL_RenderFillRect(renderer_, nullptr);
}

void SdlRenderTarget::SetClip(const Rect* clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_.reset();
    UpdateClip();
    return;
  }
  int x0 = Mathf::FloorToInt(clip->xMin()), y0 = Mathf::FloorToInt(clip->yMin());
  int x1 = Mathf::CeilToInt(clip->xMax()), y1 = Mathf::CeilToInt(clip->yMax());
  SDL_Rect r{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
  // SDL reads an empty clip rect as "no clip"; an empty clip must hide everything.
  if (r.w == 0 || r.h == 0) r = {-10, -10, 1, 1};
  SDL_RenderSetClipRect(renderer_, &r);
  clip_ = SoftwareCompositor::Box{r.x, r.y, r.x + r.w, r.y + r.h};
  UpdateClip();
}

void SdlRenderTarget::Track(const Texture2D& texture) {
  Uploaded& u = textures_[texture.serial()];
  if (!u.texture) u.owner = texture.weak_from_this();
}

SDL_Texture* SdlRenderTarget::Upload(const Texture2D& texture) {
  Uploaded& u = textures_[texture.serial()];
  if (u.texture && u.version == texture.version()) return u.texture;
  const int w = texture.width(), h = texture.height();
  if (!u.texture || u.width != w || u.height != h) {
    if (u.texture) SDL_DestroyTexture(u.texture);
    if (modTexture_ == u.texture) modTexture_ = nullptr;
    u.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!u.texture) {
      Debug::LogError(fmt::format("Cannot upload the texture '{}': {}", texture.name, SDL_GetError()));
      textures_.erase(texture.serial());
      return nullptr;
    }
    SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
    u.width = w;
    u.height = h;
    u.owner = texture.weak_from_this();
  }
  SDL_SetTextureScaleMode(u.texture, texture.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  // Texture2D rows run bottom-up, SDL's top-down.
  const size_t rowBytes = size_t(w) * 4;
  uint8_t* topDown = scratch_.Get(rowBytes * size_t(h));
  const auto& pixels = texture.GetPixels32();
  for (int row = 0; row < h; ++row)
    std::memcpy(topDown + size_t(h - 1 - row) * rowBytes, &pixels[size_t(row) * size_t(w)], rowBytes);
  SDL_UpdateTexture(u.texture, nullptr, topDown, static_cast<int>(rowBytes));
  u.version = texture.version();
  return u.texture;
}

namespace {
bool Whole(float v) { return std::fabs(v - std::round(v)) < 1e-2f; }

// Two triangles of MeshBuilder::AddQuad (corners bottom left, top left, top right, bottom
// right) that form a rectangle of one colour, its texture coordinates running along its
// edges: SDL can draw it as a rectangle copy or fill, turned and mirrored when its edges run
// along the target's axes.
struct RectQuad {
  SDL_FRect dst;
  SDL_Rect src;
  double angle = 0;  // degrees, clockwise on the target
  int flip = SDL_FLIP_NONE;
  bool upright = false;
  bool axisAligned = false;  // turned by a multiple of 90 degrees
  Color32 color;
};

bool AsRectQuad(const Vertex* v, const int* q, float tw, float th, RectQuad& out) {
  if (q[3] != q[2] || q[5] != q[0]) return false;
  const Vertex &p0 = v[q[0]], &p1 = v[q[1]], &p2 = v[q[2]], &p3 = v[q[4]];
  if (!(p0.color == p1.color && p0.color == p2.color && p0.color == p3.color)) return false;
  const Vector2 up = p1.position - p0.position, right = p3.position - p0.position;
  const float h = up.magnitude(), w = right.magnitude();
  if (w < 1e-3f || h < 1e-3f || std::fabs(Vector2::Dot(up, right)) > 1e-3f * w * h) return false;
  if ((p2.position - (p1.position + right)).magnitude() > 1e-2f) return false;
  auto near = [](float a, float b) { return std::fabs(a - b) < 1e-4f; };
  if (!near(p0.uv.x, p1.uv.x) || !near(p2.uv.x, p3.uv.x) || !near(p1.uv.y, p2.uv.y) || !near(p0.uv.y, p3.uv.y))
    return false;
  const float u0 = std::min(p0.uv.x, p3.uv.x), u1 = std::max(p0.uv.x, p3.uv.x);
  const float v0 = std::min(p0.uv.y, p1.uv.y), v1 = std::max(p0.uv.y, p1.uv.y);
  const float sx = u0 * tw, sy = (1.0f - v1) * th, sw = (u1 - u0) * tw, sh = (v1 - v0) * th;
  if (!Whole(sx) || !Whole(sy) || !Whole(sw) || !Whole(sh)) return false;
  out.src = {int(std::round(sx)), int(std::round(sy)), int(std::round(sw)), int(std::round(sh))};
  bool flipH = p3.uv.x < p0.uv.x, flipV = p1.uv.y < p0.uv.y;
  // On the target (y down) an unmirrored quad's up edge turns counter-clockwise from its right edge.
  Vector2 axis = right;
  if (right.x * up.y - right.y * up.x > 0) {
    flipH = !flipH;
    axis = -right;
  }
  out.angle = std::atan2(axis.y, axis.x) * Mathf::Rad2Deg;
  out.flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
  const Vector2 centre = (p0.position + p2.position) * 0.5f;
  out.dst = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
  out.upright = std::fabs(out.angle) < 1e-3 && out.flip == SDL_FLIP_NONE;
  out.axisAligned = std::fabs(std::remainder(out.angle, 90.0)) < 1e-3;
  out.color = p0.color;
  return true;
}
}  // namespace

void SdlRenderTarget::SetMod(SDL_Texture* texture, Color32 c) {
  if (modTexture_ == texture && modColor_ == c) return;
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  modTexture_ = texture;
  modColor_ = c;
}

void SdlRenderTarget::Draw(const Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices,
                           int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  ClearIfPending();
  // Off-screen, a texture goes to SDL only when SDL draws it.
  SDL_Texture* sdlTexture = nullptr;
  if (texture) {
    Track(*texture);
    if (!compositor_ && !(sdlTexture = Upload(*texture))) return;
  }
  auto sdl = [&] {
    if (!sdlTexture) sdlTexture = Upload(*texture);
    return sdlTexture;
  };
  vertices_.resize(size_t(vertexCount));
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& v = vertices[i];
    vertices_[size_t(i)] = SDL_Vertex{{v.position.x, v.position.y},
                                      {v.color.r, v.color.g, v.color.b, v.color.a},
                                      {v.uv.x, 1.0f - v.uv.y}};
  }
  // Rectangles (glyphs, sprites, images) whose edges run along the target's axes go through
  // SDL's rectangle copy and fill, which the software renderer does several times faster than
  // triangles; everything else is drawn as triangles, in the same order. Rectangles turned by
  // other angles are triangles too: SDL places each turned copy on whole pixels by itself,
  // which opens seams between the slices of a turned panel, while triangles that share an edge
  // share its pixels. (SDL's software renderer turns two triangles that form an axis-aligned
  // rectangle into a copy of its own, which mirrors quarter turns: those are copied here.)
  const float tw = texture ? float(texture->width()) : 1.0f, th = texture ? float(texture->height()) : 1.0f;
  int pending = 0;  // start of the triangles not drawn yet
  std::optional<bool> uvInside;
  auto flushTriangles = [&](int end) {
    if (end <= pending) return;
    if (texture && !sdl()) return;
    if (texture) SetMod(sdlTexture, {255, 255, 255, 255});
    if (!texture && fillBlend_ != SDL_BLENDMODE_BLEND) {  // colour-only triangles blend by the draw mode
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      fillBlend_ = SDL_BLENDMODE_BLEND;
    }
    SDL_RenderGeometry(renderer_, sdlTexture, vertices_.data(), vertexCount, indices + pending, end - pending);
    sdlDrew_ = true;
  };
  for (int i = 0; i + 6 <= indexCount; i += 3) {
    RectQuad quad;
    if (!AsRectQuad(vertices, indices + i, tw, th, quad)) continue;
    if (!quad.axisAligned && texture && compositor_) {
      // A turned picture: its two triangles are blended by the compositor as SDL would draw them.
      // (SDL draws nothing of a mesh with a texture coordinate outside the picture: that stays SDL's.)
      if (!uvInside) uvInside = UvInside();
      if (!*uvInside) continue;
      flushTriangles(i);
      TurnedQuad(*texture, indices + i, quad.color);
      pending = i + 6;
      i += 3;
      continue;
    }
    if (!quad.axisAligned || (!texture && !quad.upright)) continue;
    flushTriangles(i);
    const Color32 c = quad.color;
    if (software_) {
      // The software renderer cuts a rect's position and size to whole pixels separately, which
      // opens one-pixel gaps between rects that share an edge; rounding the edges of what the
      // rect covers keeps them shut. A quarter turn covers the rect with its sides swapped.
      const bool quarter = std::fabs(std::remainder(quad.angle, 180.0)) > 1.0;
      const float cx = quad.dst.x + quad.dst.w * 0.5f, cy = quad.dst.y + quad.dst.h * 0.5f;
      const float coverW = quarter ? quad.dst.h : quad.dst.w, coverH = quarter ? quad.dst.w : quad.dst.h;
      const float x0 = std::round(cx - coverW * 0.5f), y0 = std::round(cy - coverH * 0.5f);
      const float x1 = std::round(cx + coverW * 0.5f), y1 = std::round(cy + coverH * 0.5f);
      const float w = quarter ? y1 - y0 : x1 - x0, h = quarter ? x1 - x0 : y1 - y0;
      quad.dst = {(x0 + x1 - w) * 0.5f, (y0 + y1 - h) * 0.5f, w, h};
      if (quad.dst.w <= 0 || quad.dst.h <= 0) {
        pending = i + 6;
        i += 3;
        continue;
      }
    }
    if (!texture) {
      Fill(&quad.dst, c);
    } else if (c.a == 0) {
      // an invisible copy leaves every pixel as it was
    } else {
      if (quad.upright) {
        Copy(*texture, quad.src, quad.dst, c);
      } else if (sdl()) {
        SetMod(sdlTexture, c);
        // The software renderer turns pictures with smoothing several times slower than
        // without; its triangles are unsmoothed too, so turned copies go unsmoothed there.
        const bool unsmooth = software_ && texture->filterMode == FilterMode::Bilinear;
        if (unsmooth) SDL_SetTextureScaleMode(sdlTexture, SDL_ScaleModeNearest);
        SDL_RenderCopyExF(renderer_, sdlTexture, &quad.src, &quad.dst, quad.angle, nullptr,
                          static_cast<SDL_RendererFlip>(quad.flip));
        if (unsmooth) SDL_SetTextureScaleMode(sdlTexture, SDL_ScaleModeLinear);
        sdlDrew_ = true;
      }
    }
    pending = i + 6;
    i += 3;
  }
  flushTriangles(indexCount);
}

bool SdlRenderTarget::UvInside() const {
  for (const SDL_Vertex& v : vertices_)
    if (v.tex_coord.x < 0 || v.tex_coord.x > 1 || v.tex_coord.y < 0 || v.tex_coord.y > 1) return false;
  return true;
}

void SdlRenderTarget::TurnedQuad(const Texture2D& texture, const int* quad, Color32 color) {
  // The corners and texels as SDL's software renderer takes them: cut to whole pixels, moved by
  // the viewport, in half pixels; texels cut down from the coordinates times the picture's size.
  SoftwareCompositor::Triangle triangles[2];
  for (int k = 0; k < 6; ++k) {
    const SDL_Vertex& v = vertices_[size_t(quad[k])];
    SoftwareCompositor::Triangle& t = triangles[k / 3];
    t.corner[k % 3] = {(int(v.position.x) + viewport_.x0) * 2, (int(v.position.y) + viewport_.y0) * 2};
    t.texel[k % 3] = {int(v.tex_coord.x * float(texture.width())), int(v.tex_coord.y * float(texture.height()))};
  }
  const int w = texture.width(), h = texture.height();
  const Color32* top = &texture.GetPixels32()[size_t(h - 1) * size_t(w)];  // Texture2D rows run bottom-up
  const SoftwareCompositor::PictureKey key{texture.serial(), 0, 0, w, h, w, h};
  SyncSdl();
  if (compositor_->BlendTriangles(key, texture.version(), top, -ptrdiff_t(w), w, h, triangles, 2, color)) return;
  SDL_Texture* sdlTexture = Upload(texture);
  if (!sdlTexture) return;
  SetMod(sdlTexture, {255, 255, 255, 255});
  SDL_RenderGeometry(renderer_, sdlTexture, vertices_.data(), int(vertices_.size()), quad, 6);
  sdlDrew_ = true;
}

void SdlRenderTarget::Copy(const Texture2D& texture, const SDL_Rect& src, const SDL_FRect& dst, Color32 color) {
  const int w = int(dst.w), h = int(dst.h);
  if (color.a == 255) {
    // The middle of a sliced panel is one opaque colour stretched over much of the screen: the
    // blended copy writes that colour times the tint (as SDL rounds it) everywhere, as a fill does.
    if (const std::optional<Color32> texel = UniformOpaque(texture, src)) {
      auto tint = [](uint8_t t, uint8_t m) { return static_cast<uint8_t>(unsigned(t) * m / 255); };
      Fill(&dst, {tint(texel->r, color.r), tint(texel->g, color.g), tint(texel->b, color.b), 255});
      return;
    }
  }
  const bool inside = src.x >= 0 && src.y >= 0 && src.w > 0 && src.h > 0 && src.x + src.w <= texture.width() &&
                      src.y + src.h <= texture.height();
  const bool unscaled = src.w == w && src.h == h;
  const StretchKey key{texture.serial(), src.x, src.y, src.w, src.h, w, h};
  if (compositor_ && inside && (unscaled || texture.filterMode == FilterMode::Bilinear)) {
    // Unscaled, or stretched with SDL's smoothing: blended by the compositor, from the copy it
    // keeps while the picture is drawn every frame (neither read nor stretched again then).
    SyncSdl();
    const int x = viewport_.x0 + int(dst.x), y = viewport_.y0 + int(dst.y);
    if (compositor_->BlendKept(key, texture.version(), x, y, color)) return;
    if (unscaled) {
      const ptrdiff_t rowStep = -ptrdiff_t(texture.width());  // Texture2D rows run bottom-up
      const Color32* top =
          &texture.GetPixels32()[size_t(texture.height() - 1 - src.y) * size_t(texture.width()) + size_t(src.x)];
      compositor_->Blend(key, texture.version(), top, rowStep, w, h, x, y, color);
      return;
    }
    if (compositor_->BlendMade(key, texture.version(), w, h, x, y, color,
                               [&](void* out) { return Stretch(texture, src, w, h, out); }))
      return;
  }
  SDL_Texture* sdlTexture = Upload(texture);
  if (!sdlTexture) return;
  sdlDrew_ = true;
  if (!software_ || texture.filterMode != FilterMode::Bilinear || unscaled || !inside) {
    SetMod(sdlTexture, color);
    SDL_RenderCopyF(renderer_, sdlTexture, &src, &dst);
    return;
  }
  // The software renderer stretches a smoothed copy into a picture of its own on every draw
  // before it blends it; the stretched picture is kept while it is drawn every frame, and the
  // copy is blended from it unscaled: the same pixels, without the stretch and the allocations.
  Stretched& s = stretched_[key];
  if (!s.texture || s.version != texture.version()) {
    if (!s.texture) {
      s.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
      if (!s.texture) {
        stretched_.erase(key);
        SetMod(sdlTexture, color);
        SDL_RenderCopyF(renderer_, sdlTexture, &src, &dst);
        return;
      }
      SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
    }
    const std::unique_ptr<uint32_t[]> stretched(new uint32_t[size_t(w) * size_t(h)]);  // written in full
    if (Stretch(texture, src, w, h, stretched.get())) SDL_UpdateTexture(s.texture, nullptr, stretched.get(), w * 4);
    s.version = texture.version();
  }
  s.usedInFrame = frame_;
  SetMod(s.texture, color);
  SDL_RenderCopyF(renderer_, s.texture, nullptr, &dst);
}

std::optional<Color32> SdlRenderTarget::UniformOpaque(const Texture2D& texture, const SDL_Rect& src) {
  const UniformKey key{texture.serial(), src.x, src.y, src.w, src.h};
  Uniform& u = uniform_[key];
  if (u.checked && u.version == texture.version()) return u.color;
  u.checked = true;
  u.version = texture.version();
  u.color.reset();
  const auto& pixels = texture.GetPixels32();
  const int width = texture.width(), height = texture.height();
  if (src.x < 0 || src.y < 0 || src.x + src.w > width || src.y + src.h > height || src.w <= 0 || src.h <= 0)
    return u.color;
  const Color32 first = pixels[size_t(height - 1 - src.y) * size_t(width) + size_t(src.x)];
  if (first.a != 255) return u.color;
  for (int row = src.y; row < src.y + src.h; ++row) {
    const Color32* p = &pixels[size_t(height - 1 - row) * size_t(width) + size_t(src.x)];
    for (int x = 0; x < src.w; ++x)
      if (!(p[x] == first)) return u.color;
  }
  u.color = first;
  return u.color;
}

bool SdlRenderTarget::Stretch(const Texture2D& texture, const SDL_Rect& src, int w, int h, void* out) {
  // The source rect, top-down as SDL reads it, stretched by SDL's own smoothing.
  const size_t rowBytes = size_t(src.w) * 4;
  uint8_t* topDown = scratch_.Get(rowBytes * size_t(src.h));
  const auto& pixels = texture.GetPixels32();
  const int height = texture.height();
  for (int row = 0; row < src.h; ++row) {
    const int textureRow = height - 1 - (src.y + row);
    std::memcpy(topDown + size_t(row) * rowBytes, &pixels[size_t(textureRow) * size_t(texture.width()) + size_t(src.x)],
                rowBytes);
  }
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(topDown, src.w, src.h, 32, int(rowBytes),
                                                         SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(out, w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  const bool stretched = from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
  if (from) SDL_FreeSurface(from);
  if (to) SDL_FreeSurface(to);
  return stretched;
}

void SdlRenderTarget::End() {
  ClearIfPending();
  SDL_RenderPresent(renderer_);
  if (window_) SDL_UpdateWindowSurface(window_);
  sdlDrew_ = false;
  DropDeadTextures();
  if (compositor_) compositor_->EndFrame();
  for (auto it = stretched_.begin(); it != stretched_.end();) {
    if (it->second.usedInFrame != frame_) {
      if (modTexture_ == it->second.texture) modTexture_ = nullptr;
      SDL_DestroyTexture(it->second.texture);
      it = stretched_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

void SdlRenderTarget::DropDeadTextures() {
  for (auto it = uniform_.begin(); it != uniform_.end();) {
    auto owner = textures_.find(std::get<0>(it->first));
    it = owner == textures_.end() || owner->second.owner.expired() ? uniform_.erase(it) : std::next(it);
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owner.expired()) {
      if (modTexture_ == it->second.texture) modTexture_ = nullptr;
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

bool SdlRenderTarget::SaveFrame(const std::string& path) {
  if (!compositor_) return RenderTarget::SaveFrame(path);
  ClearIfPending();
  SyncSdl();
  const int pitch = surface_->pitch;
  const auto* pixels = static_cast<const uint8_t*>(surface_->pixels);
  // The frame's ARGB words as RGB bytes, whatever the blending left in their alpha.
  return WritePng(path, surface_->w, surface_->h, true, [&](int y, uint8_t* out) {
    const auto* from = reinterpret_cast<const uint32_t*>(pixels + ptrdiff_t(y) * pitch);
    for (int x = 0; x < surface_->w; ++x, out += 3) {
      out[0] = uint8_t(from[x] >> 16);
      out[1] = uint8_t(from[x] >> 8);
      out[2] = uint8_t(from[x]);
    }
  });
}

std::shared_ptr<Texture2D> SdlRenderTarget::ReadPixels() {
  ClearIfPending();
  SDL_RenderSetViewport(renderer_, nullptr);  // SDL reads the viewport alone otherwise
  Vector2Int s = size();
  viewport_ = {0, 0, s.x, s.y};
  UpdateClip();
  if (s.x <= 0 || s.y <= 0) return nullptr;
  auto picture = Texture2D::Create(s.x, s.y);
  std::vector<Color32>& pixels = picture->pixels();
  if (compositor_) {
    // The frame is in memory: its ARGB words turned into opaque RGBA, rows bottom-up, in one pass.
    SyncSdl();
    for (int y = 0; y < s.y; ++y) {
      const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) + ptrdiff_t(y) * surface_->pitch);
      Color32* to = &pixels[size_t(s.y - 1 - y) * size_t(s.x)];
      for (int x = 0; x < s.x; ++x) to[x] = {uint8_t(from[x] >> 16), uint8_t(from[x] >> 8), uint8_t(from[x]), 255};
    }
    return picture;
  }
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), s.x * 4) != 0) {
    Debug::LogError(fmt::format("Cannot read the frame: {}", SDL_GetError()));
    return nullptr;
  }
  // SDL gives the rows top-down, Texture2D keeps them bottom-up.
  const auto row = [&](int y) { return pixels.begin() + ptrdiff_t(y) * s.x; };
  for (int top = 0, bottom = s.y - 1; top < bottom; ++top, --bottom) std::swap_ranges(row(top), row(top + 1), row(bottom));
  // The frame is opaque whatever the blending left in its alpha.
  for (Color32& p : pixels) p.a = 255;
  return picture;
}
