/*
 * Compares the angles or positions of transforms with configured values and completes or resets
 * triggers on the outcome. The connector reacts to events of its targets and parent and recounts
 * its conditions a frame later, the angle and border triggers look again on each frame, and the
 * zone trigger is driven by 2D collider callbacks. Angle comparisons go through one folding
 * helper, so that values on either side of the 0/360 seam count as close.
 */
#include "components/logic/SpatialTriggers.h"

#include "components/input/TapAndMove.h"
#include "components/input/TapAndRotate.h"
#include "components/logic/LevelCalls.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RectTransform.h"
#include "screens/WindowManager.h"

namespace {
/// `degrees` brought into -180..180 by steps of 360.
float Signed180(float degrees) {
  while (degrees > 180) degrees -= 360;
  while (degrees < -180) degrees += 360;
  // The loops compare strictly, so 180 and -180 come back unchanged, while 350 becomes -10 and 270
  // becomes -90.
  return degrees;
}
}  // namespace

// ---- ConnectorTrigger ----

void ConnectorTrigger::Start() {
  // The number of conditions is fixed here: one per target and one more for a parent, so three
  // targets with a parent need 4. Evaluate has to count the same things. A null target is included
  // but can never be met, which keeps the connector incomplete.
  _counter = static_cast<int>(targets.size());
  logic::AddAll(targets, &BaseTrigger::onComplete, this, &ConnectorTrigger::Check);
  if (ConnectorTrigger* parent = parentConnector.get()) {
    parent->onComplete.Add(this, &ConnectorTrigger::Check);
    // The parent's completion is one of the conditions, so losing it matters as much as gaining
    // it.
    parent->onReset.Add(this, &ConnectorTrigger::Check);
    ++_counter;
  }
}

void ConnectorTrigger::OnDestroy() {
  logic::RemoveAll(targets, &BaseTrigger::onComplete, this, &ConnectorTrigger::Check);
  if (ConnectorTrigger* parent = parentConnector.get()) {
    parent->onComplete.Remove(this, &ConnectorTrigger::Check);
    parent->onReset.Remove(this, &ConnectorTrigger::Check);
  }
}

// Several events in one frame start several routines. That does no harm to the count, because each
// one recounts from 0.
void ConnectorTrigger::Check() { StartRoutine(Evaluate()); }

// Only the angle decides; the target's own Complete flag is not read. A target without an entry in
// `targetAngle` is never at an allowed angle.
bool ConnectorTrigger::AtAllowedAngle(size_t i) const {
  const BaseTrigger* t = targets[i].get();
  if (!t || i >= targetAngle.size()) return false;
  const float z = t->transform()->localEulerAngles().z;  // 0..360
  // Folding the difference makes the seam disappear: at z 359.95 with 0 allowed, the difference
  // becomes -0.05 and is accepted, where a plain comparison would see almost a full turn.
  for (float angle : targetAngle[i].correctAngles)
    if (Mathf::Abs(Signed180(z - angle)) < 0.1f) return true;
  return false;
}

Routine ConnectorTrigger::Evaluate() {
  // After the wait, angles and the parent's state are read when the event's handlers have
  // finished, not in the middle of them.
  co_await NextFrame{};
  _currentCounter = 0;
  for (size_t i = 0; i < targets.size(); ++i)
    if (AtAllowedAngle(i)) ++_currentCounter;
  if (const ConnectorTrigger* parent = parentConnector.get(); parent && parent->Complete) ++_currentCounter;
  progress = _counter > 0 ? static_cast<float>(_currentCounter) / _counter : 1;
  // Acting only on a change avoids repeated SetComplete and Reset calls. Connectors that have this
  // one as parent listen to both events, so a change travels down a chain one link per frame.
  if (Complete && _currentCounter < _counter)
    Reset();
  else if (!Complete && _currentCounter == _counter)
    SetComplete();
}

