#include "components/effects/VibrationPulse.h"

#include "foundation/GameSettings.h"
#include "platform/Platform.h"
#include "storage/UserDBManager.h"

void VibrationPulse() {
  if (const GameSettings* settings = GameSettings::Instance())
    VibrationPulse(static_cast<int>(settings->vibrationDuration));
}

void VibrationPulse(int durationMs) {
  if (!UserDBManager::user || !UserDBManager::user->Current().isVibration) return;
  GameSettings* settings = GameSettings::Instance();
  if (!settings) return;
  HapticsService& haptics = Platform::Haptics();
  haptics.Vibrate(durationMs, settings->vibrationAmplitude);
  haptics.Impact(ImpactStyle::Light);
}
