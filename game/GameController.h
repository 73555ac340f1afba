#pragma once
// The level controller of the game scene. Maps the player's place in the play order (the level
// position, from 1) to a level number, loads the level template under the game screen's level
// container, decides how the level was started, reports starts and finishes to analytics, skips
// levels that need a missing accelerometer, counts play time and errors, records completions in
// the profile and raises the level events.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/data/Fields.h"
#include "game/GameStates.h"

class BaseLevel;
class GameWindow;
class PermissionManager;

class GameController : public Behaviour {
 public:
  /// The live controller: set when the component wakes, cleared when it is destroyed (only if it
  /// still points to this one).
  static inline Ref<GameController> instance;

  Ref<Transform> levelContainer;
  GameStates gameState = GameStates::BeforeGame;
  Event<> onLevelClear;  // raised by the game screen before it clears the old level's parts
  Event<> onLevelComplete;
  Event<> onLevelBeginLoad;
  Event<> onLevelLoaded;
  Event<> onError;
  Event<> onLevelLoadError;
  Event<bool> onSetTopPanelActive;
  Ref<GameWindow> gameWindow;
  Ref<BaseLevel> currentLevel;
  int _levelIndex = 0;  // the level position; 0 until the first load
  float gameTime = 0;   // seconds of play in the current level
  int errorCount = 0;
  std::string startType;
  int hintUsed = 0;
  Ref<PermissionManager> permissionManager;
  /// A start was reported for the current position and no finish since: only such a level is
  /// reported as left when the app quits.
  bool levelStarted = false;
  /// The file of the current level's template ("Levels/Level0005.json"); empty for the fallback.
  std::string levelFile;
  /// The delayed restart of the current level (BaseLevel::OnRestart); stopped when the level is
  /// cleared, so that it never acts on the level loaded after it.
  RoutineHandle levelRestart;

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void Update() override;

  /// The level number at the current position: levelOrders[_levelIndex - 1], or the length of
  /// the play order + 1 past its end.
  int LevelIndex() const;
  int CurrentLevelIndex() const { return _levelIndex; }

  void LoadCurrentLevel();
  void LoadLevel(int number);
  /// True when the level can be played here (it needs no accelerometer, or the device has one).
  bool CheckLevelForSkip(GameObject* levelObject);
  void SkipLevelComplete(const std::string& reason);
  /// Destroys the previous level (stopping its delayed restart); the resources nobody holds any
  /// more are dropped at the end of the frame, once it is freed.
  void ClearLastLevel();
  void LevelComplete();
  void NextLevel();
  void Error();
  void SetTopPanelActive(bool value);

  /// The analytics name of the current level, "level_<number>".
  std::string LevelName() const;
  /// Reports the current level's finish (difficulty "normal") with this controller's error count,
  /// position, start type and hints.
  void ReportLevelFinish(int progress, int time, const std::string& result);
  /// Detaches and destroys every child of `container`; true when there was any.
  static bool DestroyChildren(Transform* container);

  static void Describe(Fields<GameController> f);
};
