#pragma once
// The sound mixer: a fixed number of channels and one music channel, each playing decoded
// samples (16-bit, interleaved, already in the device's rate and channel count) at its own
// volume, once or looping. `Mix` writes the next stretch of the output; the device's callback
// calls it on the audio thread, tests call it on a buffer of their own. The mixer holds no lock
// of its own: the audio system calls it only with the device locked. Samples are released only
// by the calls from the main thread (Play, Halt), never while mixing.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

/// What the device plays: 16-bit samples in the machine's byte order.
struct AudioFormat {
  int frequency = 44100;
  int channels = 2;
  bool operator==(const AudioFormat&) const = default;
};

/// A sound decoded for one `AudioFormat`.
struct AudioSamples {
  AudioFormat format;
  std::vector<int16_t> samples;  // interleaved, format.channels a frame
  size_t frames() const { return format.channels > 0 ? samples.size() / static_cast<size_t>(format.channels) : 0; }
};

/// Decodes a WAV or Ogg Vorbis file and converts it to `format`; null with `error` when it cannot.
std::shared_ptr<const AudioSamples> DecodeAudio(const std::filesystem::path& file, AudioFormat format,
                                                std::string& error);

class AudioMixer {
 public:
  static constexpr int kMaxVolume = 128;

  AudioMixer(int channels, AudioFormat format);
  AudioFormat format() const { return format_; }
  int channelCount() const { return static_cast<int>(channels_.size()); }

  /// Starts `samples` from their beginning on `channel`, in place of what played there; the
  /// channel keeps its volume. Samples made for another format are not played.
  void Play(int channel, std::shared_ptr<const AudioSamples> samples, bool loop);
  /// Stops `channel` (-1: every channel).
  void Halt(int channel);
  /// False once a clip that does not loop has played to its end, or after Halt.
  bool Playing(int channel) const;
  /// 0..kMaxVolume, clamped.
  void SetVolume(int channel, int volume);

  void PlayMusic(std::shared_ptr<const AudioSamples> samples, bool loop);
  void HaltMusic();
  bool MusicPlaying() const { return music_.playing; }
  void SetMusicVolume(int volume);

  /// Writes `frames` frames of the mix of every playing channel to `out` (silence when none
  /// plays), moving each channel on; clips that end stop their channel.
  void Mix(int16_t* out, int frames);

 private:
  struct Channel {
    std::shared_ptr<const AudioSamples> samples;
    size_t position = 0;  // in frames
    int volume = kMaxVolume;
    bool loop = false;
    bool playing = false;
  };
  void MixChannel(Channel& channel, int frames);
  static void Start(Channel& channel, std::shared_ptr<const AudioSamples> samples, bool loop);

  AudioFormat format_;
  std::vector<Channel> channels_;
  Channel music_;
  std::vector<int32_t> sum_;  // the mix before it is clipped to 16 bits
};
