/*
 * Plays a sling shot from drag to verdict. The pocket eases back after release and resets, which
 * fires SlingBall::Shot; the ball then flies to where the aim marker stood, and its hit or miss
 * event goes to the controller. SlingGameController moves to the next ball on a hit and restarts
 * the level on a miss, with `_step` as the shared index into `balls`. AimController and AimLine
 * follow the pulled ball. The Sling2 classes reuse the flight but bring up each ball when a
 * receiver has been loaded.
 */
#include "minigames/Sling/SlingGames.h"

#include <algorithm>
#include <cmath>

#include "components/effects/Lines.h"
#include "components/receivers/Reciver.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "game/BaseLevel.h"

namespace {
void SetShown(Behaviour* behaviour, bool shown) {
  if (behaviour) behaviour->SetEnabled(shown);
}
}  // namespace

// The ball is moved to another parent so that it no longer follows the sling, and its start is
// read after that. With a null ball or aim the matching output keeps its old value.
void LaunchSlingBall(Transform* ball, Transform* flightParent, const Transform* aim, Vector3& start, Vector3& end) {
  if (ball) {
    ball->SetParent(flightParent, true);
    start = ball->position();
  }
  if (aim) end = aim->position();
}

// The position is set before `iterator` advances, so the first call draws the ball at the start.
// At speed 2.5 and 0.1 s frames the calls use 0, 0.25, 0.5 and 0.75, and the fifth puts the ball
// exactly on the end and returns true. Later calls return true again, so the caller has to stop
// calling.
bool StepSlingFlight(Transform* ball, Vector3 start, Vector3 end, float& iterator, float speed) {
  if (iterator < 1) {
    if (ball) ball->SetPosition(Vector3::Lerp(start, end, iterator));
    iterator += speed * Time::deltaTime;
    return false;
  }
  if (ball) ball->SetPosition(end);
  return true;
}

// Compares squares to avoid a root; a marker exactly on the radius counts as inside.
bool AimInReciver(const Transform& aim, const Reciver& target) {
  return (aim.position() - target.transform()->position()).sqrMagnitude() <= target.radius * target.radius;
}

// ---- SlingBall ----

Image* SlingBall::BallImage() const { return ball ? ball->GetComponent<Image>() : nullptr; }

bool SlingBall::CheckAimInTarget() const { return target && aim && AimInReciver(*aim.get(), *target.get()); }

void SlingBall::OnEnable() {
  // Each enabling allows one new shot.
  _isActive = _isShot = false;
  if (BaseTrigger* pocket = slingTapAndMove.get()) pocket->onReset.Add(this, &SlingBall::Shot);
  if (Reciver* t = target.get()) t->gameObject()->SetActive(true);
}

void SlingBall::OnDisable() {
  if (BaseTrigger* pocket = slingTapAndMove.get()) pocket->onReset.Remove(this, &SlingBall::Shot);
  // A launched ball hangs below `newTransform`, so it has to be switched off by itself.
  if (ball) ball->gameObject()->SetActive(false);
  if (Reciver* t = target.get()) t->gameObject()->SetActive(false);
}

void SlingBall::Shot() {
  // `_isShot` stays set after the flight, unlike `_isActive`, so further pocket resets do not fire
  // the same ball again.
  if (_isShot) return;
  onBallShot.Invoke();
  _isActive = _isShot = true;
  _iterator = 0;
  LaunchSlingBall(ball.get(), newTransform.get(), aim.get(), _startPosition, _endPosition);
  // The verdict falls at the shot, not on arrival, so moving the marker or the target during the
  // flight changes nothing.
  if (target) _targetHit = CheckAimInTarget();  // without a target the last judgement stands
}

void SlingBall::Update() {
  if (!_isActive || !StepSlingFlight(ball.get(), _startPosition, _endPosition, _iterator, speed)) return;
  // Cleared before the event, so that the handlers run with the flight already over and it is
  // reported once.
  _isActive = false;
  if (_targetHit)
    onAimHit.Invoke();
  else
    onAimLost.Invoke();
}

