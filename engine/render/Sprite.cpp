#include "engine/render/Sprite.h"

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
