/*
 * Runs one level from its start to its win, its errors or its restart. Start hands the title to
 * the game screen and subscribes the handlers below to the triggers' onComplete; from then on the
 * triggers drive everything. The handlers pass the outcome to the GameController and keep their
 * own state in complete and restarting, which BaseTrigger reads to freeze the level. A restart
 * also needs a routine on the controller, since the level object does not live to see its own
 * reload.
 */
#include "game/BaseLevel.h"

#include "engine/render/RectTransform.h"
#include "engine/render/TextLabel.h"
#include "foundation/Format.h"
#include "foundation/GameObjectExtension.h"
#include "foundation/GameSettings.h"
#include "foundation/LocaleService.h"
#include "game/BaseTrigger.h"
#include "game/GameController.h"
#include "monetization/AnalyticsService.h"
#include "screens/GameWindow.h"

using Core::Services::LocaleService;

namespace {
// The restart runs on the controller, so that it outlives the level it reloads. It belongs to
// its level: its guard names the level, the controller stops it when it clears that level (the
// object is freed only at the end of that frame), and it acts only while its level is current.
Routine RestartWithDelay(Ref<GameController> controller, Ref<BaseLevel> level) {
  co_await RoutineGuard{level};
  co_await Seconds{1};
  if (controller->currentLevel.get() != level.get()) co_return;
  // The handle is emptied before the load: LoadCurrentLevel reaches ClearLastLevel, which stops
  // whatever levelRestart holds, and that would be this very routine.
  controller->levelRestart = {};
  // Reported before the load, which resets the hint and error counts and the start type that the
  // report reads.
  controller->ReportLevelFinish(0, 0, "lose");
  GameObjectExtension::SetLayer(level->gameObject(), 11, true);
  controller->LoadCurrentLevel();
}
}  // namespace

void BaseLevel::Start() {
  GameController* controller = GameController::instance.get();
  // The title is looked up once, before MoveTitle gives it another parent; after that a search
  // under this transform would no longer find it.
  Transform* titleTransform = transform()->Find("Title");
  TextLabel* title = titleTransform ? titleTransform->GetComponent<TextLabel>() : nullptr;
  auto* titleRect = titleTransform ? dynamic_cast<RectTransform*>(titleTransform) : nullptr;
  GameWindow* window = controller ? controller->gameWindow.get() : nullptr;

  if (titleRect && window && window->levelContainer) MoveTitle(titleRect, window->levelContainer.get());

  if (title) GameSettings::ApplyFontStyle(title, outlinefont, false);
  for (auto& label : texts)
    if (TextLabel* t = label.get()) GameSettings::ApplyFontStyle(t, false, keepFontSize);

  if (BaseTrigger* final = finalTrigger.get()) {
    if (title && controller)
      title->SetText(LocaleService::Instance().GetString(Format("level_title_{0}", controller->LevelIndex())));
    final->onComplete.Add(this, &BaseLevel::OnComplete);
    final->disableTopPanelOnComplete = true;
  } else if (gameObject()->name.find("Level0000") != std::string::npos) {
    // The fallback level is the one kind allowed to have no final trigger. The search accepts the
    // name anywhere in the object's name, so extra text around it does no harm.
    if (title) title->SetText(LocaleService::Instance().GetString("level_title_0"));
  } else {
    // levelFile describes the controller's current level, so it is added to the message only when
    // that level is this one.
    GameController* owner = controller && controller->currentLevel.get() == this ? controller : nullptr;
    std::string file = owner && !owner->levelFile.empty() ? " (" + owner->levelFile + ")" : "";
    Debug::LogError("Level " + gameObject()->name + " is without Final Trigger" + file);
  }

  for (auto& t : errorTriggers)
    if (BaseTrigger* trigger = t.get()) trigger->onComplete.Add(this, &BaseLevel::OnError);
  for (auto& t : restartTriggers)
    if (BaseTrigger* trigger = t.get()) trigger->onComplete.Add(this, &BaseLevel::OnRestart);
}

