#pragma once
// A sound on a game object: one clip at a time, restarted from its beginning by Play. Volume is
// 0..1; mute silences without stopping. With playOnAwake the clip starts whenever the component
// is enabled; disabling stops it, and a disabled source refuses to play (logged).

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

class AudioSource : public Behaviour {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = true;
  bool mute = false;

  void Play();
  void Stop();
  bool isPlaying() const;
  /// Seconds into the clip (by the real-time clock).
  float time() const;

  void OnEnable() override;
  void OnDisable() override;
  ~AudioSource() override;

  static void Describe(Fields<AudioSource> f) {
    f("clip", &AudioSource::clip)("volume", &AudioSource::volume)("loop", &AudioSource::loop);
    f("playOnAwake", &AudioSource::playOnAwake)("mute", &AudioSource::mute);
  }

 private:
  friend class AudioSystem;
  std::shared_ptr<AudioClip> playing_;  // what Play started, kept alive while it sounds
  double startedAt_ = 0;
  int channel_ = -1;
  bool loopPlaying_ = false;
  int appliedVolume_ = -1;
};
