/*
 * Adds the rigid body and collider types, the abstract Collider2D among them, to a component
 * registry under the names by which data refers to them.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

void RegisterPhysicsComponents(ComponentRegistry& registry) {
  registry.Add<Rigidbody2D>("Rigidbody2D");
  registry.Add<Collider2D>("Collider2D");
  registry.Add<BoxCollider2D>("BoxCollider2D");
  registry.Add<CircleCollider2D>("CircleCollider2D");
  registry.Add<PolygonCollider2D>("PolygonCollider2D");
  registry.Add<EdgeCollider2D>("EdgeCollider2D");
  registry.Add<CapsuleCollider2D>("CapsuleCollider2D");
}
