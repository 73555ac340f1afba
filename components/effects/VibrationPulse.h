#pragma once
// The game's vibration pulse: GameSettings::vibrationDuration milliseconds at
// vibrationAmplitude, with the light impact haptic; nothing while the profile has vibration off.
void VibrationPulse();
/// The same pulse for `durationMs` milliseconds (the letter wheel's clicks are half as long).
void VibrationPulse(int durationMs);
