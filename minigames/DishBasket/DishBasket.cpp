/*
 * Turns presses into balls and balls into broken dishes. A basket or launch pad claims one finger
 * through `touchId`, makes a ball under it and keeps that ball in `_currentBall` until the same
 * finger lifts. On release the ball starts its fall or flight first, and then the listed dishes
 * each test its position once. A dish in range subscribes to the ball's `onComplete`, so it breaks
 * when the ball finishes, not when it is let go.
 */
#include "minigames/DishBasket/DishBasket.h"

#include "components/input/TapAndMove.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Template.h"
#include "engine/render/Camera.h"

namespace DishBasket {
namespace {
/// The main camera's world point of a screen point, on the plane of `plane`.
Vector3 WorldPointOnPlane(Vector3 screen, const Transform* plane) {
  // Without a main camera the screen point passes through unconverted; either way its z is
  // replaced by that of `plane`.
  const Camera* camera = Camera::main();
  Vector3 world = camera ? camera->ScreenToWorldPoint(screen) : screen;
  world.z = plane->position().z;
  return world;
}
}  // namespace

// ---- DishReciver ----

bool DishReciver::CheckPositionInRange(Vector3 point) const {
  // Squared lengths are compared to avoid a square root: with radius 5, an offset of (3, 4, 0)
  // gives 25 <= 25 and counts as inside.
  return (point - transform()->position()).sqrMagnitude() <= radius * radius;
}

// The range is tested once, at release, because the fall only turns and shrinks the ball and
// leaves its position alone.
void DishReciver::OnBallRelease(Ball* ball) {
  if (ball && CheckPositionInRange(ball->transform()->position())) ball->onComplete.Add(this, &DishReciver::SetComplete);
}

// Tests the landing point, not where the ball is now, so `Launch` must have set the end position
// before this call.
void DishReciver::OnBallRelease(Pokeball* ball) {
  if (ball && CheckPositionInRange(ball->EndPosition())) ball->onComplete.Add(this, &DishReciver::SetComplete);
}

void DishReciver::SetComplete() {
  if (GameObject* broken = brokenDish.get()) broken->SetActive(true);
  if (GameObject* whole = normalDish.get()) whole->SetActive(false);
  BaseTrigger::SetComplete();
}

void DishReciver::Describe(Fields<DishReciver> f) {
  BaseTrigger::Describe(f);
  f("radius", &DishReciver::radius)("normalDish", &DishReciver::normalDish)("brokenDish", &DishReciver::brokenDish);
}

// ---- Ball ----

void Ball::Init() {
  // `Take` and `Release` forward to this component, so the basket calls `Init` on a new copy
  // before handing it the press.
  _tapAndMove = GetComponent<TapAndMove>();
  if (TapAndMove* drag = _tapAndMove.get()) drag->Init();
  _transform = transform();
}

void Ball::Take(PointerEventData& eventData) {
  if (TapAndMove* drag = _tapAndMove.get()) drag->OnPointerDown(eventData);
}

void Ball::Release(PointerEventData& eventData) {
  if (TapAndMove* drag = _tapAndMove.get()) drag->OnPointerUp(eventData);
  StartRoutine(RotateAndScaleDown());
}

Routine Ball::RotateAndScaleDown() {
  // The drag is switched off first so that it no longer moves the ball during the fall.
  if (TapAndMove* drag = _tapAndMove.get()) drag->SetEnabled(false);
  Transform* own = transform();
  _iterator = 0;
  const Vector3 start = own->localScale();
  const Vector3 target{_scaleThreshold, _scaleThreshold, _scaleThreshold};
  while (_iterator < 1) {
    _iterator += Time::deltaTime;
    // The scale is always taken from `start`, not from the previous frame. From scale 1 to 0.5
    // with `scaleSpeed` 2, `_iterator` 0.25 gives a blend of 0.5 and scale 0.75, and the target is
    // reached at 0.5 seconds.
    own->SetLocalScale(Vector3::Lerp(start, target, scaleSpeed * _iterator));
    // The angle is absolute and replaces any earlier local rotation: at 90 degrees a second, half
    // a second gives 45.
    own->SetLocalEulerAngles({0, 0, rotationSpeed * _iterator});
    co_await NextFrame{};
  }
  SetComplete();
  gameObject()->SetActive(false);
}

void Ball::Describe(Fields<Ball> f) {
  BaseTrigger::Describe(f);
  f("rotationSpeed", &Ball::rotationSpeed)("scaleSpeed", &Ball::scaleSpeed);
  f("_tapAndMove", &Ball::_tapAndMove)("_transform", &Ball::_transform);
  f("_scaleThreshold", &Ball::_scaleThreshold)("_iterator", &Ball::_iterator);
}

// ---- Basket ----

void Basket::OnPointerDown(PointerEventData& eventData) {
  if (touchId >= 0) return;
  // The finger is claimed before the prefab is checked, so even a press that makes no ball blocks
  // other fingers until it lifts.
  touchId = eventData.pointerId;
  Ball* prefab = ballPrefab.get();
  if (!prefab) return;
  Ball* ball = Instantiate(prefab, transform());
  ball->transform()->SetPosition(WorldPointOnPlane(GetTouchPosition(), transform()));
  ball->transform()->SetRotation(Quaternion::identity());
  ball->gameObject()->SetActive(true);
  ball->Init();
  ball->Take(eventData);
  _currentBall = ball;
}

void Basket::OnPointerUp(PointerEventData& eventData) {
  if (eventData.pointerId != touchId) return;  // another finger's release
  touchId = -1;
  Ball* ball = _currentBall.get();
  _currentBall = nullptr;  // released once
  if (!ball) return;
  // The drag ends before the dishes are asked, so they test the position the ball is left at.
  ball->Release(eventData);
  for (const Ref<DishReciver>& d : dishRecivers)
    if (DishReciver* dish = d.get()) dish->OnBallRelease(ball);
}

void Basket::Describe(Fields<Basket> f) {
  BaseControl::Describe(f);
  f("ballPrefab", &Basket::ballPrefab)("dishRecivers", &Basket::dishRecivers)("_currentBall", &Basket::_currentBall);
}

// ---- Pokeball ----

void Pokeball::Start() {
  _transform = transform();
  // A ball still held must not run `Update`, which would move it toward an end point that `Launch`
  // has not set yet.
  SetEnabled(false);
}

void Pokeball::Launch(Vector3 end) {
  SetEnabled(true);
  _iterator = 0;
  _startPosition = transform()->position();
  _endPosition = end;
}

void Pokeball::Update() {
  Transform* own = transform();
  // Landing is checked before moving, so it comes on the frame after `_iterator` reaches 1. With
  // speed 2 and frames of 0.125 seconds, four frames draw t = 0, 0.25, 0.5 and 0.75, and the fifth
  // lands.
  if (_iterator >= 1) {
    SetEnabled(false);
    own->SetPosition(_endPosition);
    gameObject()->SetActive(false);
    SetComplete();
    return;
  }
  const float t = Mathf::Clamp01(_iterator);
  own->SetPosition(Vector3::Lerp(_startPosition, _endPosition, t));
  // Blends from 1 to `endScale`: with `endScale` 3, the middle of the flight (t = 0.5) gives 2.
  const float s = 1 + (endScale - 1) * t;
  own->SetLocalScale({s, s, 1});
  _iterator += speed * Time::deltaTime;
}

void Pokeball::Describe(Fields<Pokeball> f) {
  BaseTrigger::Describe(f);
  f("speed", &Pokeball::speed)("endScale", &Pokeball::endScale)("_iterator", &Pokeball::_iterator);
  f("_startPosition", &Pokeball::_startPosition)("_endPosition", &Pokeball::_endPosition);
  f("_transform", &Pokeball::_transform);
}

// ---- PokemonLaunchPad ----

Vector3 PokemonLaunchPad::GetTouchWorldPosition() const { return WorldPointOnPlane(GetTouchPosition(), transform()); }

void PokemonLaunchPad::OnPointerDown(PointerEventData& eventData) {
  if (touchId >= 0) return;
  touchId = eventData.pointerId;
  const Vector3 p = GetTouchWorldPosition();
  // The pull starts at the press itself, so the lowest point is valid even if the finger never
  // moves down.
  _minPosition = p;
  Pokeball* original = prefab.get();
  if (!original) return;
  Pokeball* ball = Instantiate(original, transform());
  ball->transform()->SetPosition(p);
  ball->transform()->SetRotation(Quaternion::identity());
  ball->gameObject()->SetActive(true);
  _currentBall = ball;
}

void PokemonLaunchPad::Update() {
  Pokeball* ball = _currentBall.get();
  if (!ball) return;
  const Vector3 p = GetTouchWorldPosition();
  // Only y decides which point is lowest, but the whole point is kept, since its x also steers the
  // launch.
  if (p.y < _minPosition.y) _minPosition = p;
  ball->transform()->SetPosition(p);
}

void PokemonLaunchPad::OnPointerUp(PointerEventData& eventData) {
  if (eventData.pointerId != touchId) return;  // another finger's release
  // Read while `touchId` still names the lifting finger, before the next line frees it.
  const Vector3 q = GetTouchWorldPosition();
  touchId = -1;
  Pokeball* ball = _currentBall.get();
  _currentBall = nullptr;
  if (!ball) return;
  // With the lowest point at (1, -2), release at (2, 0) and strength 3, the ball lands at (2, 0) +
  // (1, 2) * 3 = (5, 6). Released at the lowest point, it lands where it was let go.
  ball->Launch(q + (q - _minPosition) * launchStrength);
  for (const Ref<DishReciver>& d : recivers)
    if (DishReciver* dish = d.get()) dish->OnBallRelease(ball);
}

void PokemonLaunchPad::Describe(Fields<PokemonLaunchPad> f) {
  BaseControl::Describe(f);
  f("launchStrength", &PokemonLaunchPad::launchStrength)("prefab", &PokemonLaunchPad::prefab);
  f("recivers", &PokemonLaunchPad::recivers)("_currentBall", &PokemonLaunchPad::_currentBall);
  f("_minPosition", &PokemonLaunchPad::_minPosition);
}

}  // namespace DishBasket
