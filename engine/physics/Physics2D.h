#pragma once
// Queries and settings of the current world's 2D physics, in world units. Queries see the
// components as they are now (transforms moved since the last step included).

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collision2D.h"

class Collider2D;

class Physics2D {
 public:
  /// Every layer except 2, the layer that ray casts ignore by default.
  static constexpr int DefaultRaycastLayers = ~(1 << 2);
  static constexpr int AllLayers = ~0;

  static Vector2 gravity();
  /// World units / s²; (0, -9.81) until set.
  static void SetGravity(Vector2 g);

  /// The nearest hit along the ray; colliders containing the origin are hit at distance 0.
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                              int layerMask = DefaultRaycastLayers);
  /// Every collider the ray meets, once each, nearest first (ties in creation order).
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity,
                                              int layerMask = DefaultRaycastLayers);
  static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);
  static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = AllLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = AllLayers);
};
