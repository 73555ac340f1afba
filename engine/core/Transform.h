#pragma once
// Position, rotation and scale of a game object, local to its parent, and the hierarchy.
// World values are derived from the parent chain on each read (levels are shallow). Euler
// angles are degrees and read back in [0, 360).

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Transform : public Component {
 public:
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) { localRotation_ = q.normalized(); }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { localRotation_ = Quaternion::Euler(e); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  /// World scale, exact without rotations, approximate with them.
  Vector3 lossyScale() const;

  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
  Vector3 TransformVector(Vector3 local) const;
  Vector3 InverseTransformVector(Vector3 world) const;

  /// Moves by `delta` in world space (selfSpace: along this transform's own axes).
  void Translate(Vector3 delta, bool selfSpace = true);
  /// Moves the local position by `delta` parent units along one axis (for authored bindings:
  /// a held joystick direction moves an object a step each frame).
  void TranslateX(float delta) { localPosition_.x += delta; }
  void TranslateY(float delta) { localPosition_.y += delta; }
  /// Turns by Euler angles in degrees, about the local axes (selfSpace) or the world axes.
  void Rotate(Vector3 euler, bool selfSpace = true);
  void Rotate(Vector3 axis, float degrees, bool selfSpace = true);

  // Hierarchy. Children are owned by their parent object; sibling order is draw and lookup order.
  Transform* parent() const;
  Transform* root() const;
  /// Moves this object under `parent` (null: a root of its scene) as the last child. With
  /// worldPositionStays the world position, rotation and scale are kept, else the local ones.
  /// Refused (logged) if `parent` is this object or one of its descendants.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  /// A descendant by name, or by a "Child/Grandchild" path; null if none.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;

  /// Called by SetParent once this object hangs under its new parent (and its world values are
  /// restored when asked); derived transforms re-derive what depends on the parent.
  virtual void OnParentChanged(Transform* oldParent, bool worldPositionStays) {}

 private:
  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
};
