#pragma once
// A UI picture straight from a texture (no sprite): the uvRect part of `texture` stretched over
// the rect. The texture can be written on the CPU; its changes show after Texture2D::Apply.
// Without a texture it draws a plain rectangle of `color`.

#include <memory>

#include "engine/render/Graphic.h"
#include "engine/render/RenderResources.h"
#include "engine/render/Texture2D.h"

class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture2D> texture;
  Rect uvRect{0, 0, 1, 1};

  /// Sizes the rect to the texture's pixel size (anchors closed onto anchorMin).
  void SetNativeSize();
  void PopulateMesh(MeshBuilder& mesh, const DrawContext& context) override;

  static void Describe(Fields<RawImage> f) {
    Graphic::Describe(f);
    f("texture", &RawImage::texture);
    f("uvRect", &RawImage::uvRect);
    f.method("SetNativeSize", &RawImage::SetNativeSize);
  }
};
