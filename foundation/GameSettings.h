#pragma once
// The game's authored constants: play order, key costs and rewards, daily rewards, vibration,
// fonts per language, contact addresses, title layout. Loaded from "Settings/GameSettings".

#include <memory>
#include <string>
#include <vector>

#include "engine/data/SettingsAsset.h"
#include "engine/render/RenderResources.h"

class TextLabel;

/// A font style for text labels: face and material, their bold forms, sizes. An asset of its
/// own, under Settings/Fonts/.
class GameFontSetting : public SettingsAsset {
 public:
  std::shared_ptr<Font> fontAsset;
  std::shared_ptr<FontMaterial> material;
  std::shared_ptr<Font> fontBoldAsset;  // may be none
  std::shared_ptr<FontMaterial> materialBold;
  bool bold = false;
  int size = 0;
  int boldSize = 0;
  bool autoSize = false;
  int autoSizeMin = 0;

  static void Describe(Fields<GameFontSetting> f);
};

/// The font style of one language, by its name in the language table ("Japanese").
struct CustomFontSetting {
  std::string lang;
  std::shared_ptr<GameFontSetting> gameFontSetting;
  static void Describe(Fields<CustomFontSetting> f) {
    f("lang", &CustomFontSetting::lang)("gameFontSetting", &CustomFontSetting::gameFontSetting);
  }
};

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
  std::shared_ptr<GameFontSetting> mainGameFontSetting;  // every language without its own entry
  std::vector<CustomFontSetting> customFontSettings;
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

  /// Gives `label` the current language's font style: the first custom entry for the language,
  /// else the main one; the bold face and material when `bold` (the plain face when there is no
  /// bold one); sizes unless `keepFontSize`; bold style as the setting says; line spacing 0.
  static void ApplyFontStyle(TextLabel* label, bool bold, bool keepFontSize);

  static void Describe(Fields<GameSettings> f);
};
