/*
 * Takes a position in the play order through loading, play and completion. LoadLevel is the
 * centre: it clears the old level, resolves the position to a template, reports the start, and
 * then creates the level, skips to the next position or falls back to Level0000. _levelIndex holds
 * the position and LevelIndex() the level number made from it; the profile stores the position as
 * the last loaded level but records completions by number. Analytics reports read the controller's
 * current members, so a finish has to be reported before the next load replaces them.
 */
#include "game/GameController.h"

#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/input/Input.h"
#include "foundation/Format.h"
#include "foundation/GameSettings.h"
#include "foundation/PermissionManager.h"
#include "components/sensors/SensorTriggers.h"
#include "game/BaseLevel.h"
#include "monetization/AnalyticsService.h"
#include "screens/CollectionScroller.h"
#include "screens/GameWindow.h"
#include "screens/WindowManager.h"
#include "storage/UserDBManager.h"

namespace {
// Without settings the play order is empty, so every position from 1 up counts as past its end and
// LoadLevel goes to the fallback.
const std::vector<int>& LevelOrders() {
  static const std::vector<int> none;
  GameSettings* settings = GameSettings::Instance();
  return settings ? settings->levelOrders : none;
}

}  // namespace

void GameController::Awake() {
  instance = this;
  gameState = GameStates::BeforeGame;
}

void GameController::OnDestroy() {
  // A newer controller may have taken the post in Awake before this one is destroyed; the check
  // keeps its entry.
  if (instance == this) instance = nullptr;
}

void GameController::Start() {
  if (UserDBManager::user) permissionManager = GetComponent<PermissionManager>();
}

void GameController::Update() {
  if (gameState == GameStates::InGame) gameTime += Time::deltaTime;
}

int GameController::LevelIndex() const {
  const auto& orders = LevelOrders();
  // With the order {5, 3, 8}, position 2 gives level 3, position 4 gives 4 (the length plus one)
  // and position 0 gives 5, the first entry. The past-the-end value can equal a real level number,
  // so LoadLevel compares the position itself with the length.
  if (_levelIndex > static_cast<int>(orders.size())) return static_cast<int>(orders.size()) + 1;
  if (_levelIndex < 1) return orders.empty() ? 1 : orders.front();  // callers pass positions from 1
  return orders[static_cast<size_t>(_levelIndex - 1)];
}

void GameController::LoadCurrentLevel() {
  // Position 0 means nothing has been loaded in this run, so the profile's last position is taken.
  // On a restart the position is already set and the same level loads again.
  if (_levelIndex <= 0 && UserDBManager::user) _levelIndex = UserDBManager::user->Current().lastLoadedLevel.GetValue();
  LoadLevel(_levelIndex);
}

bool GameController::DestroyChildren(Transform* container) {
  if (!container) return false;
  bool destroyed = false;
  while (container->childCount() > 0) {
    Transform* child = container->GetChild(0);
    // Destroy frees the object only at the end of the frame, so the child is detached first;
    // otherwise childCount would not fall and the loop would not end.
    child->SetParent(nullptr);
    Object::Destroy(child->gameObject());
    destroyed = true;
  }
  return destroyed;
}

std::string GameController::LevelName() const { return Format("level_{0}", LevelIndex()); }

void GameController::ReportLevelFinish(int progress, int time, const std::string& result) {
  // Cleared before the report, so quitting afterwards does not report the same level again as
  // left.
  levelStarted = false;
  Analytics::AnalyticsService::LevelFinish("normal", progress, time, result, errorCount, LevelName(), _levelIndex, startType,
                                           hintUsed);
}

void GameController::ClearLastLevel() {
  // A restart waiting for the level that goes would otherwise act on the next one.
  StopRoutine(levelRestart);
  levelRestart = {};
  // The old level's objects are freed at the end of the frame; what they hold goes after that.
  if (DestroyChildren(levelContainer.get())) Resources::UnloadUnusedAssetsAfterCleanup();
}

