/*
 * Derives world-space values from local position, rotation and scale by climbing the parent chain
 * on every call, so cost grows with depth. World setters go the other way and store the value
 * converted into the parent's space. The hierarchy itself belongs to the game objects; the parent,
 * child and sibling methods here read it or pass changes on to them.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace {
// An axis scaled to zero cannot be undone, so it yields 0 instead of infinity: (4, 5, 6) under
// scale (2, 0, 1) becomes (2, 0, 6).
float SafeInverse(float v) { return v == 0.0f ? 0.0f : 1.0f / v; }
Vector3 InverseScale(Vector3 v, Vector3 s) { return {v.x * SafeInverse(s.x), v.y * SafeInverse(s.y), v.z * SafeInverse(s.z)}; }
}  // namespace

Vector3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
  const Transform* p = parent();
  // Removes the parent's turn from the left, matching the order in rotation(). Normalizing stops
  // rounding errors from building up over repeated calls.
  localRotation_ = (p ? Quaternion::Inverse(p->rotation()) * q : q).normalized();
}

// Multiplies axis by axis and leaves rotation out, so for a rotated child of an unevenly scaled
// parent the result is only approximate.
Vector3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

// Scales, rotates, then moves, and hands the result to the parent. With position (1, 0, 0), scale
// 2 and no rotation, (3, 0, 0) becomes (7, 0, 0).
Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 q = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  const Transform* p = parent();
  return p ? p->TransformPoint(q) : q;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* p = parent();
  // Ancestors are undone first, from the root down, then this transform's own steps in reverse: (7
  // - 1) / 2 gives 3 back.
  Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
  return InverseScale(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

// Like TransformPoint but without positions, for offsets rather than places.
Vector3 Transform::TransformVector(Vector3 local) const {
  Vector3 q = localRotation_ * Vector3::Scale(localScale_, local);
  const Transform* p = parent();
  return p ? p->TransformVector(q) : q;
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
  const Transform* p = parent();
  Vector3 inParent = p ? p->InverseTransformVector(world) : world;
  return InverseScale(Quaternion::Inverse(localRotation_) * inParent, localScale_);
}

void Transform::Translate(Vector3 delta, bool selfSpace) {
  SetPosition(position() + (selfSpace ? TransformDirection(delta) : delta));
}

// Multiplying on the right turns about the object's own axes, on the left about the world's.
void Transform::Rotate(Vector3 euler, bool selfSpace) {
  Quaternion turn = Quaternion::Euler(euler);
  if (selfSpace)
    SetLocalRotation(localRotation_ * turn);
  else
    SetRotation(turn * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, bool selfSpace) {
  Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  if (selfSpace)
    SetLocalRotation(localRotation_ * turn);
  else
    SetRotation(turn * rotation());
}

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent_;
  return p ? p->transform() : nullptr;
}

// A transform without a parent is its own root.
Transform* Transform::root() const {
  const Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return const_cast<Transform*>(t);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  gameObject()->SetParentObject(newParent ? newParent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children_.size()); }

Transform* Transform::GetChild(int index) const {
  const auto& children = gameObject()->children_;
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return children[static_cast<size_t>(index)]->transform();
}

// Walks one name per level, so "Arm/Hand" looks for Arm among the children, then Hand among Arm's.
// Only the first child of a given name is followed: if that Arm has no Hand, the result is null
// even when a second Arm has one.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const auto& child : current->gameObject()->children_) {
      if (child->name == part) {
        next = child->transform();
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // Still at the start means the path was empty, which finds nothing.
  return const_cast<Transform*>(current == this ? nullptr : current);
}

int Transform::GetSiblingIndex() const { return gameObject()->SiblingIndex(); }

void Transform::SetSiblingIndex(int index) { gameObject()->MoveToSiblingIndex(index); }

void Transform::SetAsLastSibling() { gameObject()->MoveToSiblingIndex(1 << 30); }

// The climb starts at this transform, so it counts as a child of itself; a null ancestor gives
// false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == ancestor) return true;
  return false;
}
