/*
 * Moves a dragged rigid body in the physics step and supplies components that react to a drag or
 * change its limits. For the body, gestures turn it, and each fixed step then picks dragging,
 * release or return from the tracking state inherited from the drag. The collision trigger gathers
 * overlaps in physics callbacks and turns them into colour and completion in the frame update. The
 * unlocker and the bounds component work only through events, wired in Start and unwired in
 * OnDestroy.
 */
#include "components/input/TapAndMoveVariants.h"

#include <algorithm>
#include <cmath>

#include "components/input/Tap.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/Gestures.h"
#include "engine/render/Image.h"
#include "game/BaseLevel.h"

// ---- TapAndMoveRigidbody ----

void TapAndMoveRigidbody::Start() {
  Init();
  rigidbody = GetComponent<Rigidbody2D>();
  // The type must be read before Hold first makes the body kinematic; read later, a release would
  // restore Kinematic.
  if (rigidbody) _rigidbodyType2D = rigidbody->bodyType;
}

// Adds the twist to the body's present rotation, and only while a finger holds the object. With
// maxRotationPower 5 a twist of 12 becomes 5 and one of -12 becomes -5; at 0 the twist passes
// unclamped.
void TapAndMoveRigidbody::OnGesture(const GestureFingers& fingers) {
  Rigidbody2D* body = rigidbody.get();
  if (!isTracking || !canRotate || !body) return;
  float twist = fingers.TwistDegrees();
  if (maxRotationPower > 0) twist = Mathf::Clamp(twist, -maxRotationPower, maxRotationPower);
  body->MoveRotation(body->rotation() + twist);
}

Vector2 TapAndMoveRigidbody::ParentToWorld(Vector3 local) const {
  const Transform* parent = transform()->parent();
  return parent ? Vector2(parent->TransformPoint(local)) : Vector2(local);
}

// A kinematic body ignores forces but still moves at its velocity, so both speeds are zeroed, or
// motion from before the press would carry on beside the moves asked for here.
void TapAndMoveRigidbody::Hold(Rigidbody2D& body) {
  body.bodyType = RigidbodyType2D::Kinematic;
  body.SetAngularVelocity(0);
  body.SetVelocity(Vector2::zero());
}

void TapAndMoveRigidbody::FixedUpdate() {
  Rigidbody2D* body = rigidbody.get();
  if (!body) return;
  const Vector2 start = transform()->position();
  const BaseLevel* level = GetBaseLevel();
  if (isTracking && IsTouched() && !(level && level->complete)) {
    // During a restart the held body is left alone; letting this case fall to the branches below
    // would restore its type or start a glide under the finger.
    if (!(level && level->restarting)) Drag(*body, start);
  } else if (!returnToStartAfterUntup) {
    // Written on every step without a drag, so a body type set elsewhere in the meantime does not
    // last.
    body->bodyType = _rigidbodyType2D;
  } else {
    Return(*body, start);
  }
}

void TapAndMoveRigidbody::Drag(Rigidbody2D& body, Vector2 start) {
  Hold(body);
  freeFrame = 0;
  const Vector3 finger = TouchWorldPoint();
  if (!_trashHoldComplete) {
    // The distance is squared: 0.01 means the finger must get more than 0.1 units from the press
    // point.
    if ((finger - _startTapPosition).sqrMagnitude() <= std::min(_sqrTrashHold, 100.0f)) {
      // The grip is measured again until the threshold is passed, which keeps the first move
      // small. Object at x 2, press at 0, finger at 0.08: the grip is -1.92, so a finger at 0.12
      // sends the body to 2.04, not 2.12.
      _deltaPosition = finger - transform()->position();
      body.MovePosition(start);
      return;
    }
    _trashHoldComplete = true;
  }
  Vector2 p{finger.x - _deltaPosition.x, finger.y - _deltaPosition.y};
  // The line runs through the body's present place and the finger's y is ignored: at 45 degrees, 2
  // to the right also means 2 up.
  if (lockAngle) p.y = start.y + (p.x - start.x) * std::tan(lockedAngle * Mathf::Deg2Rad);
  // The axis locks come after the slope, so with lockX the body still takes the height the slope
  // gave it.
  if (lockX) p.x = start.x;
  if (lockY) p.y = start.y;
  if (useMaxRadius) {
    // The place the body goes to is kept on the circle (start and radius are in the parent's
    // units): clamping where the body is now would send it to the finger and back to the
    // circle on alternate steps.
    const Transform* parent = transform()->parent();
    const Vector3 world{p.x, p.y, transform()->position().z};
    Vector3 offset = (parent ? parent->InverseTransformPoint(world) : world) - _startPosition;
    // Depth must not count toward the radius. With maxRadius 50, an offset of (60, 80) has length
    // 100 and is cut to (30, 40).
    offset.z = 0;
    if (offset.magnitude() > maxRadius) p = ParentToWorld(_startPosition + offset.normalized() * maxRadius);
  }
  body.MovePosition(p);
}

