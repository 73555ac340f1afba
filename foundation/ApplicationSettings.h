/*
 * Holds three strings that start empty; Describe pairs each with a key of the same spelling, so a
 * field added to the class needs its own entry there to be described.
 */
#pragma once
// The app's version texts and support address. Loaded from "Settings/ApplicationSettings".

#include <string>

#include "engine/data/SettingsAsset.h"

class ApplicationSettings : public SettingsAsset {
 public:
  static constexpr const char* SETTINGS_ASSET_PATH = "Settings/ApplicationSettings";
  static ApplicationSettings* Instance();

  std::string appVersion;
  std::string appVersionCode;
  std::string supportEmail;

  static void Describe(Fields<ApplicationSettings> f) {
    f("appVersion", &ApplicationSettings::appVersion);
    f("appVersionCode", &ApplicationSettings::appVersionCode);
    f("supportEmail", &ApplicationSettings::supportEmail);
  }
};
