#pragma once
// - SpriteFromTexture: shows an authored texture as the sprite of the sprite renderer on its
//   object (the whole texture, pivot in the middle, 100 pixels a world unit).
// - SpriteSwitcher: cycles the sprite renderer on its object through a list of frames, one
//   every Interval seconds (scaled time).
// - TextureExtentions: texture conversions for them.
// Both components take a UI Image on their object when it has no sprite renderer.

#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/render/RenderResources.h"
#include "engine/render/Sprite.h"

class SpriteRenderer;
class Image;

struct TextureExtentions {
  /// The texture as a 2D texture of the same size over the same pixels (nothing is copied;
  /// our textures are all 2D and 8 bits a channel already). Null stays null.
  static std::shared_ptr<Texture2D> ToTexture2D(const std::shared_ptr<Texture2D>& texture) { return texture; }
};

/// Where a sprite helper shows its sprite: the sprite renderer on the object, else its image.
class SpriteTarget {
 public:
  void Find(const GameObject* object);
  void Show(std::shared_ptr<Sprite> sprite) const;

 private:
  Ref<SpriteRenderer> renderer_;
  Ref<Image> image_;
};

class SpriteFromTexture : public Behaviour {
 public:
  std::shared_ptr<Texture2D> texture;

  void Awake() override;
  void UpdateSprite();
  /// The whole texture, pivot (0.5, 0.5), 100 pixels a world unit; null for a null texture.
  static std::shared_ptr<Sprite> ConvertSpriteFromTexture(const std::shared_ptr<Texture2D>& texture);

  static void Describe(Fields<SpriteFromTexture> f) {
    f("texture", &SpriteFromTexture::texture);
    f.method("UpdateSprite", &SpriteFromTexture::UpdateSprite);
  }

 private:
  SpriteTarget target_;
};

class SpriteSwitcher : public Behaviour {
 public:
  float Interval = 0.25f;  // seconds a frame
  int Index = 0;
  float Timer = 0.0f;
  std::vector<std::shared_ptr<Sprite>> SpriteFrames;

  void Awake() override;
  void Update() override;

  static void Describe(Fields<SpriteSwitcher> f) {
    f("Interval", &SpriteSwitcher::Interval);
    f("Index", &SpriteSwitcher::Index);
    f("Timer", &SpriteSwitcher::Timer);
    f("SpriteFrames", &SpriteSwitcher::SpriteFrames);
  }

 private:
  SpriteTarget target_;
};