void GameController::LoadLevel(int number) {
  // Clearing comes first so that a pending restart is stopped before the position and the current
  // level change under it.
  ClearLastLevel();
  _levelIndex = number;
  if (GameWindow* window = gameWindow.get(); window && !window->gameObject()->activeSelf())
    WindowManager::ShowWindow<GameWindow>(true, false);
  hintUsed = 0;
  levelStarted = false;  // the level that went is no longer reported on
  levelFile.clear();
  onLevelBeginLoad.Invoke();

  const std::string name = Format("Level{0:0000}", LevelIndex());
  Debug::Log("Load level " + name);
  std::shared_ptr<Template> level;
  std::string loadError;
  if (_levelIndex <= static_cast<int>(LevelOrders().size()))
    level = Resources::Load<Template>("Levels/" + name, loadError);

  if (!level) {
    // A file that is there but broken is an authoring fault of its own, not a missing level.
    if (loadError.empty()) Debug::LogError(Format("Level {0} not found", LevelIndex()));
    else Debug::LogError(Format("Level {0} could not be loaded: {1}", LevelIndex(), loadError));
    // The fallback is shown but not treated as a started level: levelStarted stays false,
    // levelFile stays empty, and the profile's last position is not touched. Listeners get
    // onLevelLoadError instead of onLevelLoaded.
    if (auto fallback = Resources::Load<Template>("Levels/Level0000")) {
      GameObject* object = Instantiate(*fallback, levelContainer.get());
      currentLevel = object->GetComponent<BaseLevel>();
    } else {
      currentLevel = nullptr;
    }
    onLevelLoadError.Invoke();
    return;
  }

  // A recorded completion wins over the count. With 7 levels completed and no record for the one
  // being loaded, position 8 is "new_game" (7 < 8) and position 6 is "repeat_game".
  auto* completed = UserDBManager::userCompleteLevel.get();
  if (completed && completed->GetObjectById<UserCompleteLevelRecord>(LevelIndex()))
    startType = "replay_game";
  else if (UserDBManager::user && UserDBManager::user->Current().levelCompleteCount.GetValue() < _levelIndex)
    startType = "new_game";
  else
    startType = "repeat_game";
  Debug::Log("Start type " + startType);
  Analytics::AnalyticsService::LevelStart("normal", LevelName(), _levelIndex, startType);
  levelStarted = true;

  // Checked on the stored template, so a level that cannot be played here is not instantiated. The
  // start is already reported, which gives the skip's finish report its counterpart. Each skip
  // moves one position on, and past the end of the order the fallback ends the recursion.
  if (!CheckLevelForSkip(level->root())) {
    LoadLevel(number + 1);
    return;
  }

  GameObject* object = Instantiate(*level, levelContainer.get());
  currentLevel = object->GetComponent<BaseLevel>();
  levelFile = level->path();
  gameTime = 0;
  gameState = GameStates::InGame;
  if (UserDBManager::user) {
    UserRecord& user = UserDBManager::user->Current();
    user.lastLoadedLevel.SetValue(number);
    user.TrySave();
  }
  errorCount = 0;
  // Raised last, so handlers see the new currentLevel, the InGame state and the zeroed time and
  // error count.
  onLevelLoaded.Invoke();
}

// More than a test: when it returns false it has already recorded the level as completed, with
// time 0 and a reason, and reported its finish. Call it once for each load, and move on to another
// level after a false.
bool GameController::CheckLevelForSkip(GameObject* levelObject) {
  // Inactive objects too: a template's stored root is never active.
  bool needsSensor = levelObject && (levelObject->GetComponentInChildren<GyroTrigger>(true) ||
                                     levelObject->GetComponentInChildren<AxelerometrShake>(true) ||
                                     levelObject->GetComponentInChildren<AxelerometrMove>(true));
  if (!needsSensor || Input::supportsAccelerometer) return true;
  if (UserDBManager::userCompleteLevel) UserDBManager::userCompleteLevel->SetCompleteLevel(LevelIndex(), 0, "need_accelerometer");
  SkipLevelComplete("accelerometer_not_found");
  return false;
}

void GameController::SkipLevelComplete(const std::string& reason) {
  if (GameWindow* window = gameWindow.get())
    if (auto* scroller = window->GetComponentInChildren<CollectionScroller>(true)) scroller->LoadData();
  ReportLevelFinish(1, 0, "error");
  Analytics::AnalyticsService::LevelErrorSkipFinish(LevelName(), reason);
}

void GameController::LevelComplete() {
  // Leaving InGame stops Update from adding play time. The position stays on the won level until
  // NextLevel, so LevelIndex() still names the level to record.
  gameState = GameStates::AfterGame;
  if (UserDBManager::userCompleteLevel) UserDBManager::userCompleteLevel->SetCompleteLevel(LevelIndex(), gameTime, "");
  onLevelComplete.Invoke();
}

void GameController::NextLevel() {
  // Moves and saves the position without loading anything; LoadCurrentLevel then picks it up.
  // Saving here means that a player who quits after a win resumes at the next level.
  _levelIndex += 1;
  if (UserDBManager::user) {
    UserRecord& user = UserDBManager::user->Current();
    user.lastLoadedLevel.SetValue(_levelIndex);
    user.TrySave();
  }
}

void GameController::Error() {
  // Counted before the event, so handlers read a total that includes this error.
  errorCount += 1;
  onError.Invoke();
}

void GameController::SetTopPanelActive(bool value) { onSetTopPanelActive.Invoke(value); }

void GameController::Describe(Fields<GameController> f) {
  f("levelContainer", &GameController::levelContainer);
  f("gameState", &GameController::gameState);
  f("gameWindow", &GameController::gameWindow);
}
