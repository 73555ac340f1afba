/*
 * Places, stretches and turns objects relative to their siblings, to other transforms or to the
 * camera's view. The row or column layout is computed at the start and again when the number of
 * children changes. The components that follow other transforms recompute from scratch in each
 * LateUpdate and keep no state between frames, while pixel snapping happens once at the start and
 * border alignment only when called.
 */
#include "components/motion/Alignment.h"

#include <cmath>

#include "components/input/TapAndMove.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "foundation/MathExt.h"
#include "foundation/URandom.h"

// AlignElements

void AlignElements::Start() {
  // The order matters: UpdateElements resizes this collider, the stored count keeps the first
  // Update from repeating the layout, and shuffling has to come before the layout because a
  // child's place follows from its index.
  _boxCollider2D = GetComponent<BoxCollider2D>();
  _childCount = transform()->childCount();
  if (randomAtStart) ShuffleChildren();
  UpdateElements();
}

void AlignElements::ShuffleChildren() {
  // The walk goes on by index over the reordered list: a child sent to the end is met again
  // there, and the child that moves up into its slot is skipped.
  Transform* self = transform();
  for (int i = 0; i < self->childCount(); ++i) {
    // Each index takes one draw: roughly a third go to the front, a third to the end and the rest
    // stay. A move to the front shifts only the children before it, so index i + 1 still holds the
    // same child.
    const float v = URandom::gameplay().value();
    Transform* child = self->GetChild(i);
    if (v < 0.33f)
      child->SetAsFirstSibling();
    else if (v < 0.66f)
      child->SetAsLastSibling();
  }
}

void AlignElements::Update() {
  const int count = transform()->childCount();
  // Only the number is compared. Reordering children, or swapping one for another between two
  // updates, needs a direct call of UpdateElements.
  if (count == _childCount) return;
  _childCount = count;
  UpdateElements();
}

void AlignElements::UpdateElements() {
  // Children run to the left or downwards from the origin: with elementSize 2 they sit at 0, -2,
  // -4.
  const Vector3 d = alignElementType == AlignElementTypes::Horizontal ? Vector3{-1, 0, 0} : Vector3{0, -1, 0};
  Transform* self = transform();
  const int n = self->childCount();
  for (int i = 0; i < n; ++i) {
    Transform* child = self->GetChild(i);
    child->SetLocalPosition(d * (elementSize * static_cast<float>(i)));
    // This comes after the move so that the drag component takes the new slot as its start
    // position, not the old one.
    if (TapAndMove* drag = child->GetComponent<TapAndMove>(); drag && drag->returnToStartAfterUntup)
      drag->UpdateStartPosition();
  }
  if (BoxCollider2D* box = _boxCollider2D.get()) {
    // The box is three elements longer than the row and centred on half its length. With four
    // children of size 1 it is 7 long around -2, reaching from 1.5 to -5.5. Its size across the
    // row is kept, and without children it is still 3 long.
    const float length = elementSize * static_cast<float>(n + 3);
    box->size = alignElementType == AlignElementTypes::Horizontal ? Vector2{length, box->size.y} : Vector2{box->size.x, length};
    const float half = elementSize * static_cast<float>(n) * 0.5f;
    box->offset = {d.x * half, d.y * half};
  }
}

void AlignElements::Describe(Fields<AlignElements> f) {
  f("elementSize", &AlignElements::elementSize)("alignElementType", &AlignElements::alignElementType);
  f("randomAtStart", &AlignElements::randomAtStart)("_childCount", &AlignElements::_childCount);
  f("_boxCollider2D", &AlignElements::_boxCollider2D);
  f.method("UpdateElements", &AlignElements::UpdateElements);
}

// AlignObject

void AlignObject::LateUpdate() {
  Transform* from = fromTransform.get();
  Transform* to = toTransform.get();
  if (!from || !to) return;
  const Vector3 a = from->position(), b = to->position();
  Transform* self = transform();
  self->SetPosition((a + b) * 0.5f);
  Vector3 scale = self->localScale();
  // Only x is stretched: ends 4 apart with scaleMul 0.5 give a scale of 2. The distance is in
  // world units but the scale is local, so a scaled parent changes the visible length.
  scale.x = (b - a).magnitude() * scaleMul;
  self->SetLocalScale(scale);
  self->SetLocalEulerAngles({0, 0, 270 - MathExt::CalculateHorizontalAngle(b, a)});
}

void AlignObject::Describe(Fields<AlignObject> f) {
  f("fromTransform", &AlignObject::fromTransform)("toTransform", &AlignObject::toTransform)("scaleMul", &AlignObject::scaleMul);
}

// AlignToScreenBorder

void AlignToScreenBorder::Align() {
  const Camera* camera = Camera::main();
  if (!camera) return;
  // Viewport coordinates run from 0 to 1 across the screen. One of them is replaced, and the other
  // and the depth go back unchanged, so the object moves only towards the chosen border.
  Vector3 v = camera->WorldToViewportPoint(transform()->position());
  switch (border) {
    case Border::Left: v.x = 0; break;
    case Border::Right: v.x = 1; break;
    case Border::Top: v.y = 1; break;
    case Border::Bottom: v.y = 0; break;
  }
  transform()->SetPosition(camera->ViewportToWorldPoint(v));
}

void AlignToScreenBorder::Describe(Fields<AlignToScreenBorder> f) {
  f("border", &AlignToScreenBorder::border);
  f.method("Align", &AlignToScreenBorder::Align);
}

// LookAtPoint

void LookAtPoint::LateUpdate() {
  Transform* point = target.get();
  if (!point) return;
  const float bearing = MathExt::CalculateHorizontalAngle(transform()->position(), point->position());
  // The rotation is local and overwrites x and y with 0, so a turned parent adds its own angle. A
  // bearing of 90 with offset 10 gives 280.
  transform()->SetLocalEulerAngles({0, 0, 360 - bearing + offset});
}

void LookAtPoint::Describe(Fields<LookAtPoint> f) { f("target", &LookAtPoint::target)("offset", &LookAtPoint::offset); }

// SnapToScreenPixel

void SnapToScreenPixel::Start() {
  const Camera* camera = Camera::main();
  if (!camera) return;
  Vector3 screen = camera->WorldToScreenPoint(transform()->position());
  // Halves round away from zero, so 100.5 becomes 101. The depth in z is left alone because the
  // way back to world space needs it.
  screen.x = std::round(screen.x);
  screen.y = std::round(screen.y);
  transform()->SetPosition(camera->ScreenToWorldPoint(screen));
}
