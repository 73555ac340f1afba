/*
 * Starts and stops one clip through the AudioSystem and reports its progress. Play copies the clip
 * and loop settings, so changing those fields takes effect at the next Play.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

AudioSource::~AudioSource() {
  // Looks the system up without creating one, unlike AudioSystem::Current, so destroying a source
  // while the world goes away adds nothing to it.
  if (channel_ >= 0)
    if (World* w = World::TryCurrent())
      if (auto* system = w->GetSystem<AudioSystem>()) system->Forget(this);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Debug::LogWarning(fmt::format("Cannot play a disabled audio source on '{}'", gameObject()->name));
    return;
  }
  AudioSystem& audio = AudioSystem::Current();
  // Comes before the clip is checked, so Play with no clip still ends the earlier sound.
  audio.Stop(this, channel_);
  playing_ = clip;
  if (!playing_) return;
  startedAt_ = Time::realtimeSinceStartupAsDouble;
  loopPlaying_ = loop;
  channel_ = audio.Play(this, *playing_, loop);
}

void AudioSource::Stop() {
  if (channel_ >= 0) AudioSystem::Current().Stop(this, channel_);
  playing_.reset();
}

bool AudioSource::isPlaying() const {
  if (!playing_) return false;
  AudioSystem& audio = AudioSystem::Current();
  // With a device the mixer knows when the clip ends. Without one the clock decides: a 2-second
  // clip counts as playing for 2 real seconds.
  if (audio.deviceOpen()) return audio.Playing(this, channel_);
  return loopPlaying_ || time() < playing_->length;
}

float AudioSource::time() const {
  if (!playing_) return 0;
  float t = static_cast<float>(Time::realtimeSinceStartupAsDouble - startedAt_);
  return loopPlaying_ && playing_->length > 0 ? Mathf::Repeat(t, playing_->length) : std::min(t, playing_->length);
}
