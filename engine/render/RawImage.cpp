/*
 * Sizes and draws the rect of a raw texture; both methods do nothing on an object without a
 * RectTransform.
 */
#include "engine/render/RawImage.h"

#include "engine/render/RectTransform.h"

void RawImage::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !texture) return;
  // Closed anchors take the parent's size out of the sum, so sizeDelta becomes the whole size.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({float(texture->width()) * uvRect.width, float(texture->height()) * uvRect.height});
}

void RawImage::PopulateMesh(MeshBuilder& mesh, const DrawContext&) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  mesh.SetTexture(texture.get());
  mesh.AddQuad(rt->rect(), uvRect, color);
}
