/*
 * Runs the duel on two flags: StartGame puts the pistols back and sets `_isStart`, and Update does
 * nothing before that or once `_isStop` is set. While the duel runs, Update hands each pistol
 * whose tap trigger is not complete to Swing, and on to Fire when Swing reports the end. The
 * parallel arrays may differ in length, because the At helpers read a missing entry as null or 0.
 */
#include "minigames/CowboyGame/CowboyGameController.h"

#include "components/logic/LevelCalls.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace {
template <class T>
T* At(const std::vector<Ref<T>>& refs, size_t i) {
  return i < refs.size() ? refs[i].get() : nullptr;
}
float At(const std::vector<float>& values, size_t i) { return i < values.size() ? values[i] : 0.0f; }
}  // namespace

void CowboyGameController::Start() {
  if (BaseTrigger* start = startTrigger.get()) start->onComplete.Add(this, &CowboyGameController::StartGame);
}

void CowboyGameController::OnDestroy() {
  if (BaseTrigger* start = startTrigger.get()) start->onComplete.Remove(this, &CowboyGameController::StartGame);
}

void CowboyGameController::StartGame() {
  for (size_t i = 0; i < pistols.size(); ++i)
    if (Transform* pistol = pistols[i].get()) pistol->SetEulerAngles({0, 0, At(startAngles, i)});
  for (const Ref<GameObject>& shot : shots)
    if (GameObject* s = shot.get()) s->SetActive(false);
  // The tap triggers, not the pistols, decide how many entries Update visits. A null tap trigger
  // still gets an entry, which then never freezes.
  _iterators.assign(tapTriggers.size(), 0.0f);
  _isStart = true;
}

void CowboyGameController::StopGame() {
  // A stop before the start is ignored; otherwise `_isStop` would already be set when StartGame
  // runs and the pistols would never move.
  if (_isStart) _isStop = true;
}

void CowboyGameController::Update() {
  if (!_isStart || _isStop) return;
  for (size_t i = 0; i < _iterators.size(); ++i) {
    const BaseTrigger* tap = At(tapTriggers, i);
    if (tap && tap->Complete) continue;
    if (Swing(i)) Fire(i);
  }
}

bool CowboyGameController::Swing(size_t i) {
  float& progress = _iterators[i];
  progress += Time::deltaTime * At(rotationSpeeds, i);
  if (Transform* pistol = At(pistols, i)) {
    const Vector3 angles = pistol->eulerAngles();
    // Only z is replaced. From 0 to 90 degrees at speed 0.5, one second gives progress 0.5 and an
    // angle of 45.
    pistol->SetEulerAngles({angles.x, angles.y, Mathf::Lerp(At(startAngles, i), At(endAngles, i), progress)});
  }
  return progress >= 1;
}

void CowboyGameController::Fire(size_t i) {
  if (GameObject* shot = At(shots, i)) shot->SetActive(true);
  // Set before the outcome is reported, so code that runs inside SetComplete already finds the
  // duel stopped.
  _isStop = true;
  if (static_cast<int>(i) == playerIndex)
    SetComplete();
  else
    logic::LevelRestart();
}

void CowboyGameController::Describe(Fields<CowboyGameController> f) {
  BaseTrigger::Describe(f);
  f("startTrigger", &CowboyGameController::startTrigger);
  f("playerIndex", &CowboyGameController::playerIndex);
  f("tapTriggers", &CowboyGameController::tapTriggers);
  f("pistols", &CowboyGameController::pistols);
  f("shots", &CowboyGameController::shots);
  f("startAngles", &CowboyGameController::startAngles);
  f("endAngles", &CowboyGameController::endAngles);
  f("rotationSpeeds", &CowboyGameController::rotationSpeeds);
  f("_isStart", &CowboyGameController::_isStart);
  f("_isStop", &CowboyGameController::_isStop);
  f("_iterators", &CowboyGameController::_iterators);
  f.method("StartGame", &CowboyGameController::StartGame);
  f.method("StopGame", &CowboyGameController::StopGame);
}
