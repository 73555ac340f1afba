/*
 * Judges one reveal by looking at where the ball sits in the object hierarchy. The activate
 * trigger leads to OnActivate, which either completes this trigger or finds the index of the
 * covering glass and passes it to Reveal. That index selects the matching hand and ball picture,
 * so those lists must follow the order of glassRecivers.
 */
#include "minigames/BallAndGlasses/BallAndGlassesController.h"

#include "components/switches/Switcher.h"
#include "game/BaseLevel.h"
#include "game/GameController.h"

namespace {
BaseLevel* CurrentLevel() {
  GameController* controller = GameController::instance.get();
  return controller ? controller->currentLevel.get() : nullptr;
}

void Show(const std::vector<Ref<GameObject>>& objects, int index) {
  // A list shorter than the glasses, or an empty slot, simply shows nothing.
  if (index < static_cast<int>(objects.size()))
    if (GameObject* o = objects[index].get()) o->SetActive(true);
}
}  // namespace

void BallAndGlassesController::Start() {
  if (BaseTrigger* t = activateTrigger.get()) t->onComplete.Add(this, &BallAndGlassesController::OnActivate);
}

void BallAndGlassesController::OnDestroy() {
  if (BaseTrigger* t = activateTrigger.get()) t->onComplete.Remove(this, &BallAndGlassesController::OnActivate);
}

void BallAndGlassesController::OnActivate() {
  const BaseLevel* level = CurrentLevel();
  // A level already won or restarting has been decided, so a late reveal is ignored.
  if (!level || level->complete || level->restarting) return;
  GameObject* theBall = ball.get();
  Transform* parent = theBall ? theBall->transform()->parent() : nullptr;
  // The search starts at the ball's parent, so a ball with no parent leaves glass null and wins.
  const SwitcherReciver* glass = parent ? parent->GetComponentInParent<SwitcherReciver>(true) : nullptr;
  if (!glass) {
    SetComplete();
    return;
  }
  if (GameObject* hand = defaultHand.get()) hand->SetActive(false);
  for (int i = 0; i < static_cast<int>(glassRecivers.size()); ++i) {
    if (glassRecivers[i].get() != glass->gameObject()) continue;
    Reveal(i);
    return;
  }
}

void BallAndGlassesController::Reveal(int glass) {
  Show(hands, glass);
  GameObject* theBall = ball.get();
  theBall->SetActive(true);
  // Moved out of the glass's hierarchy, so lifting the glass no longer carries the ball along.
  theBall->transform()->SetParent(transform()->parent(), true);
  Show(ballRecivers, glass);
  if (BaseLevel* level = CurrentLevel()) level->OnRestart();
}

void BallAndGlassesController::Describe(Fields<BallAndGlassesController> f) {
  BaseTrigger::Describe(f);
  f("activateTrigger", &BallAndGlassesController::activateTrigger);
  f("glassRecivers", &BallAndGlassesController::glassRecivers);
  f("ball", &BallAndGlassesController::ball);
  f("hands", &BallAndGlassesController::hands);
  f("ballRecivers", &BallAndGlassesController::ballRecivers);
  f("defaultHand", &BallAndGlassesController::defaultHand);
}