void ConnectorTrigger::Describe(Fields<ConnectorTrigger> f) {
  BaseTrigger::Describe(f);
  f("parentConnector", &ConnectorTrigger::parentConnector);
  f("targets", &ConnectorTrigger::targets);
  f("targetAngle", &ConnectorTrigger::targetAngle);
  f("_counter", &ConnectorTrigger::_counter);
  f("_currentCounter", &ConnectorTrigger::_currentCounter);
}

// ---- AngleTrigger ----

float AngleTrigger::Distance(float z, float wanted) {
  const float a = Mathf::Abs(z - wanted);
  // For z 350 and a wanted angle of 10 the plain difference is 340, which folds to -20 and gives a
  // distance of 20.
  return a > 180 ? Mathf::Abs(Signed180(a)) : a;
}

void AngleTrigger::Update() {
  const Transform* t = target.get();
  if (!t || (Complete && !useReset)) return;
  const float a = Distance(useLocalAngles ? t->localEulerAngles().z : t->eulerAngles().z, targetAngle);
  // With disableDeltaInProgress, a distance of 45 gives 0.75. Otherwise the tolerance is taken off
  // both parts, so progress reaches 1 at its edge: with deltaAngle 10, a distance of 95 gives 1 -
  // 85 / 170 = 0.5.
  if (disableDeltaInProgress)
    progress = 1 - a / 180;
  else if (!Complete)
    progress = 1 - (a - deltaAngle) / (180 - deltaAngle);  // a little above 1 inside the tolerance

  if (a <= deltaAngle && !Complete) {
    TapAndRotate* rotate = t->gameObject()->GetComponentInChildren<TapAndRotate>();
    if (rotate && !dontDisableTapAndRotate) rotate->SetEnabled(false);
    // Leaving here keeps the trigger incomplete. The next Update tries again, and completes only
    // if the angle is still within the tolerance.
    if (rotate && checkTapAndRotateNotActive && rotate->IsTracking()) return;
    SetComplete();
  } else if (a > deltaAngle && useReset && Complete) {
    Reset();
  }
}

void AngleTrigger::Describe(Fields<AngleTrigger> f) {
  BaseTrigger::Describe(f);
  f("target", &AngleTrigger::target);
  f("targetAngle", &AngleTrigger::targetAngle);
  f("deltaAngle", &AngleTrigger::deltaAngle);
  f("useReset", &AngleTrigger::useReset);
  f("dontDisableTapAndRotate", &AngleTrigger::dontDisableTapAndRotate);
  f("disableDeltaInProgress", &AngleTrigger::disableDeltaInProgress);
  f("checkTapAndRotateNotActive", &AngleTrigger::checkTapAndRotateNotActive);
  f("useLocalAngles", &AngleTrigger::useLocalAngles);
}

// ---- CheckForCanvasBorder ----

void CheckForCanvasBorder::Start() {
  // The window manager's object is the window canvas when it carries one; in our game scene the
  // manager sits beside the canvas, so the level's own root canvas is taken then.
  if (WindowManager::instance) _rectTransform = WindowManager::instance->GetComponent<RectTransform>();
  _baseLevel = logic::CurrentLevel();
  if (BaseLevel* level = _baseLevel.get()) {
    Transform* parent = level->transform()->parent();
    _rootRectTransform = parent ? dynamic_cast<RectTransform*>(parent) : nullptr;
    // The cast gives null when the root is not a RectTransform. LateUpdate then returns early each
    // time and the trigger does not complete.
    if (!_rectTransform && parent) _rectTransform = dynamic_cast<RectTransform*>(parent->root());
  }
}

