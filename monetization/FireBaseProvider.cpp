/*
 * Logs a login event at initialisation and one event per milestone: 20 gives
 * "levels_completed_20".
 */
#include "monetization/FireBaseProvider.h"

#include "foundation/Format.h"
#include "platform/Platform.h"

namespace Analytics {

void FireBaseProvider::Initialize() { Platform::GeneralAnalytics().LogEvent(GeneralAnalyticsSdk::EventLogin); }

void FireBaseProvider::LevelCompleteCount(int count) {
  Platform::GeneralAnalytics().LogEvent(Format("levels_completed_{0}", count));
}

}  // namespace Analytics
