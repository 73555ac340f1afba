/*
 * Runs a three-wave game of tapping asteroids on a ring around the controller. The controller
 * creates the asteroids for all waves at the start, inactive and on shuffled slots. The phases
 * only decide when: they raise `activateAsteroid`, and the controller wakes the next asteroid in
 * its list. Taps travel the other way, from asteroid to controller to the phase that is enabled. A
 * finished phase disables itself and its `onComplete` enables the next one, until the third
 * completes the game.
 */
#include "minigames/EarthAsteroidGame/EarthAsteroidGame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "components/receivers/MultyReciver.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Template.h"
#include "engine/render/Canvas.h"
#include "minigames/Asteroids/AsteroidGames.h"

namespace EarthAsteroidGame {

// ---- wave 1 ----

void FirstPhase::OnEnable() {
  _readyToSpawn = true;
  _numCompleted = 0;
  _timeToNextSpawn = startDelay;
}

// Disabling is what announces the end of this wave, so `SetComplete` only has to switch the
// component off.
void FirstPhase::OnDisable() { onComplete.Invoke(); }

void FirstPhase::Update() {
  _timeToNextSpawn -= Time::deltaTime;
  // The timer keeps running while an asteroid is out, but the flag holds back the next one until a
  // tap sets both again.
  if (_timeToNextSpawn <= 0 && _readyToSpawn) ActivateNextAsteroid();
}

void FirstPhase::ActivateNextAsteroid() {
  activateAsteroid.Invoke(1);
  _readyToSpawn = false;
}

void FirstPhase::OnAsteroidTap() {
  _readyToSpawn = true;
  _timeToNextSpawn = afterTapDelay;
  // With `numAsteroids` 3, the third tap ends the wave.
  if (++_numCompleted >= numAsteroids) SetComplete();
}

void FirstPhase::SetComplete() { SetEnabled(false); }

void FirstPhase::Describe(Fields<FirstPhase> f) {
  f("startDelay", &FirstPhase::startDelay);
  f("afterTapDelay", &FirstPhase::afterTapDelay);
  f("numAsteroids", &FirstPhase::numAsteroids);
  f("_timeToNextSpawn", &FirstPhase::_timeToNextSpawn);
  f("_readyToSpawn", &FirstPhase::_readyToSpawn);
  f("_numCompleted", &FirstPhase::_numCompleted);
}

// ---- waves 2 and 3 ----

void SecondPhase::OnEnable() {
  _numActiveAsteroids = 0;
  _numCompleted = 0;
  // The first release waits a random pause too, drawn like the later ones.
  _timeToNextSpawn = GetNextDelay();
}

void SecondPhase::Update() {
  // Once everything is released only taps matter, and the wave stays enabled to count them.
  if (_numSpawned >= numAsteroids) return;
  _timeToNextSpawn -= Time::deltaTime;
  // At the cap the pause stays run out: the next release comes with the next tap.
  if (_timeToNextSpawn <= 0 && _numActiveAsteroids < maxActiveAsteroids) {
    ActivateNextAsteroid();
    _timeToNextSpawn = GetNextDelay();
  }
}

void SecondPhase::ActivateNextAsteroid() {
  const bool two = Random::value() < twoAsteroidsProb;  // drawn every time, so the stream does not depend on the state
  // A pair must fit both limits. With 5 asteroids and 4 spawned, 4 + 1 < 5 fails and one comes;
  // with a cap of 3, one active allows a pair (1 + 1 < 3) but two active do not.
  const int number = two && _numSpawned + 1 < numAsteroids && _numActiveAsteroids + 1 < maxActiveAsteroids ? 2 : 1;
  StartRoutine(AsyncSpawn(number));
  // The whole pair is counted at once, although its second asteroid appears later, so `Update`
  // does not overrun the cap or the total in between.
  _numSpawned += number;
  _numActiveAsteroids += number;
}

Routine SecondPhase::AsyncSpawn(int number) {
  co_await RoutineGuard{this};
  for (int i = 0; i < number; ++i) {
    activateAsteroid.Invoke(1);
    // The pause separates the two asteroids of a pair; after the last one it delays nothing.
    co_await Seconds{twoSpawnInterDelay};
  }
}

float SecondPhase::GetNextDelay() const { return Random::Range(spawnMinDelay, spawnMaxDelay); }

void SecondPhase::OnAsteroidTap() {
  ++_numCompleted;
  // Frees a place under the cap, never going below zero. The wave ends by taps, not by releases.
  _numActiveAsteroids = std::max(0, _numActiveAsteroids - 1);
  if (_numCompleted >= numAsteroids) SetComplete();
}

void SecondPhase::SetComplete() {
  // Disabled before the event, because the event enables the next wave and taps go to the first
  // enabled phase.
  SetEnabled(false);
  onComplete.Invoke();
}

void SecondPhase::Describe(Fields<SecondPhase> f) {
  f("spawnMinDelay", &SecondPhase::spawnMinDelay);
  f("spawnMaxDelay", &SecondPhase::spawnMaxDelay);
  f("twoSpawnInterDelay", &SecondPhase::twoSpawnInterDelay);
  f("twoAsteroidsProb", &SecondPhase::twoAsteroidsProb);
  f("numAsteroids", &SecondPhase::numAsteroids);
  f("maxActiveAsteroids", &SecondPhase::maxActiveAsteroids);
  f("_timeToNextSpawn", &SecondPhase::_timeToNextSpawn);
  f("_numCompleted", &SecondPhase::_numCompleted);
  f("_numSpawned", &SecondPhase::_numSpawned);
  f("_numActiveAsteroids", &SecondPhase::_numActiveAsteroids);
}

// ---- the controller ----

int EarthAsteroidController::NumAsteroids() const {
  const FirstPhase* first = firstPhase.get();
  const SecondPhase* second = secondPhase.get();
  const SecondPhase* third = thirdPhase.get();
  return (first ? first->NumAsteroids() : 0) + (second ? second->NumAsteroids() : 0) +
         (third ? third->NumAsteroids() : 0);
}

void EarthAsteroidController::Start() {
  // Disabling leads to `OnDisable`, which unsubscribes, so the subscriptions have to come after
  // it; `StartGame` enables the controller again.
  SetEnabled(false);
  Subscribe(true);
  StartGame();
}

void EarthAsteroidController::OnDisable() { Subscribe(false); }

void EarthAsteroidController::Subscribe(bool add) {
  // One helper both adds and removes, so the two directions cover the same events and methods.
  auto wire = [add](auto& event, auto* target, auto method) {
    if (add)
      event.Add(target, method);
    else
      event.Remove(target, method);
  };
  if (FirstPhase* first = firstPhase.get()) {
    wire(first->activateAsteroid, this, &EarthAsteroidController::ActivateNextAsteroid);
    wire(first->onComplete, this, &EarthAsteroidController::OnFirstPhaseComplete);
  }
  if (SecondPhase* second = secondPhase.get()) {
    wire(second->activateAsteroid, this, &EarthAsteroidController::ActivateNextAsteroid);
    wire(second->onComplete, this, &EarthAsteroidController::OnSecondPhaseComplete);
  }
  if (SecondPhase* third = thirdPhase.get()) {
    wire(third->activateAsteroid, this, &EarthAsteroidController::ActivateNextAsteroid);
    wire(third->onComplete, this, &EarthAsteroidController::SetComplete);
  }
}

void EarthAsteroidController::StartGame() {
  if (spawnDensity < NumAsteroids())
    Debug::LogWarning(fmt::format("'{}' has {} ring slots for {} asteroids: slots are dealt out again as they run out",
                                  gameObject()->name, spawnDensity, NumAsteroids()));
  // The slots must be shuffled before the list is filled, since `CreateAsteroid` deals from them.
  ShufflePositions();
  FillAsteroidList();
  _asteroidIterator = 0;
  SetEnabled(true);
}

void EarthAsteroidController::ShufflePositions() {
  _shuffledList.resize(std::max(spawnDensity, 0));
  for (int i = 0; i < static_cast<int>(_shuffledList.size()); ++i) _shuffledList[i] = i;
  // A Fisher-Yates shuffle: each step swaps the last open entry with a random one among the first
  // `a`, itself included. A negative density gives an empty list.
  for (int a = static_cast<int>(_shuffledList.size()); a >= 2; --a)
    std::swap(_shuffledList[a - 1], _shuffledList[Random::Range(0, a)]);
  _shuffleIterator = 0;
}

void EarthAsteroidController::FillAsteroidList() {
  _asteroids.clear();
  const int count = NumAsteroids();
  for (int i = 0; i < count; ++i) _asteroids.push_back(CreateAsteroid());
  MultyReciverOr* earth = gameLostReciver.get();
  if (!earth) return;
  earth->targets.clear();
  // A missing asteroid still takes an entry, so `targets` keeps the same order and length as
  // `_asteroids`; `completes` is then sized to match.
  for (const Ref<FlyingAsteroid>& a : _asteroids) earth->targets.push_back(a ? a->gameObject() : nullptr);
  earth->completes.assign(earth->targets.size(), false);
  // When the receiver completes, the controller is disabled, and `OnDisable` cuts it off from the
  // phases.
  earth->onComplete.Add(this, [this] { SetEnabled(false); });
}

FlyingAsteroid* EarthAsteroidController::CreateAsteroid() {
  // Slots are dealt again only after each has been used once. With no slots at all, every asteroid
  // gets slot 0.
  if (_shuffleIterator >= static_cast<int>(_shuffledList.size())) ShufflePositions();
  const int slot = _shuffledList.empty() ? 0 : _shuffledList[_shuffleIterator++];
  // The casts keep the fraction, which integer division would lose. With density 8, slot 2 gives a
  // quarter turn: the asteroid sits straight above the centre, with a z rotation of 90 - 140 = -50
  // degrees.
  const float angle = static_cast<float>(slot) / static_cast<float>(std::max(spawnDensity, 1)) * 2 * std::numbers::pi_v<float>;
  const Vector3 centre = transform()->position();
  const float radius = spawnRadius * CanvasUnitScale(gameObject());

  FlyingAsteroid* original = asteroidPrefab.get();
  if (!original) return nullptr;
  FlyingAsteroid* asteroid = Instantiate(original, transform());
  Transform* t = asteroid->transform();
  t->SetPosition(centre + Vector3{std::cos(angle), std::sin(angle), 0} * radius);
  t->SetEulerAngles({0, 0, angle * 180 / std::numbers::pi_v<float> - 140});
  asteroid->Init(centre);
  asteroid->onTap.Add(this, &EarthAsteroidController::OnAsteroidTap);
  // Kept inactive until a phase asks for it through `ActivateNextAsteroid`.
  asteroid->gameObject()->SetActive(false);
  return asteroid;
}

void EarthAsteroidController::ActivateNextAsteroid(int number) {
  // The iterator runs on through all waves. A missing asteroid uses up its turn, and requests past
  // the end do nothing.
  for (int i = 0; i < number && _asteroidIterator < static_cast<int>(_asteroids.size()); ++i)
    if (FlyingAsteroid* a = _asteroids[_asteroidIterator++].get()) a->gameObject()->SetActive(true);
}

void EarthAsteroidController::OnAsteroidTap() {
  FirstPhase* first = firstPhase.get();
  SecondPhase* second = secondPhase.get();
  SecondPhase* third = thirdPhase.get();
  // The chain gives a tap to one phase only. If that tap ends a wave and enables the next, it is
  // not counted there as well.
  if (first && first->enabled())
    first->OnAsteroidTap();
  else if (second && second->enabled())
    second->OnAsteroidTap();
  else if (third && third->enabled())
    third->OnAsteroidTap();
}

void EarthAsteroidController::SetComplete() {
  // The controller leaves the phase events through `OnDisable` before the trigger itself
  // completes.
  SetEnabled(false);
  BaseTrigger::SetComplete();
}

void EarthAsteroidController::OnFirstPhaseComplete() {
  // Enabling the phase runs its `OnEnable`, which draws its first pause.
  if (SecondPhase* second = secondPhase.get()) second->SetEnabled(true);
}

void EarthAsteroidController::OnSecondPhaseComplete() {
  if (SecondPhase* third = thirdPhase.get()) third->SetEnabled(true);
}

void EarthAsteroidController::Describe(Fields<EarthAsteroidController> f) {
  BaseTrigger::Describe(f);
  f("spawnRadius", &EarthAsteroidController::spawnRadius);
  f("spawnDensity", &EarthAsteroidController::spawnDensity);
  f("firstPhase", &EarthAsteroidController::firstPhase);
  f("secondPhase", &EarthAsteroidController::secondPhase);
  f("thirdPhase", &EarthAsteroidController::thirdPhase);
  f("gameLostReciver", &EarthAsteroidController::gameLostReciver);
  f("asteroidPrefab", &EarthAsteroidController::asteroidPrefab);
  f("_asteroids", &EarthAsteroidController::_asteroids);
  f("_asteroidIterator", &EarthAsteroidController::_asteroidIterator);
  f("_shuffledList", &EarthAsteroidController::_shuffledList);
  f("_shuffleIterator", &EarthAsteroidController::_shuffleIterator);
  f.method("OnAsteroidTap", &EarthAsteroidController::OnAsteroidTap);
}

}  // namespace EarthAsteroidGame
