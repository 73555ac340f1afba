/*
 * Connects audio sources and music to a mixer that SDL's audio thread drains. Ownership of a
 * channel is recorded in three places that must agree: channels_ maps a channel to its source,
 * playing_ lists the sources for the volume pass, and each source holds its channel_. Play fills
 * them and Forget clears them. Mixer state that the callback also uses is touched under a
 * DeviceLock. With no device open, sources get channel -1 and music is timed by the clock.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {
constexpr int kChannels = 32;
// Clamps to 0..1 and rounds to the mixer's scale: 0.5 gives 64, and anything above 1 gives 128.
int MixerVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * AudioMixer::kMaxVolume + 0.5f); }

// Holds the device's lock, which SDL also holds while the mixer fills a buffer.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

void MixInto(void* mixer, Uint8* stream, int bytes) {
  auto& m = *static_cast<AudioMixer*>(mixer);
  // SDL counts in bytes, the mixer in frames: 4096 bytes of 16-bit stereo are 1024 frames.
  m.Mix(reinterpret_cast<int16_t*>(stream), bytes / (m.format().channels * static_cast<int>(sizeof(int16_t))));
}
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
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Debug::LogError(fmt::format("Cannot open the audio device: {}; sounds stay silent", SDL_GetError()));
    return false;
  }
  // The mixer works in the format asked for; SDL converts to what the hardware takes.
  const bool valid = config_.sampleRate > 0 && config_.speakerChannels >= 1 && config_.speakerChannels <= 8 &&
                     config_.dspBufferSize >= 1 && config_.dspBufferSize <= 65535;
  auto mixer = std::make_unique<AudioMixer>(kChannels, AudioFormat{config_.sampleRate, config_.speakerChannels});
  SDL_AudioSpec want{};
  want.freq = config_.sampleRate;
  want.format = AUDIO_S16SYS;
  // The limits in `valid` keep both narrowing casts exact whenever the device is really opened.
  want.channels = static_cast<Uint8>(config_.speakerChannels);
  want.samples = static_cast<Uint16>(config_.dspBufferSize);
  want.callback = MixInto;
  // The callback keeps this raw pointer. Moving the unique_ptr into mixer_ later does not change
  // the address, but the mixer has to outlive the device.
  want.userdata = mixer.get();
  SDL_AudioSpec have{};
  device_ = valid ? SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0) : 0;
  if (device_ == 0) {
    Debug::LogError(fmt::format("Cannot open the audio device: {}; sounds stay silent",
                                valid ? SDL_GetError() : "no such sample rate, speaker count or buffer size"));
    // Balances the SDL_InitSubSystem above, so a later attempt starts afresh.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  mixer_ = std::move(mixer);
  channels_.assign(kChannels, nullptr);
  open_ = true;
  // SDL opens a device paused; mixing starts only here, once the members are set.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioSystem::CloseDevice() {
  if (!open_) return;
  // Has to come while the device and mixer exist, since it locks the one and halts the other. It
  // also forgets the clip, so music does not resume after a Reset.
  StopMusic();
  for (AudioSource* s : playing_) s->channel_ = -1;
  playing_.clear();
  channels_.clear();
  SDL_CloseAudioDevice(device_);  // waits for a buffer being mixed
  device_ = 0;
  // Only after the device is closed, because until then the callback may still be using the mixer.
  mixer_.reset();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

bool AudioSystem::Reset(const AudioConfiguration& config) {
  config_ = config;
  // With no device open the settings are just kept for the next OpenDevice. Otherwise the device
  // is reopened, and what was playing is not restarted.
  if (!open_) return true;
  CloseDevice();
  return OpenDevice();
}

int AudioSystem::Play(AudioSource* source, AudioClip& clip, bool loop) {
  if (!open_) return -1;
  // Decoding can be slow, so it is done before the lock is taken and does not hold up the audio
  // thread.
  auto samples = clip.Decoded(mixer_->format());
  if (!samples) return -1;
  DeviceLock lock(device_);
  int channel = -1;
  // A channel is free if it has no owner or if its owner's clip has run out; such an owner stays
  // recorded until the channel is reused or stopped.
  for (int i = 0; i < kChannels && channel < 0; ++i)
    if (!channels_[static_cast<size_t>(i)] || !mixer_->Playing(i)) channel = i;
  if (channel < 0) {
    Debug::LogWarning("Every audio channel is busy; a sound is dropped");
    return -1;
  }
  // Without this the earlier owner would keep the channel number, and the volume pass would apply
  // its volume to the new sound.
  if (AudioSource* previous = channels_[static_cast<size_t>(channel)]) Forget(previous);
  // The source's volume from the first buffer on, not from the next frame's volume pass.
  source->appliedVolume_ = SourceVolume(*source);
  mixer_->SetVolume(channel, source->appliedVolume_);
  mixer_->Play(channel, std::move(samples), loop);
  channels_[static_cast<size_t>(channel)] = source;
  playing_.push_back(source);
  return channel;
}

void AudioSystem::Stop(AudioSource* source, int channel) {
  // The channel may have passed to another source after this one's clip ended, so it is halted
  // only if this source still owns it.
  if (open_ && channel >= 0 && channels_[static_cast<size_t>(channel)] == source) {
    DeviceLock lock(device_);
    mixer_->Halt(channel);
  }
  Forget(source);
}

bool AudioSystem::Playing(const AudioSource* source, int channel) const {
  if (!open_ || channel < 0 || channels_[static_cast<size_t>(channel)] != source) return false;
  DeviceLock lock(device_);
  return mixer_->Playing(channel);
}

// Clears the records only and does not silence the channel; Stop halts it first.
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
  DeviceLock lock(device_);
  // Compares each volume with the one last applied, so the mixer is called only for sources whose
  // volume, mute or master volume has changed the result.
  for (AudioSource* s : playing_) {
    const int v = SourceVolume(*s);
    if (v != s->appliedVolume_) mixer_->SetVolume(s->channel_, s->appliedVolume_ = v);
  }
  ApplyMusicVolume();
}

// ---- music ----

void AudioSystem::PlayMusic(const std::shared_ptr<AudioClip>& clip, bool loop) {
  StopMusic();
  if (!clip) return;
  music_ = clip;
  musicLoop_ = loop;
  // Noted before the device check, because without a device musicPlaying works from this time.
  musicStarted_ = Time::realtimeSinceStartupAsDouble;
  if (!open_) return;
  auto samples = clip->Decoded(mixer_->format());
  if (!samples) return;
  DeviceLock lock(device_);
  // Set before ApplyMusicVolume, which does nothing while it is false. The volume in turn is set
  // before the music starts, so its first buffer is already right.
  musicOnMixer_ = true;
  ApplyMusicVolume();
  mixer_->PlayMusic(std::move(samples), loop);
}

void AudioSystem::StopMusic() {
  if (musicOnMixer_) {
    DeviceLock lock(device_);
    mixer_->HaltMusic();
    musicOnMixer_ = false;
  }
  music_.reset();
}

bool AudioSystem::musicPlaying() const {
  if (!music_) return false;
  if (open_) {
    // The device is open but the clip could not be decoded, so nothing sounds.
    if (!musicOnMixer_) return false;
    DeviceLock lock(device_);
    return mixer_->MusicPlaying();
  }
  return musicLoop_ || Time::realtimeSinceStartupAsDouble - musicStarted_ < music_->length;
}

int AudioSystem::SourceVolume(const AudioSource& source) const {
  // The product is clamped, not each factor: a source volume of 2 with a master volume of 0.5
  // plays at full volume.
  return source.mute ? 0 : MixerVolume(source.volume * masterVolume);
}

// With the device locked.
void AudioSystem::ApplyMusicVolume() {
  if (musicOnMixer_) mixer_->SetMusicVolume(musicMute ? 0 : MixerVolume(musicVolume * masterVolume));
}
