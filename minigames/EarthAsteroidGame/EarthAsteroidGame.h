#pragma once
// The Earth defence: asteroids appear on a ring around the Earth and fly to it, and the player
// taps them away, in three waves.
// - EarthAsteroidController: makes every asteroid at start (copies of `asteroidPrefab`, a
//   FlyingAsteroid beside a Tap, each on its own slot of a ring of `spawnDensity` slots,
//   `spawnRadius` canvas units around its own object, waiting inactive), releases them in order
//   as the waves ask, and completes when the third wave is cleared. `gameLostReciver`, the OR zone
//   around the Earth, watches them all; when it takes one the controller stops (no more
//   releases) and the level's wiring of that zone (a restart trigger) decides the loss.
// - FirstPhase: wave 1, one asteroid at a time, the next `afterTapDelay` seconds after a tap.
// - SecondPhase: waves 2 and 3, releases after random pauses, sometimes two in quick
//   succession, with at most `maxActiveAsteroids` in flight.
// The waves are plain components, each on an object of its own (children of the controller's);
// waves 2 and 3 start disabled and the controller enables them in turn. Their random pauses, the double
// releases and the ring's shuffle come from the engine's Random, seeded by --seed.

#include <vector>

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class FlyingAsteroid;
class MultyReciverOr;

namespace EarthAsteroidGame {

// Wave 1 of the Earth defence: one asteroid at a time, the next one only after a tap.
class FirstPhase : public Behaviour {
 public:
  float startDelay = 5;     // seconds before the first asteroid
  float afterTapDelay = 1;  // seconds after each tap before the next one
  int numAsteroids = 3;
  Event<int> activateAsteroid;  // asks the controller to release that many asteroids
  Event<> onComplete;           // raised whenever the wave is disabled, by any means
  float _timeToNextSpawn = 0;
  bool _readyToSpawn = false;
  int _numCompleted = 0;  // asteroids tapped

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnAsteroidTap();
  void ActivateNextAsteroid();
  /// Disables the wave (which raises onComplete).
  void SetComplete();
  int NumAsteroids() const { return numAsteroids; }

  static void Describe(Fields<FirstPhase> f);
};

// Waves 2 and 3 of the Earth defence: releases after random pauses, some of them double, with a
// cap on the asteroids in flight.
class SecondPhase : public Behaviour {
 public:
  float spawnMinDelay = 1;         // shortest pause between releases, seconds
  float spawnMaxDelay = 3;         // longest pause
  float twoSpawnInterDelay = 0.2f;  // seconds between the two asteroids of a double release
  float twoAsteroidsProb = 0.5f;    // chance of a double release
  int numAsteroids = 10;
  int maxActiveAsteroids = 3;  // most asteroids in flight at once
  Event<int> activateAsteroid;
  Event<> onComplete;
  float _timeToNextSpawn = 0;
  int _numCompleted = 0;        // asteroids tapped in this wave
  int _numSpawned = 0;          // asteroids released in this wave; kept when the wave is enabled again
  int _numActiveAsteroids = 0;  // asteroids in flight

  void OnEnable() override;
  void Update() override;

  void OnAsteroidTap();
  /// One release, or two when the draw says so and both the wave and the cap leave room for it.
  void ActivateNextAsteroid();
  /// Releases `number` asteroids, one at once and each further one twoSpawnInterDelay later.
  Routine AsyncSpawn(int number);
  /// A pause in spawnMinDelay..spawnMaxDelay.
  float GetNextDelay() const;
  /// Disables the wave and raises onComplete.
  void SetComplete();
  int NumAsteroids() const { return numAsteroids; }

  static void Describe(Fields<SecondPhase> f);
};

// The Earth defence: makes the asteroids on their ring, releases them as its three waves ask,
// and completes when the last wave is cleared.
class EarthAsteroidController : public BaseTrigger {
 public:
  float spawnRadius = 100;  // radius of the ring of start points, canvas units
  int spawnDensity = 20;    // start slots on the ring
  Ref<FirstPhase> firstPhase;
  Ref<SecondPhase> secondPhase;
  Ref<SecondPhase> thirdPhase;
  Ref<MultyReciverOr> gameLostReciver;  // around the Earth
  Ref<FlyingAsteroid> asteroidPrefab;
  std::vector<Ref<FlyingAsteroid>> _asteroids;  // in creation order
  int _asteroidIterator = 0;                    // next asteroid to release
  std::vector<int> _shuffledList;               // the ring slots in random order
  int _shuffleIterator = 0;                     // next slot to use

  /// The three waves' asteroids together.
  int NumAsteroids() const;

  /// Disables itself, subscribes to the waves, then StartGame.
  void Start() override;
  /// Drops the six subscriptions to the waves.
  void OnDisable() override;

  /// Shuffles the slots, makes every asteroid, rewinds the releases and enables the controller.
  /// With fewer slots than asteroids it says so once and deals the slots out again when they run
  /// out, so that every asteroid still gets one.
  void StartGame();
  /// Releases the next `number` asteroids in creation order.
  void ActivateNextAsteroid(int number);
  /// A tap goes to the first enabled wave.
  void OnAsteroidTap();
  /// Disables the controller, then completes.
  void SetComplete() override;

  void ShufflePositions();
  void FillAsteroidList();
  FlyingAsteroid* CreateAsteroid();
  void OnFirstPhaseComplete();
  void OnSecondPhaseComplete();

  static void Describe(Fields<EarthAsteroidController> f);

 private:
  /// Adds (or removes) the six handlers on the waves.
  void Subscribe(bool add);
};

}  // namespace EarthAsteroidGame
