#pragma once
// Where the analytics service checks the connection. Loaded from "Settings/AnalyticsSettings".

#include <string>

#include "engine/data/SettingsAsset.h"

class AnalyticsSettings : public SettingsAsset {
 public:
  static constexpr const char* SETTINGS_ASSET_PATH = "Settings/AnalyticsSettings";
  /// The asset, or null while it is missing (the next call tries again).
  static AnalyticsSettings* Instance();

  /// The page the connectivity probe fetches after each level load: a plain http:// address of a
  /// well-known public page. Only whether an answer comes back in time counts, never its body.
  std::string connectionCheckUrl = "http://example.com/";

  static void Describe(Fields<AnalyticsSettings> f) {
    f("connectionCheckUrl", &AnalyticsSettings::connectionCheckUrl);
  }
};
