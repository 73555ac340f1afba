/*
 * Turns a screen point into one world point through the main camera and appends a hit for each
 * collider found there; without a camera or a collider, `out` is left as it was.
 */
#include "engine/render/Physics2DRaycaster.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

void Physics2DRaycaster::Raycast(Vector2 screen, std::vector<RaycastResult>& out) {
  Camera* camera = Camera::main();
  if (!camera) return;
  const Vector2 point(camera->ScreenToWorldPoint({screen.x, screen.y, 0}));
  std::vector<Collider2D*> colliders = Physics2D::OverlapPointAll(point, Physics2D::DefaultRaycastLayers);
  if (colliders.empty()) return;
  // Built after the empty check, so a pointer over no collider costs no draw list.
  const DrawList list = DrawList::Build(World::Current());
  for (Collider2D* collider : colliders) {
    RaycastResult r;
    r.gameObject = collider->gameObject();
    r.order = list.PointerOrder(collider->gameObject());
    r.worldPosition = {point.x, point.y, collider->transform()->position().z};
    r.screenPosition = screen;
    out.push_back(r);
  }
}
