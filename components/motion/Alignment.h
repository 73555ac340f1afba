#pragma once
// Small layout helpers for decoration and mechanics; none of them completes or resets anything.
//
// - AlignElements: lays its children out in a row (growing to the left) or a column (growing
//   downward) from its own origin, `elementSize` local units apart, and sizes its own 2D box
//   collider to the row; again in every frame in which its child count has changed (a reorder
//   alone does not re-lay). A child's drag that returns to its start gets the new place as start.
// - AlignObject: in the late update, sits half-way between `fromTransform` and `toTransform`,
//   stretches its local x scale to their distance times `scaleMul` and turns to span them.
// - AlignToScreenBorder: once at start, moves onto one edge of the main camera's view, keeping
//   the other screen coordinate and the depth.
// - LookAtPoint: in the late update, turns its local z so that it faces `target`, plus `offset`
//   degrees.
// - SnapToScreenPixel: once at start, moves onto the nearest whole screen pixel of the main
//   camera.
//
// Positions are world positions unless named local.

#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"

class BoxCollider2D;

enum class AlignElementTypes { Horizontal = 0, Vertical = 1 };
constexpr auto EnumNames(AlignElementTypes) {
  return std::array{std::pair{AlignElementTypes::Horizontal, "Horizontal"}, std::pair{AlignElementTypes::Vertical, "Vertical"}};
}

class AlignElements : public Behaviour {
 public:
  float elementSize = 1;  // local units between neighbours
  AlignElementTypes alignElementType = AlignElementTypes::Horizontal;
  bool randomAtStart = false;  // shuffle the children once at start (gameplay stream)
  int _childCount = 0;
  Ref<BoxCollider2D> _boxCollider2D;

  /// Lays out the children and sizes the collider now.
  void UpdateElements();

  void Start() override;
  void Update() override;
  static void Describe(Fields<AlignElements> f);

 private:
  void ShuffleChildren();
};

class AlignObject : public Behaviour {
 public:
  Ref<Transform> fromTransform;
  Ref<Transform> toTransform;
  float scaleMul = 1;  // local x scale per world unit of distance

  void LateUpdate() override;
  static void Describe(Fields<AlignObject> f);
};

enum class Border { Left = 0, Right = 1, Top = 2, Bottom = 3 };
constexpr auto EnumNames(Border) {
  return std::array{std::pair{Border::Left, "Left"}, std::pair{Border::Right, "Right"}, std::pair{Border::Top, "Top"},
                    std::pair{Border::Bottom, "Bottom"}};
}

class AlignToScreenBorder : public Behaviour {
 public:
  Border border = Border::Left;

  /// Moves the object onto its border now; nothing without a main camera.
  void Align();

  void Start() override { Align(); }
  static void Describe(Fields<AlignToScreenBorder> f);
};

class LookAtPoint : public Behaviour {
 public:
  Ref<Transform> target;
  float offset = 0;  // degrees added to the facing angle

  void LateUpdate() override;
  static void Describe(Fields<LookAtPoint> f);
};

class SnapToScreenPixel : public Behaviour {
 public:
  void Start() override;
  static void Describe(Fields<SnapToScreenPixel>) {}
};
