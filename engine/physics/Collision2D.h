#pragma once
// What contact messages and ray casts hand to game code. World units; normals are unit vectors.
// The pointers inside are valid for the call (or, for a ray-cast hit, until the end of the
// frame); keep a Ref to hold on to anything longer.

#include <vector>

#include "engine/core/Math.h"

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
  Vector2 point;
  /// Points from the other collider towards the receiver.
  Vector2 normal;
};

/// Sent with OnCollisionEnter2D / OnCollisionExit2D. As in the common scene-object engines,
/// `collider`, `rigidbody`, `gameObject` and `transform` are the *other* side; `otherCollider`
/// and `otherRigidbody` are the receiver's own.
struct Collision2D {
  Collider2D* collider = nullptr;
  Collider2D* otherCollider = nullptr;
  Rigidbody2D* rigidbody = nullptr;       // null when the other side has no rigid body
  Rigidbody2D* otherRigidbody = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  /// Empty on exit.
  std::vector<ContactPoint2D> contacts;
  /// The receiver's velocity minus the other's at first contact (zero on exit), units/s.
  Vector2 relativeVelocity;

  int contactCount() const { return static_cast<int>(contacts.size()); }
  ContactPoint2D GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  /// Surface normal at the hit; for a ray that starts inside a collider, the reverse of the ray.
  Vector2 normal;
  float distance = 0.0f;
  /// distance / the ray's length (0 for a ray of infinite length).
  float fraction = 0.0f;

  Rigidbody2D* rigidbody() const;
  Transform* transform() const;
  explicit operator bool() const { return collider != nullptr; }
};
