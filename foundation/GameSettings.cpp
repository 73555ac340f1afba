/*
 * Picks and applies the font style of text labels, finds a level's place in the play order, and
 * binds the settings fields to their names in the assets. Styling fetches the shared settings
 * itself, so callers pass only the label, while the level lookup works on the object it is called
 * on.
 */
#include "foundation/GameSettings.h"

#include "engine/render/TextLabel.h"
#include "foundation/LocaleService.h"
#include "foundation/SettingsInstance.h"

void GameFontSetting::Describe(Fields<GameFontSetting> f) {
  // Calling f gives back something that can be called again, which lets one statement bind several
  // fields.
  f("fontAsset", &GameFontSetting::fontAsset)("material", &GameFontSetting::material);
  f("fontBoldAsset", &GameFontSetting::fontBoldAsset)("materialBold", &GameFontSetting::materialBold);
  f("bold", &GameFontSetting::bold)("size", &GameFontSetting::size)("boldSize", &GameFontSetting::boldSize);
  f("autoSize", &GameFontSetting::autoSize)("autoSizeMin", &GameFontSetting::autoSizeMin);
}

void GameSettings::ApplyFontStyle(TextLabel* label, bool bold, bool keepFontSize) {
  GameSettings* settings = Instance();
  // Without a label or a loaded settings asset nothing changes, and the label keeps its present
  // look.
  if (!label || !settings) return;
  const GameFontSetting* setting = settings->mainGameFontSetting.get();
  const std::string& language = Core::Services::LocaleService::Instance().CurrentLanguage();
  // The main style is only the starting value. The match is exact and case-sensitive, and the
  // first entry for the language wins. An entry without a style replaces the main one with null,
  // so the label is then left alone.
  for (const auto& custom : settings->customFontSettings) {
    if (custom.lang == language) {
      setting = custom.gameFontSetting.get();
      break;
    }
  }
  if (!setting) return;
  label->font = bold && setting->fontBoldAsset ? setting->fontBoldAsset : setting->fontAsset;
  if (!keepFontSize) {
    // With size 40 and autoSizeMin 18, a plain label gets font size 40 and a range of 18 to 40.
    float size = static_cast<float>(bold ? setting->boldSize : setting->size);
    label->fontSize = size;
    label->fontSizeMax = size;
    label->fontSizeMin = static_cast<float>(setting->autoSizeMin);
  }
  // The style follows the asset's own flag, not the bold argument, which picks only face, size and
  // material.
  label->fontStyle = setting->bold ? FontStyles::Bold : FontStyles::Normal;
  label->fontMaterial = bold ? setting->materialBold : setting->material;
  label->lineSpacing = 0;
}

GameSettings* GameSettings::Instance() { return SettingsInstance<GameSettings>::Get(); }

int GameSettings::GetIndexByLevelNumber(int levelNumber) const {
  // For orders {5, 3, 9, 3}, level 3 gives 1, as the later duplicate is never reached. Level 7, or
  // an empty list, gives -1, so check the result before using it as an index.
  for (size_t i = 0; i < levelOrders.size(); ++i)
    if (levelOrders[i] == levelNumber) return static_cast<int>(i);
  return -1;
}

void GameSettings::Describe(Fields<GameSettings> f) {
  // A new field needs its own line here to be bound to a name.
  f("deltaSwipeForWindows", &GameSettings::deltaSwipeForWindows);
  f("swipeWindowSpeed", &GameSettings::swipeWindowSpeed);
  f("levelTitleY", &GameSettings::levelTitleY);
  f("levelTitleOffsetX", &GameSettings::levelTitleOffsetX);
  f("mainGameFontSetting", &GameSettings::mainGameFontSetting);
  f("customFontSettings", &GameSettings::customFontSettings);
  f("printFontCharacterSet", &GameSettings::printFontCharacterSet);
  f("vibrationDuration", &GameSettings::vibrationDuration);
  f("vibrationAmplitude", &GameSettings::vibrationAmplitude);
  f("emailAddress", &GameSettings::emailAddress);
  f("emailSubject", &GameSettings::emailSubject);
  f("emailBody", &GameSettings::emailBody);
  f("privacyUrl", &GameSettings::privacyUrl);
  f("agreementUrl", &GameSettings::agreementUrl);
  f("startHintCount", &GameSettings::startHintCount);
  f("availableLanguages", &GameSettings::availableLanguages);
  f("addKeyForReward", &GameSettings::addKeyForReward);
  f("levelOrders", &GameSettings::levelOrders);
  f("freezeLevelPositions", &GameSettings::freezeLevelPositions);
  f("skipCostInKeys", &GameSettings::skipCostInKeys);
  f("hintCostInKeys", &GameSettings::hintCostInKeys);
  f("keyCountOnStart", &GameSettings::keyCountOnStart);
  f("dailyRewards", &GameSettings::dailyRewards);
}