void SlingBall::Describe(Fields<SlingBall> f) {
  f("slingTapAndMove", &SlingBall::slingTapAndMove);
  f("aim", &SlingBall::aim);
  f("speed", &SlingBall::speed);
  f("ball", &SlingBall::ball);
  f("newTransform", &SlingBall::newTransform);
  f("target", &SlingBall::target);
  f("_isShot", &SlingBall::_isShot);
  f("_startPosition", &SlingBall::_startPosition);
  f("_endPosition", &SlingBall::_endPosition);
  f("_iterator", &SlingBall::_iterator);
  f("_isActive", &SlingBall::_isActive);
  f("_targetHit", &SlingBall::_targetHit);
  f.method("Shot", &SlingBall::Shot);
}

// ---- SlingGameController ----

void SlingGameController::Start() {
  _step = 0;
  OnNext();
}

// Null when `_step` is out of range or the entry is empty; callers take this as no ball left.
SlingBall* SlingGameController::GetNextBall() {
  return _step >= 0 && _step < static_cast<int>(balls.size()) ? balls[_step].get() : nullptr;
}

SlingBall* SlingGameController::GetPreviousBall() {
  // `_step` may equal the size here: after the last of three balls it is 3, and the previous ball
  // is entry 2.
  if (_step < 1 || _step > static_cast<int>(balls.size())) return nullptr;
  return balls[_step - 1].get();
}

// Only the pictures are switched, not their objects, so the marker goes on updating while hidden.
void SlingGameController::ShowAiming(bool shown) {
  if (AimController* marker = aim.get()) SetShown(marker->GetComponentInChildren<Image>(), shown);
  if (DrawLine* line = aimLine.get()) SetShown(line->GetComponentInChildren<Image>(), shown);
}

void SlingGameController::OnNext() {
  SlingBall* next = GetNextBall();
  if (!next) return;
  // The next ball is made active before the bands, the aim line and the marker are pointed at it.
  next->gameObject()->SetActive(true);
  ShowAiming(true);
  next->onAimHit.Add(this, &SlingGameController::OnTargetHit);
  next->onAimLost.Add(this, &SlingGameController::OnTargetLost);
  next->onBallShot.Add(this, &SlingGameController::OnBallShot);
  if (DrawLine* band = leftLine.get()) band->toTransform = next->transform();
  if (DrawLine* band = rightLine.get()) band->toTransform = next->transform();
  if (DrawLine* line = aimLine.get()) line->fromTransform = next->transform();
  if (AimController* marker = aim.get()) marker->SetBall(next->transform());
  // Switching the previous ball's object off also runs its OnDisable, which hides the flown ball
  // and its target and ends its listening to the pocket.
  if (SlingBall* previous = GetPreviousBall()) previous->gameObject()->SetActive(false);
}

void SlingGameController::OnTargetHit() {
  // Advanced first, because OnNext finds both the next and the previous ball through `_step`. With
  // three balls the third hit makes it 3 and completes the game.
  ++_step;
  if (_step < static_cast<int>(balls.size()))
    OnNext();
  else
    SetComplete();
}

void SlingGameController::OnTargetLost() {
  if (BaseLevel* level = baseLevel.get()) level->OnRestart();
}

void SlingGameController::OnBallShot() { ShowAiming(false); }

void SlingGameController::Describe(Fields<SlingGameController> f) {
  BaseTrigger::Describe(f);
  f("balls", &SlingGameController::balls);
  f("baseLevel", &SlingGameController::baseLevel);
  f("leftLine", &SlingGameController::leftLine);
  f("rightLine", &SlingGameController::rightLine);
  f("aimLine", &SlingGameController::aimLine);
  f("aim", &SlingGameController::aim);
  f("_step", &SlingGameController::_step);
  f.method("OnNext", &SlingGameController::OnNext);
  f.method("OnTargetHit", &SlingGameController::OnTargetHit);
  f.method("OnTargetLost", &SlingGameController::OnTargetLost);
  f.method("OnBallShot", &SlingGameController::OnBallShot);
}

// ---- SlingTapAndMove ----

