#pragma once
// The sounds of the screens: the tap every button plays before it acts, and the level end's and
// the error marks' sounds. Silent while the sound settings asset is missing.

#include "foundation/AudioSettings.h"

inline void PlayScreenSound(SoundTypes sound) {
  if (AudioSettings* audio = AudioSettings::Instance()) audio->PlaySound(sound);
}

inline void PlayTap() { PlayScreenSound(SoundTypes::TapButton); }
