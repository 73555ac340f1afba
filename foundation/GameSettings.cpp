#include "foundation/GameSettings.h"

#include "foundation/SettingsInstance.h"

GameSettings* GameSettings::Instance() { return SettingsInstance<GameSettings>::Get(); }

int GameSettings::GetIndexByLevelNumber(int levelNumber) const {
  for (size_t i = 0; i < levelOrders.size(); ++i)
    if (levelOrders[i] == levelNumber) return static_cast<int>(i);
  return -1;
}

void GameSettings::Describe(Fields<GameSettings> f) {
  f("deltaSwipeForWindows", &GameSettings::deltaSwipeForWindows);
  f("swipeWindowSpeed", &GameSettings::swipeWindowSpeed);
  f("levelTitleY", &GameSettings::levelTitleY);
  f("levelTitleOffsetX", &GameSettings::levelTitleOffsetX);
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
