#include "components/effects/VibrationPulse.h"

#include <algorithm>
#include <limits>

#include "foundation/GameSettings.h"
#include "platform/Platform.h"
#include "storage/UserDBManager.h"

namespace {
bool VibrationOn() { return UserDBManager::user && UserDBManager::user->Current().isVibration; }
}  // namespace

void VibrationPulse() {
  if (!VibrationOn()) return;
  GameSettings* settings = GameSettings::Instance();
  if (!settings) return;
  VibrationPulse(settings->vibrationDuration, ImpactStyle::Light);
}

void VibrationPulse(int64_t durationMs, ImpactStyle impact) {
  if (!VibrationOn()) return;
  GameSettings* settings = GameSettings::Instance();
  if (!settings) return;
  HapticsService& haptics = Platform::Haptics();
  const int64_t ms = std::min<int64_t>(durationMs, std::numeric_limits<int>::max());
  haptics.Vibrate(static_cast<int>(ms), settings->vibrationAmplitude);
  haptics.Impact(impact);
}
