#pragma once
// The game's authored constants: play order, key costs and rewards, daily rewards, vibration,
// fonts per language, contact addresses, title layout. Loaded from "Settings/GameSettings".

#include <string>
#include <vector>

#include "engine/data/SettingsAsset.h"

struct FreezeLevelPosition {
  int levelId = 0;
  int orderNum = 0;
  static void Describe(Fields<FreezeLevelPosition> f) {
    f("levelId", &FreezeLevelPosition::levelId)("orderNum", &FreezeLevelPosition::orderNum);
  }
};

class GameSettings : public SettingsAsset {
 public:
  static constexpr const char* SETTINGS_ASSET_PATH = "Settings/GameSettings";
  static constexpr const char* LEVEL_LIST_ASSET_PATH = "Settings/LevelList";
  static constexpr const char* LEVEL_LIST_ASSET_PATH_TEMP = "Settings/LevelList";

  /// The asset, or null while it is missing (the next call tries again).
  static GameSettings* Instance();

  int deltaSwipeForWindows = 20;
  int swipeWindowSpeed = 5000;
  float levelTitleY = -250;
  float levelTitleOffsetX = 50;
  std::vector<std::string> printFontCharacterSet;
  int64_t vibrationDuration = 100;  // milliseconds
  int vibrationAmplitude = 1;
  std::string emailAddress;
  std::string emailSubject;
  std::string emailBody;
  std::string privacyUrl;
  std::string agreementUrl;
  int startHintCount = 3;
  std::vector<std::string> availableLanguages;
  int addKeyForReward = 1;
  std::vector<int> levelOrders;  // level number played at each position, from position 0
  std::vector<FreezeLevelPosition> freezeLevelPositions;
  int skipCostInKeys = 2;
  int hintCostInKeys = 1;
  int keyCountOnStart = 2;
  std::vector<int> dailyRewards;  // keys per day of the daily reward

  /// The first position (from 0) whose level number is `levelNumber`; -1 if none.
  int GetIndexByLevelNumber(int levelNumber) const;

  static void Describe(Fields<GameSettings> f);
};
