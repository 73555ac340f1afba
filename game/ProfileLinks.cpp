/*
 * Fills the hooks of the lower services with functions that read the profile, so those services
 * need not depend on its storage. Each function looks the profile up when it is called, not when
 * it is installed, so linking may come before the profile is open.
 */
#include "game/ProfileLinks.h"

#include "foundation/AudioSettings.h"
#include "foundation/LocaleService.h"
#include "foundation/PermissionManager.h"
#include "monetization/AnalyticsService.h"
#include "monetization/YandexMetricaProvider.h"
#include "storage/UserDBManager.h"

void LinkProfileServices() {
  Core::Services::LocaleService::profileLanguage.read = []() -> std::string {
    if (!UserDBManager::user) return {};
    return UserDBManager::user->Current().language.value_or("");
  };
  Core::Services::LocaleService::profileLanguage.store = [](const std::string& language) {
    if (!UserDBManager::user) return;
    UserRecord& user = UserDBManager::user->Current();
    user.language = language;
    user.TrySave();
  };
  // Until the profile is open, sound counts as not allowed.
  AudioSettings::soundAllowed = [] { return UserDBManager::user && UserDBManager::user->Current().isSound; };
  PermissionManager::completedLevelCount = [] {
    return UserDBManager::userCompleteLevel ? UserDBManager::userCompleteLevel->Count() : 0;
  };
  UserCompleteLevelTable::onLevelCompleteCount = [](int total) { Analytics::AnalyticsService::LevelCompleteCount(total); };
  // True only once the database is ready, a user table exists and that user's first initialisation
  // is done.
  Analytics::YandexMetricaProvider::isProfileReady = [] {
    return UserDBManager::wasInited() && UserDBManager::user && UserDBManager::user->Current().firstInitDone;
  };
}
