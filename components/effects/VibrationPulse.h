#pragma once
// The game's vibration pulse: GameSettings::vibrationDuration milliseconds at
// vibrationAmplitude, with the light impact haptic; nothing while the profile has vibration off.

#include <cstdint>

#include "platform/HapticsService.h"

void VibrationPulse();
/// A pulse of `durationMs` (at most what an int holds; the letter wheel's clicks are half the
/// usual length) at GameSettings::vibrationAmplitude with
/// the `impact` haptic; nothing while the profile has vibration off.
void VibrationPulse(int64_t durationMs, ImpactStyle impact = ImpactStyle::Light);
