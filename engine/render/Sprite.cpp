#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect region, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  if (!texture) {
    Debug::LogError("Sprite::Create without a texture");
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = texture->name;
  if (region.width <= 0 || region.height <= 0)
    region = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  sprite->rect = region;
  sprite->pivot = pivot;
  sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  sprite->border = border;
  sprite->texture = std::move(texture);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path, float pixelsPerUnit, Vector2 pivot, Vector4 border) {
  auto texture = Texture2D::Load(path);
  if (!texture) return nullptr;
  texture->name = path;
  return Create(std::move(texture), {}, pivot, pixelsPerUnit, border);
}

Rect Sprite::localBounds() const {
  Vector2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect Sprite::uvRect() const {
  if (!texture) return {0, 0, 1, 1};
  float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

const Sprite& Sprite::AtScale(float pixelsPerTexel) const {
  if (!source || !texture || !(pixelsPerTexel > 0) || !std::isfinite(pixelsPerTexel)) return *this;
  constexpr float kStepsPerOctave = 4.0f;
  constexpr int kMaxSide = 2048, kMinSide = 8;
  const float longSide = std::max(rect.width, rect.height);
  // Round up to the next step, so that a copy is never sampled below one texel per pixel.
  int step = static_cast<int>(std::ceil(std::log2(pixelsPerTexel) * kStepsPerOctave - 1e-3f));
  step = std::min(step, static_cast<int>(std::floor(std::log2(kMaxSide / longSide) * kStepsPerOctave)));
  step = std::max(step, static_cast<int>(std::ceil(std::log2(kMinSide / longSide) * kStepsPerOctave)));
  if (step == 0) return *this;
  auto it = scaled_.find(step);
  if (it != scaled_.end()) return *it->second;
  const float k = std::exp2(static_cast<float>(step) / kStepsPerOctave);
  const int w = std::max(1, static_cast<int>(std::lround(rect.width * k)));
  const int h = std::max(1, static_cast<int>(std::lround(rect.height * k)));
  auto drawn = source->Draw(w, h);
  if (!drawn) return *this;
  drawn->name = texture->name;
  const float kx = static_cast<float>(w) / rect.width;
  auto copy = Create(std::move(drawn), {}, pivot, pixelsPerUnit * kx,
                     {border.x * kx, border.y * kx, border.z * kx, border.w * kx});
  copy->name = name;
  return *scaled_.emplace(step, std::move(copy)).first->second;
}
