/*
 * Gives UI drawables their RectTransform, their canvas and a default hit test on the rectangle.
 */
#include "engine/render/Graphic.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"

RectTransform* Graphic::rectTransform() const {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt && !reportedPlainTransform_) {
    // The flag is per graphic, so repeated calls do not flood the log.
    reportedPlainTransform_ = true;
    Debug::LogError(fmt::format("{} on '{}' needs a RectTransform", type().name, gameObject()->name));
  }
  return rt;
}

Canvas* Graphic::canvas() const { return CanvasOf(gameObject()); }

bool Graphic::IsRaycastLocationValid(Vector2 local) const {
  RectTransform* rt = rectTransform();
  if (!rt) return false;
  Rect r = rt->rect();
  // All four edges count as inside, so neighbours that touch both accept a point on their shared
  // edge.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}
