#pragma once
// The IQ ranks, in rising order, and the localisation ids of the texts the rank screen formats.
// Loaded from "Settings/IQLevelSettings".

#include <memory>
#include <string>
#include <vector>

#include "engine/data/SettingsAsset.h"
#include "engine/render/RenderResources.h"
#include "engine/render/Sprite.h"
#include "foundation/AbstractScrollableItemData.h"

class IQLevelData : public AbstractScrollableItemData {
 public:
  int levelIdx = 0;
  std::string levelNumberText;
  std::string levelName;  // localisation id of the rank's name
  int requirementLevelNumber = 0;  // completed levels needed for the rank
  std::string levelDescription;
  std::string levelRequirement;
  std::shared_ptr<Sprite> levelSprite;  // the rank's picture

  static void Describe(Fields<IQLevelData> f) {
    f("levelIdx", &IQLevelData::levelIdx);
    f("levelNumberText", &IQLevelData::levelNumberText);
    f("levelName", &IQLevelData::levelName);
    f("requirementLevelNumber", &IQLevelData::requirementLevelNumber);
    f("levelDescription", &IQLevelData::levelDescription);
    f("levelRequirement", &IQLevelData::levelRequirement);
    f("levelSprite", &IQLevelData::levelSprite);
  }
};

class IQLevelSettings : public SettingsAsset {
 public:
  static constexpr const char* SETTINGS_ASSET_PATH = "Settings/IQLevelSettings";
  static IQLevelSettings* Instance();

  std::string levelNumberText;
  std::string levelDescriptionText;
  std::string levelRequirementText;
  std::string levelsToNextIQLevelText;
  std::vector<IQLevelData> data;

  static void Describe(Fields<IQLevelSettings> f) {
    f("levelNumberText", &IQLevelSettings::levelNumberText);
    f("levelDescriptionText", &IQLevelSettings::levelDescriptionText);
    f("levelRequirementText", &IQLevelSettings::levelRequirementText);
    f("levelsToNextIQLevelText", &IQLevelSettings::levelsToNextIQLevelText);
    f("data", &IQLevelSettings::data);
  }
};