void BaseLevel::MoveTitle(RectTransform* title, Transform* levelContainer) {
  // Taken before the change of parent and put back after it, so the title keeps its anchored place
  // under the new container.
  const Vector3 anchored = title->anchoredPosition3D();
  title->SetParent(levelContainer);
  title->SetAnchoredPosition3D(anchored);
  title->SetLocalScale({1, 1, 1});
  GameSettings* settings = GameSettings::Instance();
  // The marker belongs to the level, not to the title, so it can still be found here after the
  // move.
  if (Transform* marker = transform()->Find("TextPosition")) {
    title->SetPosition(marker->position());
    title->SetRotation(marker->rotation());
  } else if (settings) {
    title->SetAnchorMin({0, 1});
    title->SetAnchorMax({1, 1});
    // The anchors come first because the anchored position and the offsets are measured from them.
    // With both anchors on the top edge, equal and opposite x offsets set the side margins: a
    // levelTitleOffsetX of 40 leaves 40 units free on the left and on the right. Writing back the
    // y offsets unchanged is what keeps the height.
    title->SetAnchoredPosition3D({title->localPosition().x, settings->levelTitleY, 0});
    title->SetOffsetMax({-settings->levelTitleOffsetX, title->offsetMax().y});
    title->SetOffsetMin({settings->levelTitleOffsetX, title->offsetMin().y});
  }
}

void BaseLevel::OnComplete() {
  if (complete || restarting) return;
  Debug::Log("Level Complete");
  if (GameController* c = GameController::instance.get()) c->LevelComplete();
  // Set after LevelComplete, so handlers of onLevelComplete still find it false while they run.
  complete = true;
}

void BaseLevel::OnError() {
  // The GameWindow flag is shared by all levels. While it is set, errors are neither counted nor
  // announced; a level whose own flag is true sets it with its first error, and later ones are
  // dropped until code outside this class clears it.
  if (complete || restarting || GameWindow::showErrorOnScreenCenter) return;
  Debug::Log("Level OnError");
  GameWindow::showErrorOnScreenCenter = showErrorOnScreenCenter;
  if (GameController* c = GameController::instance.get()) c->Error();
}

void BaseLevel::OnRestart() {
  if (complete || restarting || GameWindow::showErrorOnScreenCenter) return;
  Debug::Log("Level OnRestart");
  // Both flags are set before Error raises its event, so anything the handlers set off finds the
  // level frozen already. This error is counted too and so is part of the "lose" report a second
  // later.
  restarting = true;
  GameWindow::showErrorOnScreenCenter = true;
  GameController* c = GameController::instance.get();
  if (!c) return;
  c->Error();
  c->levelRestart = c->StartRoutine(RestartWithDelay(c, this));
}

void BaseLevel::UpdateOnErrorTriggers() {
  for (auto& t : errorTriggers)
    if (BaseTrigger* trigger = t.get()) trigger->onComplete.Add(this, &BaseLevel::OnError);
}

void BaseLevel::OnApplicationQuit() {
  // Only a level whose start was reported and not yet finished: not the next position after a
  // win, nor the fallback of a level that did not load.
  GameController* c = GameController::instance.get();
  if (!c || c->currentLevel.get() != this || !c->levelStarted) return;
  c->ReportLevelFinish(0, 0, "leave");
}

void BaseLevel::Describe(Fields<BaseLevel> f) {
  // These strings are independent of the C++ names, so renaming a member does not change them.
  // OnComplete is not listed; it is reached through the final trigger's event.
  f("finalTrigger", &BaseLevel::finalTrigger);
  f("errorTriggers", &BaseLevel::errorTriggers);
  f("restartTriggers", &BaseLevel::restartTriggers);
  f("complete", &BaseLevel::complete);
  f("restarting", &BaseLevel::restarting);
  f("hintSprite", &BaseLevel::hintSprite);
  f("secondHintSprite", &BaseLevel::secondHintSprite);
  f("texts", &BaseLevel::texts);
  f("keepFontSize", &BaseLevel::keepFontSize);
  f("outlinefont", &BaseLevel::outlinefont);
  f("showErrorOnScreenCenter", &BaseLevel::showErrorOnScreenCenter);
  f.method("OnError", &BaseLevel::OnError);
  f.method("OnRestart", &BaseLevel::OnRestart);
  f.method("UpdateOnErrorTriggers", &BaseLevel::UpdateOnErrorTriggers);
}
