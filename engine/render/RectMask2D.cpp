/*
 * Shrinks the rect by its padding, maps it to the screen and returns the box around it, or a
 * default Rect when the object has no RectTransform.
 */
#include "engine/render/RectMask2D.h"

#include "engine/render/RectTransform.h"

Rect RectMask2D::ScreenClipRect(const Affine2D& worldToScreen) const {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt) return {};
  Rect r = rt->rect();
  r = Rect::MinMaxRect(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z, r.yMax() - padding.w);
  const Affine2D m = worldToScreen * Affine2D::LocalToWorld(*rt);
  Vector2 lo{Mathf::Infinity, Mathf::Infinity}, hi{-Mathf::Infinity, -Mathf::Infinity};
  // All four corners are mapped, because in a turned rect any of them can be the outermost.
  for (Vector2 corner : {r.min(), Vector2{r.xMin(), r.yMax()}, r.max(), Vector2{r.xMax(), r.yMin()}}) {
    Vector2 p = m * corner;
    lo = Vector2::Min(lo, p);
    hi = Vector2::Max(hi, p);
  }
  if (hi.x < lo.x || hi.y < lo.y) return {};
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}
