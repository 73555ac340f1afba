#pragma once
// Clips the graphics below its object (not the object's own) to its rect, and keeps pointer
// hits outside that rect from reaching them. Masks inside masks clip to the overlap. The clip
// is the screen-aligned box around the rect, so a turned mask clips to its bounding box.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/render/Mesh.h"

class RectMask2D : public Behaviour {
 public:
  Vector4 padding;  // left, bottom, right, top, in the rect's units; shrinks the clip

  /// The clip in screen pixels (origin bottom left) for content mapped by `worldToScreen`.
  Rect ScreenClipRect(const Affine2D& worldToScreen) const;

  static void Describe(Fields<RectMask2D> f) { f("padding", &RectMask2D::padding); }
};
