/*
 * Runs a race in which one index ties everything together: the picked button sets it, Update uses
 * it to choose each balloon's speed, and OnExlose compares it with the completed goals. Movement
 * and judging are separate, as the goals report through their own events. The level is looked up
 * once in Start and then used both to pause movement during a restart and to ask for one.
 */
#include "minigames/BallonGame/BallonGameController.h"

#include "components/input/Tap.h"
#include "components/logic/LevelCalls.h"
#include "components/receivers/Reciver.h"
#include "engine/core/Time.h"

namespace {
void HideAll(const std::vector<Ref<GameObject>>& objects) {
  for (const Ref<GameObject>& o : objects)
    if (GameObject* object = o.get()) object->SetActive(false);
}
}  // namespace

void BallonGameController::Start() {
  _baseLevel = logic::CurrentLevel();
  for (const Ref<Reciver>& r : ballonRecivers)
    if (Reciver* goal = r.get()) goal->onComplete.Add(this, &BallonGameController::OnExlose);
}

void BallonGameController::OnDestroy() {
  for (const Ref<Reciver>& r : ballonRecivers)
    if (Reciver* goal = r.get()) goal->onComplete.Remove(this, &BallonGameController::OnExlose);
}

void BallonGameController::OnButtonStartClicked(int index) {
  _mineIndex = index;
  HideAll(buttons);
  HideAll(knots);
}

void BallonGameController::Update() {
  // Until a button sets the index, no balloon moves.
  if (_mineIndex < 0 || Complete) return;
  if (const BaseLevel* level = _baseLevel.get(); level && level->restarting) return;
  for (size_t i = 0; i < ballons.size(); ++i) {
    // A balloon without an entry in taps can't be held back.
    const Tap* tap = i < taps.size() ? taps[i].get() : nullptr;
    if (tap && tap->Complete) continue;
    Component* ballon = ballons[i].get();
    if (!ballon) continue;
    // With the defaults, a frame of 0.02 s lifts the player's balloon by 0.1 and each other one by
    // 0.2.
    const float speed = static_cast<int>(i) == _mineIndex ? mineSpeed : otherSpeed;
    ballon->transform()->TranslateY(speed * Time::deltaTime);
  }
}

void BallonGameController::OnExlose() {
  // The event doesn't say which goal fired, so all are checked. Before a pick the index is -1 and
  // matches none, so a completed goal leads to the restart branch.
  for (size_t i = 0; i < ballonRecivers.size(); ++i) {
    const Reciver* goal = ballonRecivers[i].get();
    if (!goal || !goal->Complete) continue;
    if (static_cast<int>(i) == _mineIndex)
      SetComplete();
    else if (BaseLevel* level = _baseLevel.get())
      level->OnRestart();
  }
}

void BallonGameController::Describe(Fields<BallonGameController> f) {
  BaseTrigger::Describe(f);
  f("buttons", &BallonGameController::buttons);
  f("knots", &BallonGameController::knots);
  f("ballons", &BallonGameController::ballons);
  f("ballonRecivers", &BallonGameController::ballonRecivers);
  f("taps", &BallonGameController::taps);
  f("mineSpeed", &BallonGameController::mineSpeed);
  f("otherSpeed", &BallonGameController::otherSpeed);
  f("_mineIndex", &BallonGameController::_mineIndex);
  f("_baseLevel", &BallonGameController::_baseLevel);
  f.method("OnButtonStartClicked", &BallonGameController::OnButtonStartClicked);
  f.method("OnExlose", &BallonGameController::OnExlose);
}
