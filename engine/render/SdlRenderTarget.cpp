#include "engine/render/SdlRenderTarget.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/Debug.h"

std::unique_ptr<SdlRenderTarget> SdlRenderTarget::CreateOffscreen(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    Debug::LogError(fmt::format("Cannot make an off-screen frame: {}", SDL_GetError()));
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    Debug::LogError(fmt::format("Cannot make the software renderer: {}", SDL_GetError()));
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderTarget>(new SdlRenderTarget(renderer, surface));
}

std::unique_ptr<SdlRenderTarget> SdlRenderTarget::CreateForWindow(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    Debug::LogError(fmt::format("Cannot make a renderer for the window: {}", SDL_GetError()));
    return nullptr;
  }
  return std::unique_ptr<SdlRenderTarget>(new SdlRenderTarget(renderer, nullptr));
}

SdlRenderTarget::SdlRenderTarget(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderTarget::~SdlRenderTarget() {
  for (auto& [serial, t] : textures_) SDL_DestroyTexture(t.texture);
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

Vector2Int SdlRenderTarget::size() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

void SdlRenderTarget::Begin(Color background) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  Color32 c(background);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
}

void SdlRenderTarget::SetClip(const Rect* clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  int x0 = Mathf::FloorToInt(clip->xMin()), y0 = Mathf::FloorToInt(clip->yMin());
  int x1 = Mathf::CeilToInt(clip->xMax()), y1 = Mathf::CeilToInt(clip->yMax());
  SDL_Rect r{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
  // SDL reads an empty clip rect as "no clip"; an empty clip must hide everything.
  if (r.w == 0 || r.h == 0) r = {-10, -10, 1, 1};
  SDL_RenderSetClipRect(renderer_, &r);
}

SDL_Texture* SdlRenderTarget::Upload(const Texture2D& texture) {
  Uploaded& u = textures_[texture.serial()];
  if (u.texture && u.version == texture.version()) return u.texture;
  const int w = texture.width(), h = texture.height();
  if (!u.texture || u.width != w || u.height != h) {
    if (u.texture) SDL_DestroyTexture(u.texture);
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
  scratch_.resize(rowBytes * size_t(h));
  const auto& pixels = texture.GetPixels32();
  for (int row = 0; row < h; ++row)
    std::memcpy(&scratch_[size_t(h - 1 - row) * rowBytes], &pixels[size_t(row) * size_t(w)], rowBytes);
  SDL_UpdateTexture(u.texture, nullptr, scratch_.data(), static_cast<int>(rowBytes));
  u.version = texture.version();
  return u.texture;
}

void SdlRenderTarget::Draw(const Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices,
                           int indexCount) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  SDL_Texture* sdlTexture = texture ? Upload(*texture) : nullptr;
  if (texture && !sdlTexture) return;
  vertices_.resize(size_t(vertexCount));
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& v = vertices[i];
    vertices_[size_t(i)] = SDL_Vertex{{v.position.x, v.position.y},
                                      {v.color.r, v.color.g, v.color.b, v.color.a},
                                      {v.uv.x, 1.0f - v.uv.y}};
  }
  SDL_RenderGeometry(renderer_, sdlTexture, vertices_.data(), vertexCount, indices, indexCount);
}

void SdlRenderTarget::End() {
  SDL_RenderPresent(renderer_);
  DropDeadTextures();
}

void SdlRenderTarget::DropDeadTextures() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owner.expired()) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

std::shared_ptr<Texture2D> SdlRenderTarget::ReadPixels() {
  Vector2Int s = size();
  if (s.x <= 0 || s.y <= 0) return nullptr;
  std::vector<uint8_t> rgba(size_t(s.x) * size_t(s.y) * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), s.x * 4) != 0) {
    Debug::LogError(fmt::format("Cannot read the frame: {}", SDL_GetError()));
    return nullptr;
  }
  auto picture = Texture2D::FromTopDownRgba(s.x, s.y, rgba.data(), s.x * 4);
  // The frame is opaque whatever the blending left in its alpha.
  for (Color32& p : picture->pixels()) p.a = 255;
  return picture;
}
