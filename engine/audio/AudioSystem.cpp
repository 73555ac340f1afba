#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {
constexpr int kChannels = 32;
int MixerVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

AudioSystem& AudioSystem::Current() {
  World& world = World::Current();
  if (auto* system = world.GetSystem<AudioSystem>()) return *system;
  return *world.AddSystem(std::make_unique<AudioSystem>());
}

AudioSystem::~AudioSystem() {
  for (AudioSource* s : playing_) s->channel_ = -1;
  CloseDevice();
}

bool AudioSystem::OpenDevice() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudio(config_.sampleRate, AUDIO_S16SYS, config_.speakerChannels, config_.dspBufferSize) != 0) {
    Debug::LogError(fmt::format("Cannot open the audio device: {}; sounds stay silent", SDL_GetError()));
    return false;
  }
  Mix_AllocateChannels(kChannels);
  channels_.assign(kChannels, nullptr);
  open_ = true;
  ++AudioClip::deviceGeneration;
  return true;
}

void AudioSystem::CloseDevice() {
  if (!open_) return;
  StopMusic();
  Mix_HaltChannel(-1);
  for (AudioSource* s : playing_) s->channel_ = -1;
  playing_.clear();
  channels_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

bool AudioSystem::Reset(const AudioConfiguration& config) {
  config_ = config;
  if (!open_) return true;
  CloseDevice();
  return OpenDevice();
}

int AudioSystem::Play(AudioSource* source, AudioClip& clip, bool loop) {
  if (!open_) return -1;
  Mix_Chunk* chunk = clip.chunk();
  if (!chunk) return -1;
  int channel = -1;
  for (int i = 0; i < kChannels && channel < 0; ++i)
    if (!channels_[static_cast<size_t>(i)] || !Mix_Playing(i)) channel = i;
  if (channel < 0) {
    Debug::LogWarning("Every audio channel is busy; a sound is dropped");
    return -1;
  }
  if (AudioSource* previous = channels_[static_cast<size_t>(channel)]) Forget(previous);
  channel = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
  if (channel < 0) return -1;
  channels_[static_cast<size_t>(channel)] = source;
  playing_.push_back(source);
  source->appliedVolume_ = -1;
  return channel;
}

void AudioSystem::Stop(AudioSource* source, int channel) {
  if (open_ && channel >= 0 && channels_[static_cast<size_t>(channel)] == source) Mix_HaltChannel(channel);
  Forget(source);
}

bool AudioSystem::Playing(const AudioSource* source, int channel) const {
  return open_ && channel >= 0 && channels_[static_cast<size_t>(channel)] == source && Mix_Playing(channel);
}

void AudioSystem::Forget(AudioSource* source) {
  for (auto& owner : channels_)
    if (owner == source) owner = nullptr;
  std::erase(playing_, source);
  source->channel_ = -1;
}

void AudioSystem::PollInput() {
  if (Microphone::IsRecording()) 
    Microphone::Feed(Microphone::scriptedLevel(), Time::unscaledDeltaTime, Microphone::scriptedTone());
}

void AudioSystem::AnimationStep() {
  if (!open_) return;
  for (AudioSource* s : playing_) {
    int v = s->mute ? 0 : MixerVolume(s->volume * masterVolume);
    if (v != s->appliedVolume_) Mix_Volume(s->channel_, s->appliedVolume_ = v);
  }
  ApplyMusicVolume();
}

// ---- music ----

void AudioSystem::PlayMusic(const std::shared_ptr<AudioClip>& clip, bool loop) {
  StopMusic();
  if (!clip) return;
  music_ = clip;
  musicLoop_ = loop;
  musicStarted_ = Time::realtimeSinceStartupAsDouble;
  if (!open_) return;
  Mix_Music* stream = Mix_LoadMUS(clip->file.string().c_str());
  if (!stream) {
    Debug::LogError(fmt::format("{}: cannot be streamed: {}", clip->file.string(), Mix_GetError()));
    return;
  }
  musicStream_ = stream;
  ApplyMusicVolume();
  Mix_PlayMusic(stream, loop ? -1 : 1);
}

void AudioSystem::StopMusic() {
  if (musicStream_) {
    Mix_HaltMusic();
    Mix_FreeMusic(static_cast<Mix_Music*>(musicStream_));
    musicStream_ = nullptr;
  }
  music_.reset();
}

bool AudioSystem::musicPlaying() const {
  if (!music_) return false;
  if (open_) return musicStream_ && Mix_PlayingMusic();
  return musicLoop_ || Time::realtimeSinceStartupAsDouble - musicStarted_ < music_->length;
}

void AudioSystem::ApplyMusicVolume() {
  if (musicStream_) Mix_VolumeMusic(musicMute ? 0 : MixerVolume(musicVolume * masterVolume));
}
