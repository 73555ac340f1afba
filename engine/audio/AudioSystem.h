#pragma once
// The world's audio: the audio device and our mixer on it when there is one, the sources playing
// on it, the one music channel and the configuration. Headless runs and tests never open a
// device: sources then keep their playing state by the real-time clock (a clip plays for its
// length), and nothing is heard. Added to the world on first use; the app opens the device for a
// window. The mixer runs on SDL's audio thread; every call into it here holds the device's lock.
//
// Each frame (in the animation step) the volumes and mutes of playing sources reach the mixer.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/EngineSystem.h"

class AudioSource;
class AudioClip;

struct AudioConfiguration {
  /// The device's samples per second, which every clip is converted to.
  int sampleRate = 44100;
  /// Samples per mixing buffer: smaller is quicker to react, larger is safer from drop-outs.
  int dspBufferSize = 1024;
  int speakerChannels = 2;
};

class AudioSystem : public EngineSystem {
 public:
  ~AudioSystem() override;
  static AudioSystem& Current();

  /// Opens the mixer device with the current configuration; false (logged) if it cannot.
  bool OpenDevice();
  bool deviceOpen() const { return open_; }
  AudioConfiguration GetConfiguration() const { return config_; }
  /// Takes a new configuration; with a device open, it is reopened with it (every sound stops).
  bool Reset(const AudioConfiguration& config);
  /// Scales every source, 0..1.
  float masterVolume = 1;

  /// Step 1: the scripted microphone's samples for this frame.
  void PollInput() override;
  void AnimationStep() override;

  // For AudioSource: a mixer channel of its own while it plays.
  int Play(AudioSource* source, AudioClip& clip, bool loop);
  void Stop(AudioSource* source, int channel);
  bool Playing(const AudioSource* source, int channel) const;
  void Forget(AudioSource* source);

  /// The one music channel (the track is decoded whole when it starts, as sounds are).
  void PlayMusic(const std::shared_ptr<AudioClip>& clip, bool loop);
  void StopMusic();
  bool musicPlaying() const;
  std::shared_ptr<AudioClip> musicClip() const { return music_; }
  float musicVolume = 1;
  bool musicMute = false;

 private:
  void CloseDevice();
  void ApplyMusicVolume();
  /// The mixer volume a source plays at: its own times the master volume, 0 when muted.
  int SourceVolume(const AudioSource& source) const;
  AudioConfiguration config_;
  bool open_ = false;
  std::vector<AudioSource*> channels_;  // owner of each mixer channel, null when free
  std::vector<AudioSource*> playing_;   // sources with a channel, for the volume pass
  std::shared_ptr<AudioClip> music_;
  bool musicLoop_ = false;
  double musicStarted_ = 0;
  bool musicOnMixer_ = false;
  uint32_t device_ = 0;  // SDL_AudioDeviceID
  std::unique_ptr<AudioMixer> mixer_;
};
