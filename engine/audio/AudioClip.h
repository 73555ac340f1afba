#pragma once
// A sound loaded by path from a .wav or .ogg file under the asset roots. Its length is read from
// the file without opening an audio device, so silent runs know how long sounds last; the
// samples are decoded for the device on the first play with one.

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/data/Resources.h"

struct Mix_Chunk;

class AudioClip {
 public:
  ~AudioClip();
  std::string name;
  std::filesystem::path file;
  float length = 0;    // seconds
  int frequency = 0;   // samples per second
  int channels = 0;

  /// Reads the header of a WAV (RIFF) or Ogg Vorbis file; false with `error` for anything else.
  static std::shared_ptr<AudioClip> Open(const std::filesystem::path& file, std::string& error);
  /// The decoded chunk for the mixer (the device must be open); null if it cannot be decoded.
  /// Decoded again after the device was reopened in another format.
  Mix_Chunk* chunk();
  /// Bumped by the audio system whenever it opens the device.
  static inline int deviceGeneration = 0;

 private:
  Mix_Chunk* chunk_ = nullptr;
  int chunkGeneration_ = -1;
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
