/*
 * Turns a request for a sound type into a clip playing on a source. Init builds the pool and a
 * lookup table from type to setting. PlaySound then chooses the source, leaves it in the static
 * currentAudioSource and calls the setting's Play, which reads it back from there.
 */
#include "foundation/AudioSettings.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "foundation/NumberText.h"
#include "foundation/SettingsInstance.h"
#include "foundation/URandom.h"

void SoundSetting::Play() const {
  AudioSource* source = AudioSettings::currentAudioSource.get();
  if (!source || clips.empty()) return;
  source->clip = clips[static_cast<size_t>(URandom::gameplay().Range(0, static_cast<int>(clips.size())))];
  source->volume = volume;
  source->Play();
  std::string name;
  for (const auto& [type, text] : EnumNames(SoundTypes{}))
    if (type == soundTypes) name = text;
  Debug::Log("Play sound = " + name + " volume = " + NumberText::ToString(volume));
}

namespace {
bool g_initialized = false;
}

AudioSettings* AudioSettings::Instance() {
  if (!g_initialized) Init();
  return SettingsInstance<AudioSettings>::Get();
}

void AudioSettings::Init() {
  AudioSettings* settings = SettingsInstance<AudioSettings>::Get();
  if (!settings) return;
  // Set only once the asset was found, so a missing asset is looked for again on the next
  // Instance() call.
  g_initialized = true;
  settings->MakePool();
  // The table points into soundSettings, so that vector must not grow or be reordered afterwards.
  // When a type is listed twice, emplace keeps the first entry.
  for (const auto& s : settings->soundSettings) settings->_soundSettingsDict.emplace(s.soundTypes, &s);
}

void AudioSettings::MakePool() {
  if (!World::TryCurrent()) return;
  GameObject* holder = GameObject::Create("AudioSource");
  DontDestroyOnLoad(holder);
  universalAudioSource.clear();
  for (int i = 0; i < MaxAudioSourceCount; ++i) {
    auto* source = holder->AddComponent<AudioSource>();
    source->loop = false;
    source->playOnAwake = false;
    universalAudioSource.emplace_back(source);
  }
}

void AudioSettings::PlaySound(SoundTypes soundType, AudioSource* audioSource) {
  if (!soundAllowed || !soundAllowed()) return;
  // Moves on even when the caller brings its own source: 13 gives 14, then 14 gives 15 and wraps
  // to 0.
  if (++_currentAudioSourceIndex >= MaxAudioSourceCount) _currentAudioSourceIndex = 0;
  // The pool lives in a world; a new world (a test, a restart) gets a new pool.
  if (!audioSource && (universalAudioSource.empty() || !universalAudioSource.front())) MakePool();
  currentAudioSource = audioSource ? audioSource
                                   : (universalAudioSource.empty()
                                          ? nullptr
                                          : universalAudioSource[static_cast<size_t>(_currentAudioSourceIndex)].get());
  auto it = _soundSettingsDict.find(soundType);
  if (it != _soundSettingsDict.end()) it->second->Play();
}
