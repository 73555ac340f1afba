/*
 * Builds a fresh draw list for each query and appends its graphic hits to the caller's results,
 * leaving earlier entries in place.
 */
#include "engine/render/GraphicRaycaster.h"

#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"

void GraphicRaycaster::Raycast(Vector2 screen, std::vector<RaycastResult>& out) {
  const DrawList list = DrawList::Build(World::Current());
  const double count = static_cast<double>(list.items().size());
  for (const GraphicHit& hit : list.RaycastGraphics(screen)) {
    RaycastResult r;
    r.gameObject = hit.graphic->gameObject();
    // With 10 items, a hit at index 2 gets order 8.
    r.order = count - hit.frontIndex;
    r.worldPosition = hit.worldPosition;
    r.screenPosition = screen;
    out.push_back(r);
  }
}
