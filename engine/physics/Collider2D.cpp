/*
 * Ties colliders to the physics world while they are enabled, and describes each kind as circles,
 * polygons or chains. GetShapes gives shapes already scaled but neither rotated nor moved; bounds
 * turns and places them itself, while OverlapPoint and IsTouching rely on the physics world.
 * physics_ is set only while the collider is registered, so those two answer false on a disabled
 * one.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

void Collider2D::OnEnable() {
  physics_ = &PhysicsWorld2D::Current();
  physics_->Register(this);
}

void Collider2D::OnDisable() {
  if (physics_) physics_->Unregister(this);
  physics_ = nullptr;
}

// Covers a collider destroyed while still registered; after OnDisable physics_ is null, so nothing
// is unregistered twice.
Collider2D::~Collider2D() {
  if (physics_) physics_->Unregister(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  return gameObject() ? GetComponentInParent<Rigidbody2D>(true) : nullptr;
}

Rect Collider2D::bounds() const {
  Transform* t = transform();
  Vector3 s = t->lossyScale();
  std::vector<Shape> shapes;
  GetShapes(shapes, {s.x, s.y});
  const Vector2 origin = t->position();
  const float angle = t->eulerAngles().z * Mathf::Deg2Rad;
  const float c = std::cos(angle), sn = std::sin(angle);
  auto toWorld = [&](Vector2 p) { return origin + Vector2{c * p.x - sn * p.y, sn * p.x + c * p.y}; };
  bool any = false;
  // With no shapes the result is an empty rectangle at the origin; otherwise the first add
  // replaces both corners, so the origin itself is not counted in.
  Vector2 lo = origin, hi = origin;
  auto add = [&](Vector2 p, float r) {
    Vector2 a{p.x - r, p.y - r}, b{p.x + r, p.y + r};
    lo = any ? Vector2::Min(lo, a) : a;
    hi = any ? Vector2::Max(hi, b) : b;
    any = true;
  };
  for (const Shape& shape : shapes) {
    if (shape.kind == Shape::Circle) add(toWorld(shape.center), shape.radius);
    for (Vector2 p : shape.points) add(toWorld(p), 0.0f);
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
  if (!physics_) return false;
  physics_->Sync();
  // Box2D works in metres. Its edge and chain shapes have no inside, so TestPoint is false for
  // them.
  b2Vec2 p{physics_->ToMeters(worldPoint.x), physics_->ToMeters(worldPoint.y)};
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint(p)) return true;
  return false;
}

bool Collider2D::IsTouching(const Collider2D* other) const {
  return physics_ && other && physics_->AreTouching(this, other);
}

// ---- the kinds ----

namespace {
Vector2 Scaled(Vector2 p, Vector2 scale) { return {p.x * scale.x, p.y * scale.y}; }

Collider2D::Shape Box(Vector2 center, Vector2 half) {
  Collider2D::Shape s;
  s.kind = Collider2D::Shape::Polygon;
  // Counter-clockwise from the lower left as long as `half` is not negative, which is why the
  // callers take fabs of the scaled size.
  s.points = {center + Vector2{-half.x, -half.y}, center + Vector2{half.x, -half.y}, center + Vector2{half.x, half.y},
              center + Vector2{-half.x, half.y}};
  return s;
}

Collider2D::Shape Circle(Vector2 center, float radius) {
  Collider2D::Shape s;
  s.kind = Collider2D::Shape::Circle;
  s.center = center;
  s.radius = radius;
  return s;
}
}  // namespace

void BoxCollider2D::GetShapes(std::vector<Shape>& out, Vector2 scale) const {
  Vector2 half{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f};
  out.push_back(Box(Scaled(offset, scale), half));
}

void CircleCollider2D::GetShapes(std::vector<Shape>& out, Vector2 scale) const {
  // The result must stay a circle, so the larger axis scale counts: radius 2 at scale (1, -3)
  // gives 6.
  out.push_back(Circle(Scaled(offset, scale), std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y))));
}

void PolygonCollider2D::GetShapes(std::vector<Shape>& out, Vector2 scale) const {
  Shape s;
  s.kind = Shape::Polygon;
  // The offset is added before scaling, so it grows and mirrors with the points.
  for (Vector2 p : points) s.points.push_back(Scaled(p + offset, scale));
  out.push_back(std::move(s));
}

void EdgeCollider2D::GetShapes(std::vector<Shape>& out, Vector2 scale) const {
  Shape s;
  s.kind = Shape::Chain;
  for (Vector2 p : points) s.points.push_back(Scaled(p + offset, scale));
  out.push_back(std::move(s));
}

void CapsuleCollider2D::GetShapes(std::vector<Shape>& out, Vector2 scale) const {
  const Vector2 center = Scaled(offset, scale);
  const Vector2 extent{std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)};
  const bool vertical = direction == CapsuleDirection2D::Vertical;
  // A vertical capsule of size (2, 6) has radius 1 and straight 2: circles 2 above and 2 below the
  // centre and a box 2 wide and 4 high, 6 high in all. When `along` does not exceed `across`,
  // straight is 0 and a single circle of diameter `across` remains.
  const float across = vertical ? extent.x : extent.y;
  const float along = vertical ? extent.y : extent.x;
  const float radius = across * 0.5f;
  const float straight = std::max(0.0f, along - across) * 0.5f;  // half the flat part
  const Vector2 axis = vertical ? Vector2{0, 1} : Vector2{1, 0};
  out.push_back(Circle(center + axis * straight, radius));
  if (straight > 0.0f) {
    out.push_back(Circle(center - axis * straight, radius));
    out.push_back(Box(center, vertical ? Vector2{radius, straight} : Vector2{straight, radius}));
  }
}
