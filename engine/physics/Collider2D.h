#pragma once
// 2D colliders over Box2D: box, circle, polygon, edge and capsule.
//
// A collider belongs to the nearest Rigidbody2D on its object or up the parent chain; without
// one it is a static body of its own that follows its transform. Sizes, offsets and points are
// in the collider's local space (world units before its transform's scale); the transform's
// scale and, on a child of the body, its position and rotation are baked into the shape.
// Public fields may be changed at any time: the shape is rebuilt before the next physics step
// or query. A trigger (isTrigger) reports overlaps and pushes nothing.

#include <array>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"

class b2Body;
class b2Fixture;
class PhysicsWorld2D;
class Rigidbody2D;

class Collider2D : public Behaviour {
 public:
  bool isTrigger = false;
  Vector2 offset{};
  /// Surface: Coulomb friction and restitution, both 0..1.
  float friction = 0.4f;
  float bounciness = 0.0f;
  /// kg per square world unit; only bodies with useAutoMass read it.
  float density = 1.0f;

  static void Describe(Fields<Collider2D> f) {
    f("isTrigger", &Collider2D::isTrigger)("offset", &Collider2D::offset)("friction", &Collider2D::friction);
    f("bounciness", &Collider2D::bounciness)("density", &Collider2D::density);
  }

  /// The rigid body this collider moves with, or null for a static collider of its own.
  Rigidbody2D* attachedRigidbody() const;
  /// World axis-aligned bounds of the shape (a point at the transform when it has no shape).
  Rect bounds() const;
  bool OverlapPoint(Vector2 worldPoint) const;
  /// Touching (for a trigger: overlapping) as of the last physics step.
  bool IsTouching(const Collider2D* other) const;

  void OnEnable() override;
  void OnDisable() override;
  ~Collider2D() override;

  /// The geometry of a collider in its local space with its transform's scale applied (so
  /// still unrotated and untranslated), as the physics world consumes it.
  struct Shape {
    enum Kind { Circle, Polygon, Chain } kind = Polygon;
    std::vector<Vector2> points;  // Polygon: convex or not, any winding; Chain: an open polyline
    Vector2 center;               // Circle
    float radius = 0;             // Circle
  };

 protected:
  virtual void GetShapes(std::vector<Shape>& out, Vector2 scale) const = 0;

 private:
  friend class PhysicsWorld2D;
  PhysicsWorld2D* physics_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  b2Body* ownBody_ = nullptr;       // the static body of a collider without a rigid body
  b2Body* fixtureBody_ = nullptr;   // the body the fixtures hang on
  Rigidbody2D* owner_ = nullptr;    // checked every sync, never kept across a frame unchecked
  std::vector<float> builtKey_;     // the shape in body space as last built, to see changes
  Vector2 syncedPosition_;
  float syncedAngle_ = 0;
  uint64_t order_ = 0;              // registration order, for deterministic query results
};

/// A rectangle of `size`, centred on the offset.
class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};

  static void Describe(Fields<BoxCollider2D> f) {
    Collider2D::Describe(f);
    f("size", &BoxCollider2D::size);
  }

 protected:
  void GetShapes(std::vector<Shape>& out, Vector2 scale) const override;
};

/// A circle of `radius` around the offset.
class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  static void Describe(Fields<CircleCollider2D> f) {
    Collider2D::Describe(f);
    f("radius", &CircleCollider2D::radius);
  }

 protected:
  void GetShapes(std::vector<Shape>& out, Vector2 scale) const override;
};

/// Any simple polygon; concave ones are split into triangles.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

  static void Describe(Fields<PolygonCollider2D> f) {
    Collider2D::Describe(f);
    f("points", &PolygonCollider2D::points);
  }

 protected:
  void GetShapes(std::vector<Shape>& out, Vector2 scale) const override;
};

/// An open polyline with no inside; it never contains a point.
class EdgeCollider2D : public Collider2D {
 public:
  std::vector<Vector2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};

  static void Describe(Fields<EdgeCollider2D> f) {
    Collider2D::Describe(f);
    f("points", &EdgeCollider2D::points);
  }

 protected:
  void GetShapes(std::vector<Shape>& out, Vector2 scale) const override;
};

enum class CapsuleDirection2D { Vertical, Horizontal };
constexpr auto EnumNames(CapsuleDirection2D) {
  return std::array{std::pair{CapsuleDirection2D::Vertical, "Vertical"},
                    std::pair{CapsuleDirection2D::Horizontal, "Horizontal"}};
}

/// A rectangle with round ends; `size` is the whole extent, the ends are half the smaller side.
class CapsuleCollider2D : public Collider2D {
 public:
  Vector2 size{0.5f, 1.0f};
  CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

  static void Describe(Fields<CapsuleCollider2D> f) {
    Collider2D::Describe(f);
    f("size", &CapsuleCollider2D::size);
    f("direction", &CapsuleCollider2D::direction);
  }

 protected:
  void GetShapes(std::vector<Shape>& out, Vector2 scale) const override;
};
