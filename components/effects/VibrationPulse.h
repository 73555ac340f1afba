#pragma once
// The game's vibration pulse: GameSettings::vibrationDuration milliseconds at
// vibrationAmplitude, with the light impact haptic; nothing while the profile has vibration off.
void VibrationPulse();
