/*
 * Computes a rectangle from anchors, pivot and sizeDelta, and keeps the local position in step
 * with them. The anchored position is not stored: its getter subtracts the anchor reference from
 * the local position, and its setter adds it back. Changes to the layout fields go through
 * Relayout, which measures the rect before and after and, when it differs, walks down the children
 * through KeepChildren. The anchored position must be read before a field changes, since it
 * depends on the anchors and the pivot.
 */
#include "engine/render/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

Rect RectTransform::RectOf(const Transform* t) {
  auto* rt = dynamic_cast<const RectTransform*>(t);
  return rt ? rt->rect() : Rect{};
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
  // For example, a parent 400 wide with anchors 0.25 and 0.75 gives 200, and a sizeDelta of -20
  // leaves 180; with pivot 0.5 the rect then starts at x = -90.
  Vector2 size = Vector2::Scale(parentRect.size(), anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
  Vector2 lo = parentRect.min() + Vector2::Scale(anchorMin_, parentRect.size());
  Vector2 hi = parentRect.min() + Vector2::Scale(anchorMax_, parentRect.size());
  return lo + Vector2::Scale(hi - lo, pivot_);
}

void RectTransform::SetLocalXY(Vector2 xy) {
  Vector3 p = localPosition();
  SetLocalPosition({xy.x, xy.y, p.z});
}

Vector2 RectTransform::anchoredPosition() const { return Vector2(localPosition()) - AnchorReference(ParentRect()); }

void RectTransform::SetAnchoredPosition(Vector2 v) { SetLocalXY(AnchorReference(ParentRect()) + v); }

Vector3 RectTransform::anchoredPosition3D() const {
  Vector2 a = anchoredPosition();
  return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
  Vector2 ref = AnchorReference(ParentRect());
  SetLocalPosition({ref.x + v.x, ref.y + v.y, v.z});
}

template <class F>
void RectTransform::Relayout(Vector2 anchored, F&& change) {
  const Rect parentRect = ParentRect();
  const Rect oldRect = RectIn(parentRect);
  change();
  // The change may have moved the anchors or the pivot, so the reference point is worked out anew
  // before the saved anchored position is added.
  SetLocalXY(AnchorReference(parentRect) + anchored);
  const Rect newRect = RectIn(parentRect);
  if (!(newRect == oldRect)) KeepChildren(oldRect, newRect);
}

void RectTransform::KeepChildren(const Rect& oldRect, const Rect& newRect) {
  for (const auto& child : gameObject()->children()) {
    auto* c = dynamic_cast<RectTransform*>(child->transform());
    if (!c) continue;
    const Rect childOld = c->RectIn(oldRect);
    const Vector2 anchored = Vector2(c->localPosition()) - c->AnchorReference(oldRect);
    c->SetLocalXY(c->AnchorReference(newRect) + anchored);
    const Rect childNew = c->RectIn(newRect);
    // A child whose anchors coincide keeps its size whatever the parent's does, so the walk stops
    // there.
    if (!(childNew == childOld)) c->KeepChildren(childOld, childNew);
  }
}

void RectTransform::SetAnchorMin(Vector2 v) {
  Relayout(anchoredPosition(), [&] { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(Vector2 v) {
  Relayout(anchoredPosition(), [&] { anchorMax_ = v; });
}

void RectTransform::SetPivot(Vector2 v) {
  Relayout(anchoredPosition(), [&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(Vector2 v) {
  if (v == sizeDelta_) return;
  Relayout(anchoredPosition(), [&] { sizeDelta_ = v; });
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 offset = v - offsetMin();
  // With pivot 0.5, moving the lower-left corner by 10 takes 10 off sizeDelta and shifts the
  // anchored position by 5, which leaves offsetMax where it was.
  Vector2 anchored = anchoredPosition() + Vector2::Scale(offset, Vector2::one() - pivot_);
  Relayout(anchored, [&] { sizeDelta_ -= offset; });
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - offsetMax();
  Vector2 anchored = anchoredPosition() + Vector2::Scale(offset, pivot_);
  Relayout(anchored, [&] { sizeDelta_ += offset; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  Vector2 delta = sizeDelta_;
  // Solves the size formula of RectIn for sizeDelta: a size of 300 in a parent 400 wide with
  // anchors 0 and 1 gives -100.
  delta[i] = size - ParentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(delta);
}

void RectTransform::GetLocalCorners(Vector3 (&corners)[4]) const {
  Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0};
  corners[1] = {r.xMin(), r.yMax(), 0};
  corners[2] = {r.xMax(), r.yMax(), 0};
  corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
  GetLocalCorners(corners);
  for (auto& c : corners) c = TransformPoint(c);
}

bool RectTransform::ContainsWorldPoint(Vector3 world) const {
  // Testing in local space lets a turned or scaled rect be checked against plain limits; points on
  // the edge count as inside.
  Affine2D toLocal = Affine2D::LocalToWorld(*this).inverse();
  Vector2 local = toLocal * Vector2(world);
  Rect r = rect();
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

// Expects the new parent to be in place already: ParentRect() gives the new rect, while the old
// one comes from the argument.
void RectTransform::OnParentChanged(Transform* oldParent, bool worldPositionStays) {
  const Rect oldParentRect = RectOf(oldParent);
  const Rect oldRect = RectIn(oldParentRect);
  const Rect newParentRect = ParentRect();
  if (!worldPositionStays) {
    Vector2 anchored = Vector2(localPosition()) - AnchorReference(oldParentRect);
    SetLocalXY(AnchorReference(newParentRect) + anchored);
  }
  const Rect newRect = RectIn(newParentRect);
  if (!(newRect == oldRect)) KeepChildren(oldRect, newRect);
}
