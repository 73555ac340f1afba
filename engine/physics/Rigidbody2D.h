#pragma once
// A 2D rigid body over Box2D. Units: positions in world units, velocities in units/s,
// angles in degrees (counter-clockwise), angular velocity in degrees/s, mass in kg, forces in
// kg·units/s² and impulses in kg·units/s; the physics world converts to metres.
//
// The body exists while the component is live (enabled on an active object); while it is not,
// its colliders stand as static colliders. `simulated` false keeps the body but takes it and its
// colliders out of the simulation and the queries. Its colliders are the
// Collider2Ds on its object and on children without a rigid body of their own.
//
// Authored fields may be changed at any time; they reach Box2D before the next query, step or
// call on this body. A transform moved by code teleports the body before the next step; after a
// step a dynamic or kinematic body writes its position and z angle back to the transform.

#include <array>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"

class b2Body;
class PhysicsWorld2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
constexpr auto EnumNames(RigidbodyType2D) {
  return std::array{std::pair{RigidbodyType2D::Dynamic, "Dynamic"}, std::pair{RigidbodyType2D::Kinematic, "Kinematic"},
                    std::pair{RigidbodyType2D::Static, "Static"}};
}

class Rigidbody2D : public Behaviour {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  bool simulated = true;
  /// With useAutoMass the mass follows the colliders' density and area instead.
  float mass = 1.0f;
  bool useAutoMass = false;
  /// Linear and angular damping, 1/s.
  float drag = 0.0f;
  float angularDrag = 0.05f;
  /// Multiplies the world's gravity; 0 floats, negative falls upwards.
  float gravityScale = 1.0f;
  bool freezeRotation = false;

  static void Describe(Fields<Rigidbody2D> f) {
    f("bodyType", &Rigidbody2D::bodyType)("simulated", &Rigidbody2D::simulated)("mass", &Rigidbody2D::mass);
    f("useAutoMass", &Rigidbody2D::useAutoMass)("drag", &Rigidbody2D::drag)("angularDrag", &Rigidbody2D::angularDrag);
    f("gravityScale", &Rigidbody2D::gravityScale)("freezeRotation", &Rigidbody2D::freezeRotation);
  }

  Vector2 velocity() const;
  void SetVelocity(Vector2 unitsPerSecond);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// The body's pose; setting it moves the body and the transform at once.
  Vector2 position() const;
  void SetPosition(Vector2 world);
  float rotation() const;
  void SetRotation(float degrees);
  /// Moves the body to `world` over the next physics step, sweeping through what lies between
  /// (meant for kinematic bodies; the body's own velocity is kept).
  void MovePosition(Vector2 world);
  void MoveRotation(float degrees);

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
  bool IsAwake() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;
  ~Rigidbody2D() override;

 private:
  friend class PhysicsWorld2D;
  friend class Collider2D;
  /// Pushes changed fields to Box2D; false while there is no body.
  bool Apply() const;

  b2Body* body_ = nullptr;
  PhysicsWorld2D* physics_ = nullptr;
  // Fields as last given to Box2D.
  mutable RigidbodyType2D appliedType_ = RigidbodyType2D::Dynamic;
  mutable float appliedMass_ = -1, appliedGravityScale_ = 1, appliedDrag_ = 0, appliedAngularDrag_ = 0;
  mutable bool appliedSimulated_ = true, appliedFreeze_ = false, appliedAutoMass_ = false;
  mutable bool massDirty_ = true;
  // The pose last written to or read from the transform, to see moves made by code.
  Vector2 syncedPosition_;
  float syncedAngle_ = 0;
  // MovePosition / MoveRotation pending for the next step.
  bool movePending_ = false, rotatePending_ = false;
  Vector2 moveTarget_;
  float rotateTarget_ = 0;
  Vector2 savedVelocity_;
  float savedAngular_ = 0;
};
