/*
 * Puts sprites on whichever target an object has. Both components look up their SpriteTarget once
 * in Awake(), then go through Show(): SpriteFromTexture when UpdateSprite() is called,
 * SpriteSwitcher from its timer. With neither target present, Show() does nothing.
 */
#include "foundation/SpriteHelpers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"

void SpriteTarget::Find(const GameObject* object) {
  renderer_ = object->GetComponent<SpriteRenderer>();
  image_ = renderer_ ? nullptr : object->GetComponent<Image>();
}

void SpriteTarget::Show(std::shared_ptr<Sprite> sprite) const {
  if (renderer_) renderer_->sprite = std::move(sprite);
  else if (image_) image_->sprite = std::move(sprite);
}

void SpriteFromTexture::Awake() {
  target_.Find(gameObject());
  UpdateSprite();
}

// Has to be called again after texture is changed, as only Awake() calls it here.
void SpriteFromTexture::UpdateSprite() { target_.Show(ConvertSpriteFromTexture(TextureExtentions::ToTexture2D(texture))); }

std::shared_ptr<Sprite> SpriteFromTexture::ConvertSpriteFromTexture(const std::shared_ptr<Texture2D>& texture) {
  if (!texture) return nullptr;
  return Sprite::Create(texture, {0, 0, float(texture->width()), float(texture->height())}, {0.5f, 0.5f}, 100.0f);
}

void SpriteSwitcher::Awake() { target_.Find(gameObject()); }

void SpriteSwitcher::Update() {
  Timer -= Time::deltaTime;
  if (Timer > 0) return;
  // Restarts from the full interval, dropping any overshoot, so a long frame advances one sprite
  // at most.
  Timer = Interval;
  if (SpriteFrames.empty()) {
    target_.Show(nullptr);
    return;
  }
  const int count = int(SpriteFrames.size());
  // Index moves before it is used, so a start at 0 shows frame 1 first. With 3 frames, -5 gives -4
  // % 3 = -1, then 2.
  Index = ((Index + 1) % count + count) % count;  // an authored negative index wraps too
  target_.Show(SpriteFrames[size_t(Index)]);
}
