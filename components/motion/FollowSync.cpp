/*
 * Holds independent behaviours that copy or chase another transform. Those that need a starting
 * state take it once in Start and only read it in their frame step. Targets are looked up again in
 * each step, so a missing one skips the copy and leaves the object where it was. Follower writes
 * in Update and the others in LateUpdate; MoveToTarget sets a body's velocity instead of a
 * position.
 */
#include "components/motion/FollowSync.h"

#include <cmath>

#include "engine/core/Core.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"

// SyncPosition

void SyncPosition::Start() {
  Transform* followed = target.get();
  // With no target at this moment _offset stays as it is, and a target assigned later does not
  // cause it to be measured.
  if (zeroOffset || !followed) return;
  _offset = useLocalPosition ? followed->localPosition() - transform()->localPosition()
                             : followed->position() - transform()->position();
}

void SyncPosition::LateUpdate() {
  Transform* followed = target.get();
  if (!followed) return;
  // multyPosition scales the target's position alone, not the two offsets. With _offset 3, a
  // target at 10, multyPosition 0.5 and customOffset 1, the coordinate becomes 3 + 5 + 1 = 9.
  if (useLocalPosition)
    transform()->SetLocalPosition(_offset + followed->localPosition() * multyPosition + customOffset);
  else
    transform()->SetPosition(_offset + followed->position() * multyPosition + customOffset);
}

void SyncPosition::Describe(Fields<SyncPosition> f) {
  f("target", &SyncPosition::target);
  f("zeroOffset", &SyncPosition::zeroOffset);
  f("useLocalPosition", &SyncPosition::useLocalPosition);
  f("multyPosition", &SyncPosition::multyPosition);
  f("customOffset", &SyncPosition::customOffset);
  f("_offset", &SyncPosition::_offset);
}

// SyncScale

void SyncScale::LateUpdate() {
  // Local scales are copied, so the two objects keep the same ratio on screen only while their
  // parents' scales match.
  if (Transform* followed = target.get()) transform()->SetLocalScale(followed->localScale() * multyScale);
}

void SyncScale::Describe(Fields<SyncScale> f) {
  f("target", &SyncScale::target);
  f("multyScale", &SyncScale::multyScale);
}

// SyncScreenPosition

void SyncScreenPosition::LateUpdate() {
  Transform* followed = target.get();
  Camera* camera = Camera::main();
  if (followed && camera) transform()->SetPosition(camera->WorldToScreenPoint(followed->position()));
}

void SyncScreenPosition::Describe(Fields<SyncScreenPosition> f) { f("target", &SyncScreenPosition::target); }

// Follower

void Follower::Start() {
  // The choice goes into a separate field, so the configured transformToMove stays empty when the
  // default is used.
  _transformToMove = transformToMove ? transformToMove : Ref<Transform>(transform());
  if (BaseTrigger* end = endTrigger.get()) end->onComplete.Add(this, &Follower::SetEnabled);
}

void Follower::Update() {
  Transform* followed = target.get();
  Transform* moved = _transformToMove.get();
  if (!followed || !moved) return;
  // Local mode copies the raw local coordinates, so the two objects coincide only if their parents
  // place them alike. The rotation below is a world rotation in both modes.
  if (useWorldPosition)
    moved->SetPosition(followed->position());
  else
    moved->SetLocalPosition(followed->localPosition());
  if (useRotation) moved->SetRotation(followed->rotation());
}

void Follower::OnDestroy() {
  if (BaseTrigger* end = endTrigger.get()) end->onComplete.Remove(this, &Follower::SetEnabled);
}

void Follower::Describe(Fields<Follower> f) {
  f("target", &Follower::target);
  f("transformToMove", &Follower::transformToMove);
  f("useWorldPosition", &Follower::useWorldPosition);
  f("endTrigger", &Follower::endTrigger);
  f("useRotation", &Follower::useRotation);
  f("_transformToMove", &Follower::_transformToMove);
  // SetEnabled is overloaded here, because the base version is brought in too; the cast picks the
  // one without parameters.
  f.method("SetEnabled", static_cast<void (Follower::*)()>(&Follower::SetEnabled));
}

// Shadow

void Shadow::Start() {
  // This height is both where the shadow stays and the level from which the target's height is
  // measured.
  _startY = transform()->position().y;
  // Target minus own, subtracted again in LateUpdate, so the horizontal gap is kept: a target at 5
  // and a shadow at 3 give 2, and a target at 9 then puts the shadow at 7.
  if (Transform* followed = target.get()) _offsetX = followed->position().x - transform()->position().x;
}

void Shadow::LateUpdate() {
  Transform* followed = target.get();
  if (!followed) return;
  const Vector3 above = followed->position();
  transform()->SetPosition({above.x - _offsetX, _startY, transform()->position().z});
  const float h = Mathf::Clamp(above.y - _startY, minY, maxY);
  // A range of no height leaves the shadow at full size rather than dividing by it.
  const float t = Mathf::InverseLerp(minY, maxY, h);
  // With minY 0, maxY 4 and the target 1 above, t is 0.25, so a maxScale of 2 and a minScale of 1
  // give 1.75.
  transform()->SetLocalScale(maxScale + (minScale - maxScale) * t);
}

void Shadow::Describe(Fields<Shadow> f) {
  f("target", &Shadow::target);
  f("minScale", &Shadow::minScale);
  f("maxScale", &Shadow::maxScale);
  f("minY", &Shadow::minY);
  f("maxY", &Shadow::maxY);
  f("_startY", &Shadow::_startY);
  f("_offsetX", &Shadow::_offsetX);
}

// FreezeRotation

void FreezeRotation::Start() { _savedQuaternion = transform()->rotation(); }

// Set again after the frame's updates, so a turning parent does not carry the object round with
// it.
void FreezeRotation::LateUpdate() { transform()->SetRotation(_savedQuaternion); }

void FreezeRotation::Describe(Fields<FreezeRotation> f) { f("_savedQuaternion", &FreezeRotation::_savedQuaternion); }

// MoveToTarget

void MoveToTarget::LateUpdate() {
  Rigidbody2D* body = rigidbody2D.get();
  if (!body) return;
  Transform* goal = target.get();
  if (condition && condition->Complete && goal) {
    const Vector3 d = goal->position() - transform()->position();
    // The distance is the sum of both axes, so offsets of 0.06 and 0.06 still count as away. The
    // dead zone keeps the body from shaking back and forth over the goal; depth plays no part.
    if (std::fabs(d.x) + std::fabs(d.y) > 0.1f) {
      // Normalizing makes the speed the same at any distance, with no slowing down near the goal.
      body->SetVelocity(Vector2{d.x, d.y}.normalized() * speed);
      return;
    }
  }
  // A body keeps its last velocity, so an unmet condition, a missing goal and arrival must all
  // reach this line to stop it.
  body->SetVelocity(Vector2::zero());
}

void MoveToTarget::Describe(Fields<MoveToTarget> f) {
  f("condition", &MoveToTarget::condition);
  f("target", &MoveToTarget::target);
  f("rigidbody2D", &MoveToTarget::rigidbody2D);
  f("speed", &MoveToTarget::speed);
}
