/*
 * Keeps a rigid body component and its Box2D body in agreement. The public fields are plain data,
 * so accessors that need the body first run Apply, which compares them with the values last sent
 * and pushes the differences. Values are converted between world units and metres, degrees and
 * radians on the way. MovePosition and MoveRotation just leave a target for the physics step.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace {
b2BodyType ToBox2D(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}
}  // namespace

void Rigidbody2D::OnEnable() {
  physics_ = &PhysicsWorld2D::Current();
  physics_->Register(this);
}

void Rigidbody2D::OnDisable() {
  if (physics_) physics_->Unregister(this);
  // Cleared so that the destructor does not unregister a second time.
  physics_ = nullptr;
}

Rigidbody2D::~Rigidbody2D() {
  if (physics_) physics_->Unregister(this);
}

bool Rigidbody2D::Apply() const {
  if (!body_) return false;
  if (appliedType_ != bodyType) {
    appliedType_ = bodyType;
    body_->SetType(ToBox2D(bodyType));
    // Box2D recomputes mass from the fixtures when the type or the rotation lock changes, which
    // would discard an authored mass.
    massDirty_ = true;
  }
  if (appliedGravityScale_ != gravityScale) body_->SetGravityScale(appliedGravityScale_ = gravityScale);
  if (appliedDrag_ != drag) body_->SetLinearDamping(appliedDrag_ = drag);
  if (appliedAngularDrag_ != angularDrag) body_->SetAngularDamping(appliedAngularDrag_ = angularDrag);
  if (appliedFreeze_ != freezeRotation) {
    body_->SetFixedRotation(appliedFreeze_ = freezeRotation);
    massDirty_ = true;
  }
  if (appliedSimulated_ != simulated) body_->SetEnabled(appliedSimulated_ = simulated);
  if (appliedMass_ != mass || appliedAutoMass_ != useAutoMass) {
    appliedMass_ = mass;
    appliedAutoMass_ = useAutoMass;
    massDirty_ = true;
  }
  // Done last, so several changes cost one ApplyMass. The flag starts true, so the first call with
  // a body gets here.
  if (massDirty_) {
    massDirty_ = false;
    physics_->ApplyMass(this);
  }
  return true;
}

Vector2 Rigidbody2D::velocity() const {
  if (!Apply()) return {};
  b2Vec2 v = body_->GetLinearVelocity();
  return {physics_->ToUnits(v.x), physics_->ToUnits(v.y)};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
  if (Apply()) body_->SetLinearVelocity({physics_->ToMeters(v.x), physics_->ToMeters(v.y)});
}

float Rigidbody2D::angularVelocity() const { return Apply() ? body_->GetAngularVelocity() * Mathf::Rad2Deg : 0.0f; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (Apply()) body_->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::position() const {
  if (!Apply()) return transform()->position();
  b2Vec2 p = body_->GetPosition();
  return {physics_->ToUnits(p.x), physics_->ToUnits(p.y)};
}

void Rigidbody2D::SetPosition(Vector2 world) {
  if (!Apply()) return;
  body_->SetTransform({physics_->ToMeters(world.x), physics_->ToMeters(world.y)}, body_->GetAngle());
  // SetTransform alone leaves a sleeping body asleep at its new place.
  body_->SetAwake(true);
  Transform* t = transform();
  t->SetPosition({world.x, world.y, t->position().z});
  // Records the pose as known; otherwise the next sync would take this transform change for a move
  // made by other code.
  syncedPosition_ = world;
}

float Rigidbody2D::rotation() const {
  return Apply() ? body_->GetAngle() * Mathf::Rad2Deg : transform()->eulerAngles().z;
}

void Rigidbody2D::SetRotation(float degrees) {
  if (!Apply()) return;
  body_->SetTransform(body_->GetPosition(), degrees * Mathf::Deg2Rad);
  body_->SetAwake(true);
  Vector3 e = transform()->eulerAngles();
  transform()->SetEulerAngles({e.x, e.y, degrees});
  // Wrapped so that whole turns make no difference: 370 is recorded as 10, while the body keeps
  // the full angle.
  syncedAngle_ = Mathf::WrapAngle(degrees);
}

// Needs no body yet; a second call before the step replaces the target.
void Rigidbody2D::MovePosition(Vector2 world) {
  movePending_ = true;
  moveTarget_ = world;
}

void Rigidbody2D::MoveRotation(float degrees) {
  rotatePending_ = true;
  rotateTarget_ = degrees;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!Apply()) return;
  b2Vec2 f{physics_->ToMeters(force.x), physics_->ToMeters(force.y)};
  if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter(f, true);
  else body_->ApplyForceToCenter(f, true);
}

// At 100 units per metre a torque of 20000 becomes 200, then 2.
void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!Apply()) return;
  // kg·units²/s² to kg·m²/s²; torque turns in radians, so no degree conversion.
  float t = physics_->ToMeters(physics_->ToMeters(torque));
  if (mode == ForceMode2D::Impulse) body_->ApplyAngularImpulse(t, true);
  else body_->ApplyTorque(t, true);
}

bool Rigidbody2D::IsAwake() const { return Apply() && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (Apply()) body_->SetAwake(true);
}