void SlingTapAndMove::Start() {
  TapAndMove::Start();
  // Recorded as the rest position that ReturnToStart eases towards and measures from.
  _startPositionWithoutDelta = Target()->localPosition();
}

void SlingTapAndMove::OnPointerUp(PointerEventData& eventData) {
  // Raised before the base handles the release, so listeners still see the state of the drag.
  onPointerUpExit.Invoke();
  TapAndMove::OnPointerUp(eventData);
}

// Each call makes one step of the way back. Once the pocket is at rest, a completed drag is reset,
// and that reset is what SlingBall listens to, so the ball leaves when the pocket is home.
void SlingTapAndMove::ReturnToStart() {
  const BaseLevel* level = GetBaseLevel();
  if (disableReturnAfterLevelComplite && level && level->complete) return;
  Transform* t = Target();
  const Vector3 local = t->localPosition();
  Vector3 angles = t->localEulerAngles();
  // The distance is squared, so 0.01 means 0.1 units; the angle's limit is 0.01 degrees. Easing
  // never quite arrives, so some tolerance is needed.
  const bool away = (local - _startPositionWithoutDelta).sqrMagnitude() > 0.01f ||
                    std::fabs(Mathf::DeltaAngle(angles.z, _startRotation.z)) > 0.01f;
  if (away) {
    isReturning = true;
    if (freeFrame <= 1) {  // the pocket rests two frames after the release
      ++freeFrame;
      return;
    }
    // Covers a share of the remaining way: a `returnSpeed` of 10 at 0.02 s gives a fifth per call.
    // The clamp keeps a long frame from overshooting.
    const float step = Mathf::Clamp01(Time::deltaTime * returnSpeed);
    t->SetLocalPosition(Vector3::Lerp(local, _startPositionWithoutDelta, step));
    // Takes the shorter way round, so 350 degrees goes up to 360 rather than down through 180.
    angles.z = Mathf::LerpAngle(angles.z, _startRotation.z, step);
    t->SetLocalEulerAngles(angles);
    return;
  }
  if (Complete) {
    isReturning = false;
    Reset();
  }
  freeFrame = 0;
}

void SlingTapAndMove::Describe(Fields<SlingTapAndMove> f) {
  TapAndMove::Describe(f);
  f("_startPositionWithoutDelta", &SlingTapAndMove::_startPositionWithoutDelta);
}

// ---- AimController ----

void AimController::Start() {
  _transform = transform();
  // Both rest positions are the zero points for the offsets in MoveAim.
  if (ball) _startBallPosition = ball->position();
  _startAimPosition = transform()->position();
}

// Turns the ball's offset by half a circle and rescales it, so the marker moves opposite to the
// pull. With radii of 2 for the ball and 6 for the aim, a pull of 1 to the left moves the marker 3
// to the right. The length is not capped, and a zero ball radius gives no offset instead of a
// division by zero.
Vector3 AimController::MoveAim() const {
  if (!ball || ballMaxRadius == 0) return {};
  Vector3 d = ball->position() - _startBallPosition;
  d.z = 0;
  const float direction = std::atan2(d.y, d.x) + Mathf::PI;
  const float length = d.magnitude() / ballMaxRadius * aimMaxRadius;
  return {std::cos(direction) * length, std::sin(direction) * length, 0};
}

// Always counted from the start position, so no error builds up over frames.
void AimController::Update() { transform()->SetPosition(_startAimPosition + MoveAim()); }

void AimController::Describe(Fields<AimController> f) {
  f("ball", &AimController::ball);
  f("ballMaxRadius", &AimController::ballMaxRadius);
  f("aimMaxRadius", &AimController::aimMaxRadius);
  f("_transform", &AimController::_transform);
  f("_startBallPosition", &AimController::_startBallPosition);
  f("_startAimPosition", &AimController::_startAimPosition);
}

// ---- AimLine ----

void AimLine::Start() {
  _transform = transform();
  if (!aim) return;
  _projectionLength = Vector3::Distance(transform()->position(), aim->position());
  // Treats the distance to the marker as the near side of a right triangle and the line as its
  // hypotenuse: a distance of 5 at 60 degrees gives a length of 10.
  _aimLength = _projectionLength / std::cos(startAngle * Mathf::Deg2Rad);
  _startAimX = aim->position().x;
  Debug::LogFormat("Proj {0} aim {1}", _projectionLength, _aimLength);
}

