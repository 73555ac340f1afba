#include "engine/render/Texture2D.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/core/Debug.h"

namespace {
uint64_t g_nextSerial = 1;
}

Texture2D::Texture2D(int width, int height, Color32 fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill), serial_(g_nextSerial++) {}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, Color32 fill) {
  return std::make_shared<Texture2D>(width, height, fill);
}

std::shared_ptr<Texture2D> Texture2D::FromTopDownRgba(int width, int height, const uint8_t* rgba, int pitch) {
  auto texture = Create(width, height);
  for (int row = 0; row < texture->height_; ++row) {
    const uint8_t* src = rgba + static_cast<size_t>(row) * static_cast<size_t>(pitch);
    Color32* dst = &texture->pixels_[static_cast<size_t>(texture->height_ - 1 - row) * static_cast<size_t>(texture->width_)];
    std::memcpy(dst, src, static_cast<size_t>(texture->width_) * 4);
  }
  return texture;
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    Debug::LogError(fmt::format("Cannot load the picture {}: {}", path, IMG_GetError()));
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Debug::LogError(fmt::format("Cannot convert the picture {}: {}", path, SDL_GetError()));
    return nullptr;
  }
  SDL_LockSurface(rgba);
  auto texture = FromTopDownRgba(rgba->w, rgba->h, static_cast<const uint8_t*>(rgba->pixels), rgba->pitch);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return texture;
}

Color32 Texture2D::GetPixel(int x, int y) const {
  x = Mathf::Clamp(x, 0, width_ - 1);
  y = Mathf::Clamp(y, 0, height_ - 1);
  return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = c;
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
  if (pixels.size() != pixels_.size()) {
    Debug::LogError(fmt::format("SetPixels32 on '{}' needs {} pixels, got {}", name, pixels_.size(), pixels.size()));
    return;
  }
  pixels_ = pixels;
}

void Texture2D::Fill(Color32 c) { std::fill(pixels_.begin(), pixels_.end(), c); }

bool Texture2D::SavePng(const std::string& path) const {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    Debug::LogError(fmt::format("Cannot write {}: {}", path, SDL_GetError()));
    return false;
  }
  for (int row = 0; row < height_; ++row) {
    auto* dst = static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(row) * static_cast<size_t>(surface->pitch);
    std::memcpy(dst, &pixels_[static_cast<size_t>(height_ - 1 - row) * static_cast<size_t>(width_)],
                static_cast<size_t>(width_) * 4);
  }
  bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) Debug::LogError(fmt::format("Cannot write {}: {}", path, IMG_GetError()));
  SDL_FreeSurface(surface);
  return ok;
}
