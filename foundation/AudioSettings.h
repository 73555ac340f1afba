#pragma once
// The game's one-shot sound player and its authored list of sounds (Settings/AudioSettings).
// A sound is asked for by type; one of the type's clips is picked at random (gameplay stream) and
// played on the next source of a pool of 15, so up to 15 effects overlap. Nothing plays while the
// profile has sound off. Music is not played here.

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/SettingsAsset.h"

enum class SoundTypes {
  TapButton = 0,
  FillElement = 1,
  WarningElement = 2,
  LineFill = 3,
  ErrorElement = 4,
  HintFillElement = 5,
  Victory = 6,
  ZeroLife = 7,
  SwipeWindow = 8,
  HintPopup = 9,
  PreComplete = 10,
};
constexpr auto EnumNames(SoundTypes) {
  using S = SoundTypes;
  return std::array{std::pair{S::TapButton, "TapButton"},       std::pair{S::FillElement, "FillElement"},
                    std::pair{S::WarningElement, "WarningElement"}, std::pair{S::LineFill, "LineFill"},
                    std::pair{S::ErrorElement, "ErrorElement"},   std::pair{S::HintFillElement, "HintFillElement"},
                    std::pair{S::Victory, "Victory"},             std::pair{S::ZeroLife, "ZeroLife"},
                    std::pair{S::SwipeWindow, "SwipeWindow"},     std::pair{S::HintPopup, "HintPopup"},
                    std::pair{S::PreComplete, "PreComplete"}};
}

struct SoundSetting {
  SoundTypes soundTypes = SoundTypes::TapButton;
  std::vector<std::shared_ptr<AudioClip>> clips;
  float volume = 1;

  /// One of the clips, at `volume`, on AudioSettings::currentAudioSource.
  void Play() const;

  static void Describe(Fields<SoundSetting> f) {
    f("soundTypes", &SoundSetting::soundTypes)("clips", &SoundSetting::clips)("volume", &SoundSetting::volume);
  }
};

class AudioSettings : public SettingsAsset {
 public:
  static constexpr const char* SETTINGS_ASSET_PATH = "Settings/AudioSettings";
  static constexpr int MaxAudioSourceCount = 15;

  std::vector<SoundSetting> soundSettings;
  std::vector<Ref<AudioSource>> universalAudioSource;  // the pool
  int _currentAudioSourceIndex = 0;
  std::map<SoundTypes, const SoundSetting*> _soundSettingsDict;
  static inline Ref<AudioSource> currentAudioSource;

  /// Whether the profile has sound on; set where the profile is linked in (no profile: silent).
  static inline std::function<bool()> soundAllowed;

  /// The asset; the first access runs Init. Null while the asset is missing.
  static AudioSettings* Instance();
  /// Loads the asset, makes the pool ("AudioSource", kept across scene loads) and the type table.
  static void Init();
  /// Plays a sound of `soundType` on `audioSource`, or on the next pool source.
  void PlaySound(SoundTypes soundType, AudioSource* audioSource = nullptr);

  static void Describe(Fields<AudioSettings> f) { f("soundSettings", &AudioSettings::soundSettings); }

 private:
  void MakePool();
};