// Works in the parent's space, so the start moves along with a moving parent. Once the level is
// won, disableReturnAfterLevelComplite holds the body where it is instead.
void TapAndMoveRigidbody::Return(Rigidbody2D& body, Vector2 start) {
  Hold(body);
  const BaseLevel* level = GetBaseLevel();
  if (disableReturnAfterLevelComplite && level && level->complete) {
    body.MovePosition(start);
    return;
  }
  const Vector3 local = transform()->localPosition();
  const Vector2 offset = Vector2(local) - Vector2(_startPosition);
  // Home means within 0.1 units of the start (0.01 squared) and 0.01 degrees of the start angle.
  // DeltaAngle measures the short way round, so 359.995 is only 0.005 from 0.
  const bool home = offset.sqrMagnitude() <= 0.01f &&
                    std::fabs(Mathf::DeltaAngle(transform()->localEulerAngles().z, _startRotation.z)) <= 0.01f;
  if (home) {
    // Reset is tied to Complete so that a body already resting at home does not reset again on
    // each step.
    if (Complete) {
      isReturning = false;
      Reset();
    }
    freeFrame = 0;
    return;
  }
  isReturning = true;
  if (freeFrame <= 1) {  // the body rests two steps after the drag ends
    ++freeFrame;
    return;
  }
  // Each step covers a share of what is left: at returnSpeed 10 and a step of 0.02 s, a distance
  // of 5 shrinks to 4, then 3.2. It never lands exactly, hence the tolerance in the home test.
  const Vector2 glide = Vector2::Lerp(local, _startPosition, Time::fixedDeltaTime * returnSpeed);
  body.MovePosition(ParentToWorld({glide.x, glide.y, local.z}));
}

void TapAndMoveRigidbody::Describe(Fields<TapAndMoveRigidbody> f) {
  TapAndMove::Describe(f);
  f("maxRotationPower", &TapAndMoveRigidbody::maxRotationPower);
}

// ---- TapAndMoveCollision ----

void TapAndMoveCollision::Start() {
  if (rotateOnTap) {
    _tap = GetComponent<Tap>();
    if (Tap* tap = _tap.get()) tap->onComplete.Add(this, &TapAndMoveCollision::OnTap);
  }
  _collided = false;
  _numCollisions = 0;
  // White is taken as already applied, so images of another colour keep it until the first
  // overlap.
  _currentColor = Color::white();
}

void TapAndMoveCollision::OnDestroy() {
  if (Tap* tap = _tap.get()) tap->onComplete.Remove(this, &TapAndMoveCollision::OnTap);
}

// Zones are counted because they can overlap: after entering two and leaving one the count is 1
// and the object still collides.
void TapAndMoveCollision::OnTriggerEnter2D(Collider2D*) {
  _collided = true;
  ++_numCollisions;
}

// Restores the flag for an overlap whose enter came before Start cleared it; the count then stays
// 0, which is why the exit stops at 0.
void TapAndMoveCollision::OnTriggerStay2D(Collider2D*) { _collided = true; }

void TapAndMoveCollision::OnTriggerExit2D(Collider2D*) {
  _numCollisions = std::max(_numCollisions - 1, 0);
  if (_numCollisions == 0) _collided = false;
}

void TapAndMoveCollision::Update() {
  if (_collided) {
    ColorImages(highlightColor);
    Reset();
  } else {
    ColorImages(Color::white());
    SetComplete();
  }
}

void TapAndMoveCollision::ColorImages(Color color) {
  // Update asks for a colour every frame; the images are written only when it changes. An image
  // added later waits for the next change.
  if (color == _currentColor) return;
  _currentColor = color;
  for (const Ref<Image>& image : images)
    if (image) image->color = color;
}

void TapAndMoveCollision::OnTap() {
  Vector3 angles = transform()->localEulerAngles();
  angles.z += 90;
  transform()->SetLocalEulerAngles(angles);
}

void TapAndMoveCollision::Describe(Fields<TapAndMoveCollision> f) {
  BaseTrigger::Describe(f);
  f("images", &TapAndMoveCollision::images)("rotateOnTap", &TapAndMoveCollision::rotateOnTap);
  f("highlightColor", &TapAndMoveCollision::highlightColor);
}

// ---- TapAndMoveUnlocker ----

void TapAndMoveUnlocker::Start() { Subscribe(true); }
void TapAndMoveUnlocker::OnDestroy() { Subscribe(false); }

// One wiring list serves both adding and removing, so the two match. The flags and references are
// read again on destroy and must not change in between, or a handler stays subscribed. Unset
// triggers are skipped.
void TapAndMoveUnlocker::Subscribe(bool add) {
  auto wire = [&](const Ref<BaseTrigger>& ref, Event<>& (*event)(BaseTrigger&), void (TapAndMoveUnlocker::*method)()) {
    BaseTrigger* trigger = ref.get();
    if (!trigger) return;
    if (add)
      event(*trigger).Add(this, method);
    else
      event(*trigger).Remove(this, method);
  };
  auto completed = [](BaseTrigger& t) -> Event<>& { return t.onComplete; };
  auto reset = [](BaseTrigger& t) -> Event<>& { return t.onReset; };
  wire(unlockTapAndMoveTrigger, completed, &TapAndMoveUnlocker::UnlockTapAndMove);
  if (tapAndMoveReset) wire(unlockTapAndMoveTrigger, reset, &TapAndMoveUnlocker::LockTapAndMove);
  wire(unlockDimensionsTrigger, completed, &TapAndMoveUnlocker::UnlockDimensions);
  wire(disableTapAndMoveResetTrigger, completed, &TapAndMoveUnlocker::SetTapAndMoveResetEnable);
  if (unlockMaxRadius) wire(waitForTrigger, completed, &TapAndMoveUnlocker::Unlock);
}

void TapAndMoveUnlocker::UnlockTapAndMove() {
  if (TapAndMove* drag = tapAndMove.get()) drag->SetEnabled(true);
}

void TapAndMoveUnlocker::LockTapAndMove() {
  if (!_tapAndMoveResetEnabled) return;
  Debug::Log("Locking tap and move");
  if (TapAndMove* drag = tapAndMove.get()) drag->SetEnabled(false);
}

void TapAndMoveUnlocker::UnlockDimensions() {
  Debug::Log("Unlocking dimensions");
  if (TapAndMove* drag = tapAndMove.get()) drag->lockX = drag->lockY = false;
}

// Clears the flag, whatever the name suggests. From then on LockTapAndMove returns at once, and
// nothing here sets the flag again.
void TapAndMoveUnlocker::SetTapAndMoveResetEnable() { _tapAndMoveResetEnabled = false; }

void TapAndMoveUnlocker::Unlock() {
  if (TapAndMove* drag = tapAndMove.get()) drag->useMaxRadius = false;
}

void TapAndMoveUnlocker::Describe(Fields<TapAndMoveUnlocker> f) {
  BaseTrigger::Describe(f);
  f("waitForTrigger", &TapAndMoveUnlocker::waitForTrigger);
  f("unlockDimensionsTrigger", &TapAndMoveUnlocker::unlockDimensionsTrigger);
  f("tapAndMoveReset", &TapAndMoveUnlocker::tapAndMoveReset);
  f("unlockTapAndMoveTrigger", &TapAndMoveUnlocker::unlockTapAndMoveTrigger);
  f("disableTapAndMoveResetTrigger", &TapAndMoveUnlocker::disableTapAndMoveResetTrigger);
  f("tapAndMove", &TapAndMoveUnlocker::tapAndMove);
  f("unlockMaxRadius", &TapAndMoveUnlocker::unlockMaxRadius);
}

// ---- TapAndMoveHorizontalBounds ----

void TapAndMoveHorizontalBounds::Start() {
  if (TapAndMove* drag = tapAndMoveComponent.get()) {
    drag->onUpdateBounds.Clear();
    drag->onUpdateBounds.Add(this, &TapAndMoveHorizontalBounds::ClampPosition);
  }
}

void TapAndMoveHorizontalBounds::OnDestroy() {
  if (TapAndMove* drag = tapAndMoveComponent.get()) drag->onUpdateBounds.Clear();
}

// Moves this component's own transform, not the drag's target, so it belongs on the dragged
// object. bounds.x must not exceed bounds.y: with (-3, 3) an x of 4.2 becomes 3.
void TapAndMoveHorizontalBounds::ClampPosition() {
  Vector3 p = transform()->position();
  p.x = Mathf::Clamp(p.x, bounds.x, bounds.y);
  transform()->SetPosition(p);
}

void TapAndMoveHorizontalBounds::Describe(Fields<TapAndMoveHorizontalBounds> f) {
  f("tapAndMoveComponent", &TapAndMoveHorizontalBounds::tapAndMoveComponent)("bounds", &TapAndMoveHorizontalBounds::bounds);
}