void CheckForCanvasBorder::LateUpdate() {
  const RectTransform* canvas = _rectTransform.get();
  Transform* self = transform();
  if (Complete || !canvas) return;
  // The canvas corners in the space of the object's parent, where its local position lives.
  Vector3 corners[4];
  canvas->GetWorldCorners(corners);  // bottom-left, top-left, top-right, bottom-right
  // Two opposite corners describe the rectangle, provided the parent is neither rotated nor
  // mirrored against the canvas; otherwise `min` could end up larger than `max`. Without a parent,
  // local and world positions are the same and the corners are used as they are.
  Vector3 min = corners[0], max = corners[2];
  if (const Transform* parent = self->parent()) {
    min = parent->InverseTransformPoint(corners[0]);
    max = parent->InverseTransformPoint(corners[2]);
  }
  Vector3 p = self->localPosition();
  if (checkBorderType == CheckBorderTypes::Inside) {
    if (p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y) SetComplete();
    return;
  }
  // The comparisons are strict, so the edge itself counts as outside: with edges at -5 and 5, x =
  // 5 completes and x = 4.9 does not.
  if (p.x > min.x && p.x < max.x && p.y > min.y && p.y < max.y) return;
  // The object is put back before SetComplete, so completion handlers find it on the edge. With
  // the right edge at 5, x = 7 becomes 5, while a coordinate within range and z stay as they were.
  if (fixOnBorder) {
    p.x = Mathf::Clamp(p.x, min.x, max.x);
    p.y = Mathf::Clamp(p.y, min.y, max.y);
    self->SetLocalPosition(p);
  }
  SetComplete();
}

void CheckForCanvasBorder::Describe(Fields<CheckForCanvasBorder> f) {
  BaseTrigger::Describe(f);
  f("checkBorderType", &CheckForCanvasBorder::checkBorderType);
  f("fixOnBorder", &CheckForCanvasBorder::fixOnBorder);
}

// ---- Zone2dTrigger ----

void Zone2dTrigger::OnTriggerEnter2D(Collider2D* other) {
  // The transform must be the target itself; a collider on one of the target's children is
  // ignored.
  if (Complete || !other || other->transform() != target.get()) return;
  if (changeParentToTarget) {
    Transform* parent = customParent ? customParent.get() : target.get();
    transform()->SetParent(parent, true);
    // The glide moves towards local zero, which is the new parent's origin only after the parent
    // has been changed. This is why magnetToParent has an effect only together with
    // changeParentToTarget.
    if (magnetToParent)
      if (GameController* host = GameController::instance.get()) host->StartRoutine(Glide());
  }
  // The drag settings change even when the parent does not, and nothing in this class restores
  // them, on exit either.
  if (TapAndMove* drag = GetComponent<TapAndMove>()) {
    drag->returnToStartAfterUntup = false;
    drag->lockX = false;
    drag->lockY = false;
  }
  SetComplete();
}

void Zone2dTrigger::OnTriggerExit2D(Collider2D* other) {
  if (resetOnExit && other && other->transform() == target.get()) Reset();
}

Routine Zone2dTrigger::Glide() {
  // The routine is hosted by the game controller and uses this object after each wait, so the
  // guard has to be in place before the first step.
  co_await RoutineGuard{this};
  for (;;) {
    Transform* t = transform();
    const Vector3 p = t->localPosition();
    if (p.magnitude() <= magnetMinRadius) co_return;
    // Each frame covers a share of the remaining distance: at 60 frames per second and speed 10
    // about a sixth, so 1 becomes 0.83, then 0.69. Such steps only approach zero, so
    // magnetMinRadius is what ends the loop, and the object rests within that radius, not exactly
    // on the origin.
    t->SetLocalPosition(Vector3::Lerp(p, Vector3::zero(), Time::deltaTime * magnetSpeed));
    co_await NextFrame{};
  }
}

void Zone2dTrigger::Describe(Fields<Zone2dTrigger> f) {
  BaseTrigger::Describe(f);
  f("target", &Zone2dTrigger::target);
  f("resetOnExit", &Zone2dTrigger::resetOnExit);
  f("changeParentToTarget", &Zone2dTrigger::changeParentToTarget);
  f("customParent", &Zone2dTrigger::customParent);
  f("magnetToParent", &Zone2dTrigger::magnetToParent);
  f("magnetSpeed", &Zone2dTrigger::magnetSpeed);
  f("magnetMinRadius", &Zone2dTrigger::magnetMinRadius);
}
