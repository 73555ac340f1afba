/*
 * Serves as the static front door to the current world's 2D physics: the calls fetch
 * PhysicsWorld2D::Current() and pass their arguments on. The single-result queries run the full
 * query and return its first entry, so what they return depends on the world's sorting: nearest
 * first for rays, earliest registered first for overlaps. A miss gives an empty hit or null. The
 * accessors of RaycastHit2D live here too.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/GameObject.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

Vector2 Physics2D::gravity() { return PhysicsWorld2D::Current().gravity(); }
void Physics2D::SetGravity(Vector2 g) { PhysicsWorld2D::Current().SetGravity(g); }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  auto hits = PhysicsWorld2D::Current().RaycastAll(origin, direction, distance, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  return PhysicsWorld2D::Current().RaycastAll(origin, direction, distance, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  return PhysicsWorld2D::Current().OverlapPointAll(point, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int layerMask) {
  auto all = OverlapCircleAll(center, radius, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
  return PhysicsWorld2D::Current().OverlapCircleAll(center, radius, layerMask);
}

// Looked up at the time of the call, not stored with the hit; an empty hit gives null.
Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }
