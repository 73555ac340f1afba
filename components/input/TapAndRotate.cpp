/*
 * Turns a pivot with one finger, about z or as a lever about x, and scales an object by pinching.
 * Pointer events open and close a turn and record where it began; Update applies the turn while
 * the finger is down and settles the pivot afterwards. The lever shares the press, release and
 * clamp code and replaces the start angle, the turn and the return. The scaler is driven by
 * gesture events instead, and suspends a drag on the same object while it works.
 */
#include "components/input/TapAndRotate.h"

#include <algorithm>
#include <cmath>

#include "components/input/TapAndMove.h"
#include "components/receivers/Reciver.h"
#include "engine/core/Time.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "foundation/MathExt.h"
#include "game/BaseLevel.h"

// ---- TapAndRotate ----

Transform* TapAndRotate::Pivot() const { return rotateAroundTransform ? rotateAroundTransform.get() : transform(); }

void TapAndRotate::Start() {
  if (!rotateAroundTransform) rotateAroundTransform = transform();
  _startAngle = Pivot()->eulerAngles().z;
}

// Finger and pivot are compared in screen pixels. The constant 180 drops out when Update subtracts
// two bearings, so only the change between frames turns the object.
float TapAndRotate::FingerDirection() const {
  const Camera* camera = Camera::main();
  const Vector3 pivot = camera ? camera->WorldToScreenPoint(Pivot()->position()) : Pivot()->position();
  return 180 - MathExt::CalculateHorizontalAngle(GetTouchPosition(), pivot);
}

void TapAndRotate::OnPointerDown(PointerEventData& e) {
  // Accepted whatever the level state, and even while another finger turns the object.
  touchId = e.pointerId;
  // A mouse press leaves a negative touchId but starts no turn and completes nothing.
  if (touchId < 0) return;  // a mouse pointer
  activeState = false;
  _isTracking = true;
  // A copy is kept, since the event itself belongs to the caller.
  pointerEventData = std::make_shared<PointerEventData>(e);
  _lastPosition = GetTouchPosition();
  // Taking the bearing at the press makes the first Update measure from here; a bearing left from
  // an earlier turn would make the pivot jump.
  _lastDirection = FingerDirection();
  onStartTracking.Invoke();
  SetComplete();
}

// Tracking is cleared before the callbacks, so listeners of onStopTracking already read IsTracking
// as false, while the reset comes only after them.
void TapAndRotate::OnPointerUp(PointerEventData&) {
  _isTracking = false;
  touchId = -1;
  activeState = true;
  onStopTracking.Invoke();
  Reset();
}

void TapAndRotate::OnPointerExit(PointerEventData& e) {
  if (usePointerExit) OnPointerUp(e);
}

// Also true when no turn is in progress, in which case Update skips snapping and return as well
// until at most one touch is left.
bool TapAndRotate::DropOnMultiTouch() {
  if (!disableMutyTap || Input::touchCount() <= 1) return false;
  _isTracking = false;
  touchId = -1;
  activeState = true;
  return true;
}

bool TapAndRotate::Turning() {
  const BaseLevel* level = GetBaseLevel();
  return _isTracking && IsTouched() && !(level && level->complete);
}

float TapAndRotate::ClampAngle(float angle) const {
  if (!useClamAngle) return angle;
  // Needed for limits around zero: with -30 to 30, an angle read as 350 becomes -10 and stays,
  // while unwrapped it would be clamped to 30. An angle of exactly 180 comes out as -180.
  if (useClamp180) angle = Mathf::Repeat(angle + 180, 360) - 180;
  return Mathf::Clamp(angle, static_cast<float>(minAngle), static_cast<float>(maxAngle));
}

void TapAndRotate::Update() {
  if (DropOnMultiTouch()) return;
  Transform* pivot = Pivot();
  if (Turning()) {
    _lastPosition = GetTouchPosition();
    const float direction = FingerDirection();
    // Both bearings lie in [0, 360): their difference is wrapped, or a finger crossing the
    // bearing where they wrap would turn the object a whole turn (times multiply) at once.
    const float turn = MathExt::GetDeltaAngle(direction, _lastDirection);
    _lastDirection = direction;
    // The turn is added to the pivot's present, already clamped angle. Finger travel past a limit
    // is therefore not stored up, and turning back moves the pivot at once.
    pivot->SetEulerAngles({0, 0, ClampAngle(pivot->eulerAngles().z - turn * multiply)});
    return;
  }
  float z = pivot->eulerAngles().z;
  // The check on angleStep also guards the division below against zero.
  if (enableStep && angleStep > 0) {
    // Angles read back with float noise (45 may come back as 45.000004); rounded to a
    // thousandth of a degree first, a half step stays a half and goes to the even step.
    const double steps = std::round(static_cast<double>(z) * 1000) / 1000 / angleStep;
    // With an angleStep of 90, an angle of 50 goes to 90, 45 to 0 and 135 to 180.
    z = static_cast<float>(std::nearbyint(steps) * angleStep);
  }
  // Runs on every frame without a turn, stepping or not, so a tilt about x or y does not last.
  pivot->SetEulerAngles({0, 0, z});
  if (returnToStartAfterUntup) ReturnToStart();
}

void TapAndRotate::ReturnToStart() {
  Transform* pivot = Pivot();
  Vector3 angles = pivot->eulerAngles();
  // LerpAngle takes the short way: from 350 back to 10 it passes through 0, covering 20 degrees
  // and not 340. The share per frame is of the remaining angle, so the pivot slows as it nears the
  // start.
  angles.z = Mathf::LerpAngle(angles.z, _startAngle, Time::deltaTime * returnSpeed);
  pivot->SetEulerAngles(angles);
}

void TapAndRotate::Describe(Fields<TapAndRotate> f) {
  BaseTrigger::Describe(f);
  f("rotateAroundTransform", &TapAndRotate::rotateAroundTransform)("usePointerExit", &TapAndRotate::usePointerExit);
  f("useClamAngle", &TapAndRotate::useClamAngle)("useClamp180", &TapAndRotate::useClamp180);
  f("minAngle", &TapAndRotate::minAngle)("maxAngle", &TapAndRotate::maxAngle);
  f("returnToStartAfterUntup", &TapAndRotate::returnToStartAfterUntup)("returnSpeed", &TapAndRotate::returnSpeed);
  f("multiply", &TapAndRotate::multiply)("disableMutyTap", &TapAndRotate::disableMutyTap);
  f("enableStep", &TapAndRotate::enableStep)("angleStep", &TapAndRotate::angleStep);
}

// ---- TapAndRotateX ----

void TapAndRotateX::Start() {
  if (!rotateAroundTransform) rotateAroundTransform = transform();
  _startAngle = Pivot()->eulerAngles().x;
}

void TapAndRotateX::Update() {
  if (DropOnMultiTouch()) return;
  if (Turning()) {
    // _lastPosition stays the press point: a finger held below it keeps pulling the lever.
    Transform* pivot = Pivot();
    // The offset acts as a speed: a finger held 20 pixels below the press point with multiply 0.1
    // adds 2 degrees each frame.
    const float x = pivot->eulerAngles().x - (GetTouchPosition().y - _lastPosition.y) * multiply;
    pivot->SetEulerAngles({ClampAngle(x), 0, 0});
    return;
  }
  // Unlike the base, the lever does not snap: enableStep and angleStep have no effect here, and
  // without a return it stays where it was let go.
  if (returnToStartAfterUntup) ReturnToStart();
}

void TapAndRotateX::ReturnToStart() {
  Transform* pivot = Pivot();
  Vector3 angles = pivot->eulerAngles();
  angles.x = Mathf::LerpAngle(angles.x, _startAngle, Time::deltaTime * returnSpeed);
  pivot->SetEulerAngles(angles);
}

// ---- Scaler ----

namespace {
// Refers into the vector passed in. The x axis also stands for the uniform case, when neither axis
// flag is set.
float& ScaledAxis(Vector3& scale, bool byY) { return byY ? scale.y : scale.x; }
}  // namespace

void Scaler::OnEnable() {
  _tapAndMove = GetComponent<TapAndMove>();
  Vector3 scale = transform()->localScale();
  const float current = ScaledAxis(scale, scaleOnlyByY);
  // The range runs between the present scale and the target, whichever is larger: from 0.5 toward
  // 1 the pinch can go back and forth but not leave 0.5 to 1.
  _minScale = std::min(current, targetScale);
  _maxScale = std::max(current, targetScale);
  if (!_subscribed) {
    Gestures::Get().onGesture.Add(this, &Scaler::OnGesture);
    _subscribed = true;
  }
  if (scaleReciver) {
    // Rebuilt at each enable; receivers added among the children later are not scaled until the
    // next one.
    _recivers.clear();
    for (Reciver* r : gameObject()->GetComponentsInChildren<Reciver>()) _recivers.emplace_back(r);
  }
}

void Scaler::OnDisable() {
  if (_subscribed) Gestures::Get().onGesture.Remove(this, &Scaler::OnGesture);
  _subscribed = false;
}

void Scaler::OnGesture(const GestureFingers& fingers) {
  if (Complete) return;
  const float pinch = fingers.PinchScale();
  // A gesture without a real pinch, such as a pure twist, leaves the drag running.
  if (TapAndMove* drag = _tapAndMove.get(); drag && std::fabs(pinch - 1) > 0.001f) {
    drag->SetEnabled(false);
    drag->ClearState();  // the drag in progress ends
    // Gestures keep coming during a pinch; the check keeps a single waiting routine.
    if (!_resume.running()) _resume = StartRoutine(ResumeTapAndMove());
  }
  Vector3 scale = transform()->localScale();
  const float current = ScaledAxis(scale, scaleOnlyByY);
  // For example, current 0.9 and pinch 1.2 give 1.08, cut to 1 when that is the target; the radii
  // then grow by 1 / 0.9, the change really applied, not by 1.2.
  const float s = Mathf::Clamp(pinch * current, _minScale, _maxScale);
  // The radii follow the axis the factor came from.
  if (scaleReciver && current != 0)
    for (const Ref<Reciver>& r : _recivers)
      if (r) r->radius *= s / current;
  // With neither flag, all three axes take the value worked out from x, so unequal axes become
  // equal.
  if (scaleOnlyByX)
    scale.x = s;
  else if (scaleOnlyByY)
    scale.y = s;
  else
    scale = {s, s, s};
  transform()->SetLocalScale(scale);
  // The target is one end of the clamped range, so a pinch can reach it but not pass it. With
  // disableComplete the early return above is not triggered from here and pinching goes on.
  if (std::fabs(s - targetScale) < 0.01f) {
    if (disableRaycastTarget)
      if (Image* image = GetComponent<Image>()) image->raycastTarget = false;
    if (!disableComplete) SetComplete();
  }
}

Routine Scaler::ResumeTapAndMove() {
  while (IsTouched()) co_await NextFrame{};
  if (gameObject()->activeInHierarchy())
    if (TapAndMove* drag = _tapAndMove.get()) drag->SetEnabled(true);
  // Cleared last so that a later pinch can start a new wait.
  _resume = {};
}

void Scaler::Describe(Fields<Scaler> f) {
  BaseTrigger::Describe(f);
  f("targetScale", &Scaler::targetScale)("scaleReciver", &Scaler::scaleReciver);
  f("disableRaycastTarget", &Scaler::disableRaycastTarget)("disableComplete", &Scaler::disableComplete);
  f("scaleOnlyByX", &Scaler::scaleOnlyByX)("scaleOnlyByY", &Scaler::scaleOnlyByY);
}
