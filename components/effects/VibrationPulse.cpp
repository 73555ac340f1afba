/*
 * Sends a vibration and an impact to the haptics service, provided a user is loaded with vibration
 * on and the settings exist.
 */
#include "components/effects/VibrationPulse.h"

#include <algorithm>
#include <limits>

#include "foundation/GameSettings.h"
#include "platform/Platform.h"
#include "storage/UserDBManager.h"

void VibrationPulse() {
  if (const GameSettings* settings = GameSettings::Instance()) VibrationPulse(settings->vibrationDuration);
}

void VibrationPulse(int64_t durationMs, ImpactStyle impact) {
  if (!UserDBManager::user || !UserDBManager::user->Current().isVibration) return;
  const GameSettings* settings = GameSettings::Instance();
  if (!settings) return;
  HapticsService& haptics = Platform::Haptics();
  // Capped before the narrowing cast: 3,000,000,000 becomes 2,147,483,647 instead of wrapping.
  const int64_t ms = std::min<int64_t>(durationMs, std::numeric_limits<int>::max());
  haptics.Vibrate(static_cast<int>(ms), settings->vibrationAmplitude);
  haptics.Impact(impact);
}
