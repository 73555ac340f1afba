#pragma once
// Draws a sprite at its object: the sprite's pivot at the object's position, its size in world
// units (pixels / pixelsPerUnit) times the transform's scale, tinted by `color`. Flips mirror
// the picture about the pivot.

#include <memory>

#include "engine/render/RenderResources.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;

  Bounds bounds() const override;
  void PopulateMesh(MeshBuilder& mesh, const DrawContext& context) override;

  static void Describe(Fields<SpriteRenderer> f) {
    Renderer::Describe(f);
    f("sprite", &SpriteRenderer::sprite);
    f("color", &SpriteRenderer::color);
    f("flipX", &SpriteRenderer::flipX);
    f("flipY", &SpriteRenderer::flipY);
  }

 private:
  Rect LocalRect() const;

  SpriteFit fit_;
};
