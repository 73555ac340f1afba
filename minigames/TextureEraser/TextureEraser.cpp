/*
 * Rubs transparent discs into a private copy of a picture while a followed pointer is over a 2D
 * collider. Pointer events only choose which pointer is followed, through `touchId`; Update takes
 * the touch position each frame, finds the collider there and hands both to UpdateTexture. That
 * method edits `_colors`, the pixel copy in memory, and uploads it whole, so InitTexture must have
 * filled the copy and created the texture first.
 */
#include "minigames/TextureEraser/TextureEraser.h"

#include <algorithm>

#include "components/logic/LevelCalls.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RawImage.h"

void TextureEraser::Start() {
  _baseLevel = logic::CurrentLevel();
  InitTexture();
}

void TextureEraser::InitTexture() {
  const Sprite* sprite = mainSprite.get();
  // Returning here leaves `_texture` empty, and UpdateTexture then does nothing.
  if (!sprite || !sprite->texture) {
    Debug::LogFormat("TextureEraser on '{}' has no picture to erase", gameObject()->name);
    return;
  }
  const Texture2D& picture = *sprite->texture;
  _texture = CustomRenderTexture::Create(picture.width(), picture.height());
  _texture->initializationTexture = sprite->texture;
  _texture->Initialize();
  Texture2D& own = *_texture->texture();
  own.filterMode = FilterMode::Bilinear;
  _colors = picture.GetPixels32();
  own.SetPixels32(_colors);
  own.Apply();
  if (RawImage* shown = image.get()) shown->texture = _texture->texture();
}

bool TextureEraser::LevelEnded() const { return logic::LevelEnded(_baseLevel.get()); }

void TextureEraser::Follow(PointerEventData& eventData) {
  // A `touchId` of -1 means that no pointer is followed. A second finger is ignored until the
  // first is let go.
  if (LevelEnded() || touchId != -1) return;
  touchId = eventData.pointerId;
  pointerEventData = std::make_shared<PointerEventData>(eventData);
}

void TextureEraser::Forget(const PointerEventData& eventData) {
  // Lifting another finger must not end the rub of the followed one. The level's end is not
  // tested, so a finger can still be let go afterwards.
  if (eventData.pointerId == touchId) touchId = -1;
}

void TextureEraser::OnPointerDown(PointerEventData& eventData) { Follow(eventData); }
void TextureEraser::OnPointerEnter(PointerEventData& eventData) { Follow(eventData); }
void TextureEraser::OnPointerUp(PointerEventData& eventData) { Forget(eventData); }
void TextureEraser::OnPointerExit(PointerEventData& eventData) { Forget(eventData); }
void TextureEraser::ClearState() { touchId = -1; }

void TextureEraser::Update() {
  if (!IsTouched() || LevelEnded()) return;
  Camera* camera = Camera::main();
  if (!camera) return;
  const Vector3 world = camera->ScreenToWorldPoint(GetTouchPosition());
  const Vector2 point{world.x, world.y};
  // A ray of no length: it hits what contains the point.
  if (const Collider2D* hit = Physics2D::OverlapPoint(point, Physics2D::DefaultRaycastLayers))
    UpdateTexture(*hit, point);
}

void TextureEraser::UpdateTexture(const Collider2D& collider, Vector2 hit) {
  if (!_texture || !_texture->texture()) return;
  Texture2D& texture = *_texture->texture();
  const int width = texture.width(), height = texture.height();
  // The sizes must agree for the index below to stay inside `_colors`.
  if (_colors.size() != static_cast<size_t>(width) * height) return;
  const Rect bounds = collider.bounds();
  if (bounds.width <= 0 || bounds.height <= 0) return;
  // With a texture 512 wide over bounds from -2 to 2, hit.x = 1 gives (1 + 2) * 128 = pixel 384;
  // radius 10 then covers columns 374 to 393.
  const int px = static_cast<int>((hit.x - bounds.xMin()) * (width / bounds.width));
  const int py = static_cast<int>((hit.y - bounds.yMin()) * (height / bounds.height));
  const int x0 = std::clamp(px - radius, 0, width), x1 = std::clamp(px + radius, 0, width);
  const int y0 = std::clamp(py - radius, 0, height), y1 = std::clamp(py + radius, 0, height);
  const long long r2 = static_cast<long long>(radius) * radius;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const long long dx = x - px, dy = y - py;
      if (dx * dx + dy * dy <= r2) _colors[static_cast<size_t>(x) + static_cast<size_t>(y) * width] = _zeroAlpha;
    }
  texture.SetPixels32(_colors);
  texture.Apply();
}

// The texture and its pixels are not described, since InitTexture builds them from `mainSprite`.
void TextureEraser::Describe(Fields<TextureEraser> f) {
  BaseControl::Describe(f);
  f("image", &TextureEraser::image);
  f("mainSprite", &TextureEraser::mainSprite);
  f("radius", &TextureEraser::radius);
  f("_baseLevel", &TextureEraser::_baseLevel);
  f.method("ClearState", &TextureEraser::ClearState);
}
