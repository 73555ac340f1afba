/*
 * Turns a sprite into one tinted quad and a world-space box, both built from the same
 * flip-adjusted rect so that they agree.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

Rect SpriteRenderer::LocalRect() const {
  Rect r = sprite->localBounds();
  // Negating the far edge mirrors the span about zero: -1 to 3 becomes -3 to 1.
  if (flipX) r.x = -r.xMax();
  if (flipY) r.y = -r.yMax();
  return r;
}

Bounds SpriteRenderer::bounds() const {
  Bounds b(transform()->position(), Vector3::zero());
  if (!sprite) return b;
  Rect r = LocalRect();
  bool first = true;
  for (Vector2 c : {r.min(), Vector2{r.xMin(), r.yMax()}, r.max(), Vector2{r.xMax(), r.yMin()}}) {
    Vector3 w = transform()->TransformPoint(c);
    // The first corner replaces the starting box, since the object's position may lie outside the
    // sprite when the pivot does.
    if (first) b = Bounds(w, Vector3::zero());
    b.Encapsulate(w);
    first = false;
  }
  return b;
}

void SpriteRenderer::PopulateMesh(MeshBuilder& mesh, const DrawContext&) {
  if (!sprite || !sprite->texture) return;
  Rect r = LocalRect();
  const Sprite& drawn = sprite->Covering(mesh.Measure(r), fit_);
  Rect uv = drawn.uvRect();
  if (flipX) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
  if (flipY) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
  mesh.SetTexture(drawn.texture.get());
  mesh.AddQuad(r, uv, color);
}
