#pragma once
// Asteroids for space levels.
// - AsteroidGameController: flies a set of asteroids across the scene along their own up axes,
//   ever faster, after a start delay; each one that has passed out further from the world origin
//   than it started is put back at its start and turned to aim at `target`. The first flight
//   follows the authored up axis. The level's own triggers decide the outcome.
// - FlyingAsteroid: one tappable asteroid that flies in a straight line to the point its owner
//   gives it in Init; a tap hides it and reports onTap. Reaching the point reports nothing: the
//   owner decides what that means.

#include <vector>

#include "game/BaseTrigger.h"

class BaseLevel;
class Tap;

class AsteroidGameController : public Behaviour {
 public:
  Ref<Transform> target;            // what respawned asteroids aim at
  float asteroidSpeed = 0;          // world units a second; grows while the level runs
  float asteroidAcceleration = 10;  // world units a second, gained each second
  std::vector<Ref<Transform>> asteroids;
  float startDelay = 2;                          // seconds before anything moves; counted down to 0
  std::vector<Vector3> _asteroidStartPositions;  // world positions at start
  std::vector<float> _asteroidStartDist;         // squared distances of those from the origin
  Ref<BaseLevel> _baseLevel;

  void Start() override;
  void Update() override;
  static void Describe(Fields<AsteroidGameController> f);

 private:
  void Respawn(Transform* asteroid, Vector3 start);
};

class FlyingAsteroid : public Behaviour {
 public:
  float speed = 0;  // flight progress a second: 1 / flight time
  Event<> onTap;    // after the tap has hidden the asteroid; its owner subscribes in code
  Ref<Tap> _tap;    // the Tap on the same object
  Vector3 _gravityCenter;
  Vector3 _startPosition;
  float _movementIterator = 0;  // 0..1

  /// Starts the flight from where the asteroid is now to `center`.
  void Init(Vector3 center);
  void OnTap();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  static void Describe(Fields<FlyingAsteroid> f);
};
