/*
 * Turns sound files into 16-bit samples in one output format and mixes them. DecodeAudio picks a
 * decoder by the file's first four bytes, and both decoders pass their output through Convert,
 * which appends to one sample vector. Play and PlayMusic hand such samples to a channel through
 * Start. Each Mix call adds the playing channels into a 32-bit buffer, moves their positions on
 * and clips the sum to 16 bits.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fmt/format.h>

namespace {
// Appends `bytes` of samples in the source's format to `out`, converted to `to` in one pass
// over the whole clip (a streaming converter would hold back the last few hundred frames).
bool Convert(const void* data, size_t bytes, SDL_AudioFormat fromFormat, int fromChannels, int fromRate,
             AudioFormat to, std::vector<int16_t>& out, std::string& error) {
  SDL_AudioCVT cvt;
  if (fromChannels <= 0 || fromChannels > 255 || fromRate <= 0 ||
      SDL_BuildAudioCVT(&cvt, fromFormat, static_cast<Uint8>(fromChannels), fromRate, AUDIO_S16SYS,
                        static_cast<Uint8>(to.channels), to.frequency) < 0) {
    error = fromChannels <= 0 || fromRate <= 0 ? "no channels or no sample rate" : SDL_GetError();
    return false;
  }
  const size_t frameBytes = SDL_AUDIO_BITSIZE(fromFormat) / 8 * static_cast<size_t>(fromChannels);
  // Drops an incomplete frame at the end: 1003 bytes of 16-bit stereo, at 4 bytes a frame, become
  // 1000.
  bytes -= bytes % frameBytes;
  // SDL counts the buffer in int, and the conversion may need len_mult times the input size, so
  // the limit is divided by that factor.
  if (bytes > static_cast<size_t>(INT32_MAX / std::max(cvt.len_mult, 1))) {
    error = "too long";
    return false;
  }
  // SDL_ConvertAudio works in place, so the buffer has to hold the largest intermediate result,
  // not just the input.
  std::vector<uint8_t> buffer(bytes * static_cast<size_t>(cvt.len_mult));
  std::memcpy(buffer.data(), data, bytes);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    error = SDL_GetError();
    return false;
  }
  // When the formats already match no conversion runs and len_cvt is not filled in, so the input
  // size counts.
  const size_t converted = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : bytes;
  const size_t had = out.size();
  out.resize(had + converted / sizeof(int16_t));
  std::memcpy(out.data() + had, buffer.data(), converted / sizeof(int16_t) * sizeof(int16_t));
  return true;
}

bool DecodeWav(const std::filesystem::path& file, AudioFormat to, std::vector<int16_t>& out, std::string& error) {
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.string().c_str(), &spec, &data, &bytes)) {
    error = SDL_GetError();
    return false;
  }
  const bool ok = Convert(data, bytes, spec.format, spec.channels, spec.freq, to, out, error);
  // SDL allocated the data, and Convert has copied what it needs, so it is freed whether or not
  // the conversion worked.
  SDL_FreeWAV(data);
  return ok;
}

const char* VorbisError(long code) {
  switch (code) {
    case OV_EREAD: return "a read error";
    case OV_ENOTVORBIS: return "not Vorbis data";
    case OV_EVERSION: return "an unknown Vorbis version";
    case OV_EBADHEADER: return "a bad Vorbis header";
    case OV_EFAULT: return "a fault in the Vorbis decoder";
    case OV_HOLE: return "a gap in the data";
    case OV_EBADLINK: return "a damaged stream";
    default: return "a damaged Vorbis stream";
  }
}

// Each logical stream of a chained file may have its own rate and channels: the decoded samples
// are converted a stream at a time.
bool DecodeOgg(const std::filesystem::path& file, AudioFormat to, std::vector<int16_t>& out, std::string& error) {
  std::FILE* in = std::fopen(file.string().c_str(), "rb");
  if (!in) {
    error = std::strerror(errno);
    return false;
  }
  OggVorbis_File vorbis;
  if (const int code = ov_open_callbacks(in, &vorbis, nullptr, 0, OV_CALLBACKS_DEFAULT); code != 0) {
    // A failed open leaves the file with the caller. After a successful one ov_clear closes it, so
    // it must not be closed here as well.
    std::fclose(in);
    error = VorbisError(code);
    return false;
  }
  std::vector<char> pending;  // 16-bit samples of the current logical stream
  int section = -1, channels = 0, rate = 0;
  bool ok = true;
  // Converts what is pending with the current channels and rate, so it has to run before those are
  // replaced by the next stream's. Once a conversion has failed, ok stays false and later flushes
  // only empty the buffer.
  auto flush = [&] {
    ok = ok && Convert(pending.data(), pending.size(), AUDIO_S16SYS, channels, rate, to, out, error);
    pending.clear();
  };
  char buffer[8192];
  for (;;) {
    int current = 0;
    // Asks for signed 16-bit samples in the machine's byte order, which is what flush tells
    // Convert to expect. One call may return less than a full buffer; 0 is the end and a negative
    // value an error, a gap included.
    const long got = ov_read(&vorbis, buffer, sizeof buffer, SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &current);
    if (got == 0) break;
    if (got < 0) {
      ok = false;
      error = VorbisError(got);
      break;
    }
    // Section starts at -1, so the first read also comes through here and sets the channels and
    // rate.
    if (current != section) {
      if (!pending.empty()) flush();
      const vorbis_info* info = ov_info(&vorbis, current);
      section = current;
      channels = info ? info->channels : 0;
      rate = info ? static_cast<int>(info->rate) : 0;
    }
    pending.insert(pending.end(), buffer, buffer + got);
  }
  if (ok && !pending.empty()) flush();
  ov_clear(&vorbis);  // closes the file
  if (ok && out.empty()) {
    ok = false;
    error = "no samples";
  }
  return ok;
}
}  // namespace

std::shared_ptr<const AudioSamples> DecodeAudio(const std::filesystem::path& file, AudioFormat format,
                                                std::string& error) {
  auto decoded = std::make_shared<AudioSamples>();
  decoded->format = format;
  error.clear();
  if (format.channels <= 0 || format.frequency <= 0) {
    error = "the device has no channels or no sample rate";
    return nullptr;
  }
  char magic[4] = {};
  if (std::FILE* in = std::fopen(file.string().c_str(), "rb")) {
    const size_t read = std::fread(magic, 1, sizeof magic, in);
    std::fclose(in);
    if (read != sizeof magic) std::memset(magic, 0, sizeof magic);
  } else {
    error = std::strerror(errno);
    return nullptr;
  }
  // Whatever does not start as an Ogg, a file shorter than four bytes included, goes to SDL's WAV
  // loader, which supplies the error text if it is no WAV either.
  const bool ok = !std::memcmp(magic, "OggS", 4) ? DecodeOgg(file, format, decoded->samples, error)
                                                 : DecodeWav(file, format, decoded->samples, error);
  if (!ok) return nullptr;
  return decoded;
}

AudioMixer::AudioMixer(int channels, AudioFormat format)
    : format_(format), channels_(static_cast<size_t>(std::max(channels, 0))) {}

// Serves for starting and for stopping: null samples leave the channel idle and let go of the ones
// it held. The volume is left alone.
void AudioMixer::Start(Channel& channel, std::shared_ptr<const AudioSamples> samples, bool loop) {
  channel.samples = std::move(samples);
  channel.position = 0;
  channel.loop = loop;
  // Empty samples must not count as playing: with a length of 0 the loop in MixChannel would make
  // no progress, and a looping channel would never leave it.
  channel.playing = channel.samples && channel.samples->frames() > 0;
}

void AudioMixer::Play(int channel, std::shared_ptr<const AudioSamples> samples, bool loop) {
  if (channel < 0 || channel >= channelCount()) return;
  // Samples of another format would be read with the wrong frame width or speed. They are replaced
  // by null, so the channel falls silent and its earlier sound ends too.
  if (samples && samples->format != format_) samples.reset();
  Start(channels_[static_cast<size_t>(channel)], std::move(samples), loop);
}

void AudioMixer::Halt(int channel) {
  // Any negative number halts every channel; a number past the end matches none.
  for (int i = 0; i < channelCount(); ++i)
    if (channel < 0 || i == channel) Start(channels_[static_cast<size_t>(i)], nullptr, false);
}

bool AudioMixer::Playing(int channel) const {
  return channel >= 0 && channel < channelCount() && channels_[static_cast<size_t>(channel)].playing;
}

void AudioMixer::SetVolume(int channel, int volume) {
  if (channel >= 0 && channel < channelCount())
    channels_[static_cast<size_t>(channel)].volume = std::clamp(volume, 0, kMaxVolume);
}

void AudioMixer::PlayMusic(std::shared_ptr<const AudioSamples> samples, bool loop) {
  if (samples && samples->format != format_) samples.reset();
  Start(music_, std::move(samples), loop);
}

void AudioMixer::HaltMusic() { Start(music_, nullptr, false); }

void AudioMixer::SetMusicVolume(int volume) { music_.volume = std::clamp(volume, 0, kMaxVolume); }

// Adds up to `frames` frames of one channel to sum_, in runs that end at the end of the clip. A
// looping clip of 100 frames at position 90, asked for 30, gives a run of 10, wraps, gives 20 more
// and stops at position 20. Without looping it gives 10 and ends, and the rest stays as the other
// channels left it.
void AudioMixer::MixChannel(Channel& channel, int frames) {
  if (!channel.playing) return;
  const size_t width = static_cast<size_t>(format_.channels);
  const size_t length = channel.samples->frames();
  const int16_t* samples = channel.samples->samples.data();
  const int32_t volume = channel.volume;
  size_t done = 0;
  while (done < static_cast<size_t>(frames)) {
    const size_t run = std::min(static_cast<size_t>(frames) - done, length - channel.position);
    const int16_t* from = samples + channel.position * width;
    int32_t* to = sum_.data() + done * width;
    // At volume 0 only the adding is skipped. The position still moves, so a muted sound keeps its
    // place and ends on time.
    if (volume > 0)
      for (size_t i = 0; i < run * width; ++i) to[i] += from[i] * volume;
    done += run;
    channel.position += run;
    if (channel.position < length) continue;
    channel.position = 0;
    if (!channel.loop) {
      channel.playing = false;  // the samples go when the main thread next starts or halts it
      return;
    }
  }
}

void AudioMixer::Mix(int16_t* out, int frames) {
  if (frames <= 0) return;
  const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(format_.channels);
  // The buffer only grows, so the audio thread allocates here only when a larger stretch than
  // before is asked for.
  if (sum_.size() < count) sum_.resize(count);
  std::fill_n(sum_.begin(), count, 0);
  for (Channel& channel : channels_) MixChannel(channel, frames);
  MixChannel(music_, frames);
  // The samples were multiplied by volumes of 0 to 128, so dividing by 128 restores their scale.
  // Clipping comes after the whole sum: two samples of 20000 at full volume add up to 5120000,
  // which gives 40000 and is clipped to 32767.
  for (size_t i = 0; i < count; ++i)
    out[i] = static_cast<int16_t>(std::clamp(sum_[i] / kMaxVolume, int32_t{INT16_MIN}, int32_t{INT16_MAX}));
}
