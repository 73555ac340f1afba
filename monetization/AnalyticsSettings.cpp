/*
 * Fetches the analytics settings asset through the shared SettingsInstance template.
 */
#include "monetization/AnalyticsSettings.h"

#include "foundation/SettingsInstance.h"

AnalyticsSettings* AnalyticsSettings::Instance() { return SettingsInstance<AnalyticsSettings>::Get(); }
