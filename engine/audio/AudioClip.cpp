/*
 * Gets a sound's channels, rate and length from its file's headers, and caches the samples decoded
 * for one output format. Open reads the whole file and offers the bytes to the WAV reader, then
 * the Ogg reader. A reader returns false with an empty error when the file is not its kind; a
 * non-empty error rejects the clip whatever was returned.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Debug.h"

namespace {
uint32_t Le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

bool ReadWav(const std::vector<unsigned char>& b, AudioClip& clip, std::string& error) {
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) return false;
  int bytesPerFrame = 0;
  // Walks the RIFF chunks: a four-byte tag, a size, then the body. The format chunk must come
  // before the data chunk, since the length is worked out from its rate and frame size.
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = Le32(&b[at + 4]);
    const unsigned char* body = &b[at + 8];
    if (!std::memcmp(&b[at], "fmt ", 4) && size >= 16 && at + 8 + 16 <= b.size()) {
      clip.channels = Le16(body + 2);
      clip.frequency = static_cast<int>(Le32(body + 4));
      bytesPerFrame = Le16(body + 12);
    } else if (!std::memcmp(&b[at], "data", 4)) {
      if (!bytesPerFrame || !clip.frequency) break;
      // A size larger than the rest of the file is cut to the bytes present. With 4 bytes a frame
      // at 44100 Hz, 176400 bytes are 44100 frames, so 1 second.
      const size_t bytes = std::min<size_t>(size, b.size() - at - 8);
      clip.length = static_cast<float>(bytes / static_cast<size_t>(bytesPerFrame)) / static_cast<float>(clip.frequency);
      return true;
    }
    at += 8 + size + (size & 1);
  }
  error = "a WAV file without a readable format and data";
  return false;
}

// Ogg Vorbis: the rate is in the identification header, the length is the granule position (in
// samples) of the last page.
bool ReadOgg(const std::vector<unsigned char>& b, AudioClip& clip, std::string& error) {
  if (b.size() < 4 || std::memcmp(b.data(), "OggS", 4)) return false;
  static const unsigned char kVorbis[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  auto id = std::search(b.begin(), b.end(), std::begin(kVorbis), std::end(kVorbis));
  const size_t at = static_cast<size_t>(id - b.begin());
  if (id == b.end() || at + 16 > b.size()) {
    error = "an Ogg file without a Vorbis stream";
    // True only means that the file is an Ogg; Open rejects it because of the error.
    return true;
  }
  clip.channels = b[at + 11];
  clip.frequency = static_cast<int>(Le32(&b[at + 12]));
  // Searching backwards makes the first match the last page. A granule position of 88200 at 44100
  // Hz gives 2 seconds.
  for (size_t p = b.size() - 4; p > 0; --p) {
    if (b[p] != 'O' || std::memcmp(&b[p], "OggS", 4) || p + 14 > b.size()) continue;
    uint64_t granule = 0;
    for (int i = 7; i >= 0; --i) granule = granule << 8 | b[p + 6 + static_cast<size_t>(i)];
    if (clip.frequency > 0) clip.length = static_cast<float>(static_cast<double>(granule) / clip.frequency);
    break;
  }
  return true;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Open(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be read";
    return nullptr;
  }
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto clip = std::make_shared<AudioClip>();
  clip->file = file;
  error.clear();
  if (!ReadWav(bytes, *clip, error) && !ReadOgg(bytes, *clip, error) && error.empty())
    error = "neither a WAV nor an Ogg Vorbis file";
  if (!error.empty()) return nullptr;
  return clip;
}

std::shared_ptr<const AudioSamples> AudioClip::Decoded(AudioFormat format) {
  if (decodedFormat_ == format) return decoded_;
  // Stored before decoding, so a failure is remembered too: later calls with this format return
  // null without reading the file or logging again.
  decodedFormat_ = format;
  std::string error;
  decoded_ = DecodeAudio(file, format, error);
  if (!decoded_) Debug::LogError(fmt::format("{}: cannot be decoded: {}", file.string(), error));
  return decoded_;
}
