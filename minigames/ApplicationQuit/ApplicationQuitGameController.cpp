/*
 * Writes the current level position to the user record when the app is left, and compares it when
 * a level starts. CheckMark runs as a routine from Start; the pause, focus and quit callbacks all
 * end in Mark, so several callbacks for one leave just store the same position again.
 */
#include "minigames/ApplicationQuit/ApplicationQuitGameController.h"

#include "game/GameController.h"
#include "storage/UserDBManager.h"

namespace {
int LevelPosition() {
  const GameController* controller = GameController::instance.get();
  return controller ? controller->CurrentLevelIndex() : 0;
}
}  // namespace

void ApplicationQuitGameController::Start() { StartRoutine(CheckMark()); }

Routine ApplicationQuitGameController::CheckMark() {
  co_await NextFrame{};
  co_await NextFrame{};
  // Without a user database there is no mark to compare, so the routine ends without completing.
  if (!UserDBManager::user) co_return;
  UserRecord& user = UserDBManager::user->Current();
  if (user.applicationQuitOnLevel.GetValue() != LevelPosition()) co_return;
  SetComplete();
  user.applicationQuitOnLevel = SafeInt(0);
  user.TrySave();
}

void ApplicationQuitGameController::Mark() {
  if (Complete || !UserDBManager::user) return;
  UserRecord& user = UserDBManager::user->Current();
  user.applicationQuitOnLevel = SafeInt(LevelPosition());
  user.TrySave();
}

void ApplicationQuitGameController::OnApplicationPause(bool) { Mark(); }

void ApplicationQuitGameController::OnApplicationFocus(bool focused) {
  if (!focused) Mark();
}

void ApplicationQuitGameController::OnApplicationQuit() { Mark(); }
