#pragma once
// A sound loaded by path from a .wav or .ogg file under the asset roots. Its length is read from
// the file without opening an audio device, so silent runs know how long sounds last; the
// samples are decoded for the device on the first play with one (engine/audio/AudioMixer.h).

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/data/Resources.h"

class AudioClip {
 public:
  std::string name;
  std::filesystem::path file;
  float length = 0;    // seconds
  int frequency = 0;   // samples per second
  int channels = 0;

  /// Reads the header of a WAV (RIFF) or Ogg Vorbis file; false with `error` for anything else.
  static std::shared_ptr<AudioClip> Open(const std::filesystem::path& file, std::string& error);
  /// The samples converted to `format`, decoded on the first call and again when the format
  /// changes; null (with one error line naming the file) if the file cannot be decoded.
  std::shared_ptr<const AudioSamples> Decoded(AudioFormat format);

 private:
  std::shared_ptr<const AudioSamples> decoded_;
  AudioFormat decodedFormat_{0, 0};  // what decoded_ was made for, or failed for
};

template <>
struct ResourceLoader<AudioClip> {
  static constexpr std::array extensions{".wav", ".ogg"};
  static std::shared_ptr<AudioClip> Load(const ResourceFile& file, std::string& error) {
    auto clip = AudioClip::Open(file.fullPath, error);
    if (clip) clip->name = file.path;
    else error = file.fileName + ": " + error;
    return clip;
  }
};
