/*
 * Forwards the Instance() calls to SettingsInstance, with a separate cache for each class; the
 * returned pointer is borrowed and may be null.
 */
#include "foundation/ApplicationSettings.h"
#include "foundation/IQLevelSettings.h"
#include "foundation/SettingsInstance.h"
#include "foundation/ShopSettings.h"

ApplicationSettings* ApplicationSettings::Instance() { return SettingsInstance<ApplicationSettings>::Get(); }
IQLevelSettings* IQLevelSettings::Instance() { return SettingsInstance<IQLevelSettings>::Get(); }
ShopSettings* ShopSettings::Instance() { return SettingsInstance<ShopSettings>::Get(); }