// Inverts the triangle from Start with the length held fixed. With the marker at rest, 5 / 10
// gives a pitch of 60 degrees again and a yaw of 0; a sideways shift turns the yaw. A zero length
// is skipped because both ratios divide by it.
void AimLine::RecalculateAngle() {
  if (!aim || _aimLength == 0) return;
  _projectionLength = Vector3::Distance(transform()->position(), aim->position());
  // Float error, or a marker beyond the line's length, takes the ratios past 1.
  const float pitch = std::acos(std::clamp(_projectionLength / _aimLength, -1.0f, 1.0f));
  const float yaw = std::asin(std::clamp((aim->position().x - _startAimX) / _aimLength, -1.0f, 1.0f));
  transform()->SetLocalEulerAngles({pitch * Mathf::Rad2Deg, yaw * Mathf::Rad2Deg, 0});
}

void AimLine::Describe(Fields<AimLine> f) {
  f("aim", &AimLine::aim);
  f("startAngle", &AimLine::startAngle);
  f("_transform", &AimLine::_transform);
  f("_projectionLength", &AimLine::_projectionLength);
  f("_aimLength", &AimLine::_aimLength);
  f("_startAimX", &AimLine::_startAimX);
}

// ---- Sling2GameController ----

void Sling2GameController::Start() {
  // The base Start is not called, so no ball appears until a receiver is loaded. The lambda
  // captures the receiver because the handler needs to know which one completed.
  for (const Ref<TapAndMoveReciver>& r : recivers)
    if (TapAndMoveReciver* reciver = r.get())
      reciver->onComplete.Add(this, [this, reciver] { OnReciverComplete(reciver); });
}

void Sling2GameController::OnReciverComplete(TapAndMoveReciver* reciver) {
  SlingBall* slot = GetNextBall();
  // Checked before anything is hidden, so an ignored load leaves the receiver and its ball as they
  // were.
  if (!slot) {
    Debug::LogWarning("Sling: a ball was loaded with no sling ball left for it; the load is ignored");
    return;
  }
  reciver->gameObject()->SetActive(false);
  GameObject* loose = reciver->target.get();
  if (loose) loose->SetActive(false);
  const SlingBall* looseBall = loose ? loose->GetComponent<SlingBall>() : nullptr;
  const Image* picture = looseBall ? looseBall->BallImage() : nullptr;
  // The sling ball takes on the look of the loaded one, and its size is set anew because sprites
  // can differ in size. Without a picture on either side it keeps its own.
  if (Image* image = slot->BallImage(); image && picture) {
    image->sprite = picture->sprite;
    image->SetNativeSize();
  }
  OnNext();
}

// Only counts: the next ball comes with the next load, and OnNext then hides this one.
void Sling2GameController::OnTargetHit() { ++_step; }

void Sling2GameController::OnTargetLost() {
  // Hidden before `_step` moves on, since GetNextBall would otherwise return the following ball. A
  // miss here does not restart the level.
  if (SlingBall* ball = GetNextBall()) ball->gameObject()->SetActive(false);
  ++_step;
}

void Sling2GameController::Describe(Fields<Sling2GameController> f) {
  SlingGameController::Describe(f);
  f("recivers", &Sling2GameController::recivers);
}

// ---- SlingBall2 ----

void SlingBall2::OnEnable() { _tapAndMove = GetComponent<TapAndMove>(); }

void SlingBall2::Shot() {
  const TapAndMove* drag = _tapAndMove.get();
  // Fires only while the drag on this object is magneting; without a drag component there is no
  // shot.
  if (!drag || !drag->isMagneting) return;
  Debug::LogFormat("{0} shot", gameObject()->name);
  SlingBall::Shot();
}

void SlingBall2::Describe(Fields<SlingBall2> f) {
  SlingBall::Describe(f);
  f("_tapAndMove", &SlingBall2::_tapAndMove);
}
