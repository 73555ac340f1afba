#pragma once
// The transform of canvas elements: a rectangle laid out against the parent's rectangle.
//
// The anchors (0..1 of the parent rect) give the anchor box; the rect's size is the anchor
// box's size plus sizeDelta; its pivot (0..1 of the rect) sits at the anchor reference point
// (the anchor box interpolated by the pivot) plus anchoredPosition. offsetMin / offsetMax are
// the rect's lower-left / upper-right corners relative to the anchor box's corners.
// A parent that is not a RectTransform (or none) counts as a zero-sized rect at its origin.
//
// anchoredPosition is derived from the local position, so moving the transform in any way moves
// it. When a rect changes size or pivot, its children keep their anchored positions (and so
// follow their anchors); reparenting without worldPositionStays keeps the anchored position.

#include "engine/core/Transform.h"
#include "engine/data/Fields.h"

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal, Vertical };

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);

  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 v);
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);

  /// The rectangle in this transform's local space (the pivot at the origin).
  Rect rect() const;
  /// Sets sizeDelta so that the rect's size along `axis` is `size` with the current anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Corners of rect(): bottom left, top left, top right, bottom right.
  void GetLocalCorners(Vector3 (&corners)[4]) const;
  void GetWorldCorners(Vector3 (&corners)[4]) const;

  /// Whether a world point, seen from the front, falls inside the rect.
  bool ContainsWorldPoint(Vector3 world) const;

  void OnParentChanged(Transform* oldParent, bool worldPositionStays) override;

  /// The template's "rect" block; set through the setters, so any order lays out the same.
  static void Describe(Fields<RectTransform> f) {
    f("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin);
    f("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax);
    f("pivot", &RectTransform::pivot, &RectTransform::SetPivot);
    f("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
    f("anchoredPosition", &RectTransform::anchoredPosition3D, &RectTransform::SetAnchoredPosition3D);
    using Step = void (RectTransform::*)(float);
    f.method("TranslateX", static_cast<Step>(&Transform::TranslateX));
    f.method("TranslateY", static_cast<Step>(&Transform::TranslateY));
  }

 private:
  static Rect RectOf(const Transform* t);
  Rect ParentRect() const { return RectOf(parent()); }
  /// The rect this transform has when its parent's rect is `parentRect`.
  Rect RectIn(const Rect& parentRect) const;
  Vector2 AnchorReference(const Rect& parentRect) const;
  void SetLocalXY(Vector2 xy);
  /// Applies a change of this rect's layout, keeping `anchored` as its anchored position and
  /// the children's anchored positions.
  template <class F>
  void Relayout(Vector2 anchored, F&& change);
  /// Children keep their anchored positions after this rect changed from oldRect to newRect.
  void KeepChildren(const Rect& oldRect, const Rect& newRect);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
};
