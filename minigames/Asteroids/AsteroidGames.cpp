/*
 * Moves asteroids in two independent ways. The field controller steps each one along its own up
 * axis and recycles it by distance from the world origin, using start data gathered in Start. The
 * single asteroid instead interpolates between two fixed points, so its owner must call Init to
 * set them before the flight means anything.
 */
#include "minigames/Asteroids/AsteroidGames.h"

#include "components/input/Tap.h"
#include "engine/core/Time.h"
#include "foundation/MathExt.h"
#include "game/BaseLevel.h"
#include "game/GameController.h"

void AsteroidGameController::Start() {
  _asteroidStartPositions.clear();
  _asteroidStartDist.clear();
  for (const Ref<Transform>& a : asteroids) {
    // An empty slot still gets an entry, so both start arrays keep the same indexes as asteroids.
    const Vector3 start = a ? a->position() : Vector3{};
    _asteroidStartPositions.push_back(start);
    _asteroidStartDist.push_back(start.sqrMagnitude());
  }
  if (GameController* controller = GameController::instance.get()) _baseLevel = controller->currentLevel;
}

void AsteroidGameController::Update() {
  // The frame that uses up the delay also returns, so movement begins on the next one.
  if (startDelay > 0) {
    startDelay -= Time::deltaTime;
    return;
  }
  const BaseLevel* level = _baseLevel.get();
  // After the level completes the asteroids keep flying, but at a constant speed.
  if (!level || !level->complete) asteroidSpeed += asteroidAcceleration * Time::deltaTime;
  for (size_t i = 0; i < asteroids.size() && i < _asteroidStartPositions.size(); ++i) {
    Transform* a = asteroids[i].get();
    if (!a) continue;
    a->SetPosition(a->position() + a->up() * (asteroidSpeed * Time::deltaTime));
    // Both sides are squared, which avoids a root: a start 10 units out stores 100, and at 11
    // units 121 > 100 triggers the respawn. An asteroid first facing outward is therefore turned
    // round almost at once.
    if (a->position().sqrMagnitude() > _asteroidStartDist[i]) Respawn(a, _asteroidStartPositions[i]);
  }
}

void AsteroidGameController::Respawn(Transform* asteroid, Vector3 start) {
  asteroid->SetPosition(start);
  const Transform* aim = target.get();
  const Vector3 aimAt = aim ? aim->position() : Vector3{};
  asteroid->SetLocalEulerAngles({0, 0, 180 - MathExt::CalculateHorizontalAngle(aimAt, start)});
}

void AsteroidGameController::Describe(Fields<AsteroidGameController> f) {
  f("target", &AsteroidGameController::target);
  f("asteroidSpeed", &AsteroidGameController::asteroidSpeed);
  f("asteroidAcceleration", &AsteroidGameController::asteroidAcceleration);
  f("asteroids", &AsteroidGameController::asteroids);
  f("startDelay", &AsteroidGameController::startDelay);
}

void FlyingAsteroid::OnEnable() {
  _tap = GetComponent<Tap>();
  if (Tap* tap = _tap.get()) tap->onComplete.Add(this, &FlyingAsteroid::OnTap);
}

void FlyingAsteroid::OnDisable() {
  if (Tap* tap = _tap.get()) tap->onComplete.Remove(this, &FlyingAsteroid::OnTap);
}

void FlyingAsteroid::Init(Vector3 center) {
  _gravityCenter = center;
  _startPosition = transform()->position();
  _movementIterator = 0;
}

void FlyingAsteroid::Update() {
  // The limit is squared, so the flight counts as over within 0.1 units of the centre.
  if ((transform()->position() - _gravityCenter).sqrMagnitude() <= 0.01f) return;
  _movementIterator = Mathf::Clamp01(_movementIterator + speed * Time::deltaTime);
  transform()->SetPosition(Vector3::Lerp(_startPosition, _gravityCenter, _movementIterator));
}

void FlyingAsteroid::OnTap() {
  gameObject()->SetActive(false);
  onTap.Invoke();
}

void FlyingAsteroid::Describe(Fields<FlyingAsteroid> f) {
  f("speed", &FlyingAsteroid::speed);
  f("_gravityCenter", &FlyingAsteroid::_gravityCenter);
  f("_startPosition", &FlyingAsteroid::_startPosition);
  f("_movementIterator", &FlyingAsteroid::_movementIterator);
}
