// The mixer without a device: channels mixed into a buffer through the same call the audio
// thread makes, and sound files decoded and converted for the device's format.

#include <gtest/gtest.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Debug.h"
#include "tests/support/TempFolder.h"

namespace {
const std::filesystem::path kSounds = std::filesystem::path(QUIRK_ASSETS_DIR) / "Sounds";
// One channel makes a frame a single sample, so the expected buffers below can be written out by
// hand.
constexpr AudioFormat kMono{1000, 1};

// A clip of the given samples, interleaved in `format`.
std::shared_ptr<const AudioSamples> Samples(std::vector<int16_t> samples, AudioFormat format = kMono) {
  auto s = std::make_shared<AudioSamples>();
  s->format = format;
  s->samples = std::move(samples);
  return s;
}

std::vector<int16_t> Mix(AudioMixer& mixer, int frames) {
  // The buffer starts full of a value that is not silence, which shows that Mix overwrites what it
  // is given: adding to it, or leaving it alone when nothing plays, would let 12345 through.
  std::vector<int16_t> out(static_cast<size_t>(frames) * static_cast<size_t>(mixer.format().channels), 12345);
  mixer.Mix(out.data(), frames);
  return out;
}

using Out = std::vector<int16_t>;

TEST(AudioMixerTest, ChannelsAndMusicAddUpAtTheirVolumesAndTheSumIsClipped) {
  AudioMixer mixer(4, kMono);
  EXPECT_EQ(Mix(mixer, 3), (Out{0, 0, 0})) << "silence when nothing plays";

  mixer.Play(0, Samples({1000, 1000, 1000, 1000}), false);
  mixer.Play(2, Samples({-400, 800, -400, 800}), false);
  // Volumes scale linearly against kMaxVolume: 1000 at a half is 500, -400 at a quarter is -100,
  // and the music adds 64, so the first frame is 464 and the second 500 + 200 + 64 = 764.
  mixer.SetVolume(0, AudioMixer::kMaxVolume / 2);
  mixer.SetVolume(2, AudioMixer::kMaxVolume / 4);
  mixer.PlayMusic(Samples({64, 64, 64, 64}), false);
  mixer.SetMusicVolume(AudioMixer::kMaxVolume);
  EXPECT_EQ(Mix(mixer, 2), (Out{500 - 100 + 64, 500 + 200 + 64}));

  // New volumes act on clips already playing. The second buffer takes up samples three and four,
  // where only channel 2 is still heard, at full volume.
  mixer.SetVolume(0, 0);
  mixer.SetVolume(2, 9999);  // clamped to full
  mixer.SetMusicVolume(-5);  // clamped to silent
  EXPECT_EQ(Mix(mixer, 2), (Out{-400, 800}));

  // Loud clips together saturate instead of wrapping round.
  mixer.Play(1, Samples({30000, -30000}), false);
  // The four-sample clips have run out by now, so only channels 1 and 3 sound. Their sum of 60000
  // is held at 32767 and -60000 at -32768; wrapping would flip the sign.
  mixer.Play(3, Samples({30000, -30000}), false);
  mixer.SetVolume(1, AudioMixer::kMaxVolume);
  mixer.SetVolume(3, AudioMixer::kMaxVolume);
  EXPECT_EQ(Mix(mixer, 2), (Out{32767, -32768}));
}

TEST(AudioMixerTest, ALoopWrapsInsideABufferAndAClipThatEndsFreesItsChannel) {
  AudioMixer mixer(2, kMono);
  // No volume is set in this test, and the samples come out unchanged: a channel starts at full
  // volume, and so does the music further down.
  mixer.Play(0, Samples({1, 2, 3}), true);
  EXPECT_EQ(Mix(mixer, 7), (Out{1, 2, 3, 1, 2, 3, 1}));
  EXPECT_EQ(Mix(mixer, 2), (Out{2, 3})) << "the next buffer goes on where the last stopped";
  EXPECT_TRUE(mixer.Playing(0));

  // The loop has played nine samples and is back at 1, so the sums are 1 + 10, 2 + 20 and 3 + 30;
  // after that the loop goes on alone within the same buffer.
  mixer.Play(1, Samples({10, 20, 30}), false);
  EXPECT_EQ(Mix(mixer, 5), (Out{11, 22, 33, 1, 2}));
  EXPECT_FALSE(mixer.Playing(1)) << "played to its end";
  EXPECT_TRUE(mixer.Playing(0));
  EXPECT_EQ(Mix(mixer, 2), (Out{3, 1})) << "and is heard no more";

  // Playing again starts from the beginning; an empty clip never counts as playing.
  mixer.Play(1, Samples({10, 20, 30}), false);
  EXPECT_EQ(Mix(mixer, 1), (Out{12}));
  // The empty clip replaces one that still had two samples to play. Even with looping asked for,
  // the channel counts as free and adds nothing.
  mixer.Play(1, Samples({}), true);
  EXPECT_FALSE(mixer.Playing(1));
  EXPECT_EQ(Mix(mixer, 1), (Out{3}));
  // The loop stands at 1 again: 1 + 5, 2 + 6, then 3 alone once the music has ended.
  mixer.PlayMusic(Samples({5, 6}), false);
  EXPECT_EQ(Mix(mixer, 3), (Out{6, 8, 3}));
  EXPECT_FALSE(mixer.MusicPlaying());
}

TEST(AudioMixerTest, HaltStopsOneChannelOrEveryOneAndMusicApart) {
  constexpr AudioFormat kStereo{1000, 2};
  AudioMixer mixer(3, kStereo);
  // Each channel loops one frame holding its own number plus one on the left and 0 on the right,
  // so the left sum shows who is playing: 1 + 2 + 3 + 100 of music is 106, and 104 once channel 1
  // is halted.
  for (int channel : {0, 1, 2}) mixer.Play(channel, Samples({int16_t(channel + 1), 0}, kStereo), true);
  mixer.PlayMusic(Samples({100, 100}, kStereo), true);
  EXPECT_EQ(Mix(mixer, 1), (Out{106, 100})) << "stereo: two samples a frame";
  mixer.Halt(1);
  EXPECT_FALSE(mixer.Playing(1));
  EXPECT_EQ(Mix(mixer, 1), (Out{104, 100}));
  // -1 stands for every channel, but the music has a halt of its own and plays on.
  mixer.Halt(-1);
  for (int channel : {0, 1, 2}) EXPECT_FALSE(mixer.Playing(channel));
  EXPECT_TRUE(mixer.MusicPlaying());
  EXPECT_EQ(Mix(mixer, 1), (Out{100, 100}));
  mixer.HaltMusic();
  EXPECT_FALSE(mixer.MusicPlaying());
  EXPECT_EQ(Mix(mixer, 1), (Out{0, 0}));
  // Channels out of range, and samples made for another format, are ignored.
  mixer.Play(7, Samples({1, 1}, kStereo), true);
  mixer.Halt(7);
  EXPECT_FALSE(mixer.Playing(-2));
  // Mono samples in a stereo mixer: the format differs, so the clip is refused instead of being
  // read as frames of two.
  mixer.Play(0, Samples({1, 1, 1}), true);
  EXPECT_FALSE(mixer.Playing(0));
  EXPECT_EQ(Mix(mixer, 2), (Out{0, 0, 0, 0}));
}

// Writes `seconds` of a sine at `hertz` as an Ogg Vorbis file.
void WriteOgg(const std::filesystem::path& path, int channels, int rate, float seconds, float hertz) {
  vorbis_info info;
  vorbis_info_init(&info);
  // The ASSERT macros return from the function they stand in, so this helper has to be void, and a
  // failure here ends the writing but not the test that called it.
  ASSERT_EQ(vorbis_encode_init_vbr(&info, channels, rate, 0.4f), 0);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  // The serial number tells apart streams sharing one file; with a single stream any value will
  // do.
  ogg_stream_init(&stream, 1);
  std::FILE* file = std::fopen(path.string().c_str(), "wb");
  ASSERT_TRUE(file);
  ogg_page page;
  // Moves finished pages to the file. Without flush a page comes out only once enough data has
  // gathered; with it, whatever is waiting is forced out.
  auto write = [&](bool flush) {
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
      std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file);
      std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file);
    }
  };
  ogg_packet id, comments, code;
  vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &code);
  for (ogg_packet* p : {&id, &comments, &code}) ogg_stream_packetin(&stream, p);
  // Vorbis wants the audio to begin on a fresh page, so the three header packets are flushed out
  // before any sound goes in.
  write(true);
  const int frames = static_cast<int>(seconds * static_cast<float>(rate));
  // The library lends one float array per channel, not interleaved; wrote then tells it how many
  // frames were filled in, 11025 for half a second at 22050 Hz.
  float** buffer = vorbis_analysis_buffer(&dsp, frames);
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      buffer[c][i] = 0.5f * std::sin(6.2831853f * hertz * static_cast<float>(i) / static_cast<float>(rate));
  vorbis_analysis_wrote(&dsp, frames);
  // Zero frames mark the end of the input. Without this the encoder would keep waiting for more,
  // and the last blocks and the end-of-stream mark would not come out.
  vorbis_analysis_wrote(&dsp, 0);
  ogg_packet packet;
  // Each block is analysed, passed through the bitrate manager, and taken out as packets, which
  // the stream gathers into pages.
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
      ogg_stream_packetin(&stream, &packet);
      write(false);
    }
  }
  write(true);
  std::fclose(file);
  // The block and the encoder state refer to the info structure, so they are cleared before it and
  // it goes last.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
}

// `from` and `step` pick one channel out of interleaved samples: 1 and 2 read the right side of a
// stereo clip. An empty selection gives 0 instead of dividing by zero.
float Rms(const std::vector<int16_t>& s, size_t from, size_t step) {
  double sum = 0;
  size_t n = 0;
  for (size_t i = from; i < s.size(); i += step, ++n) sum += double(s[i]) * s[i];
  return n ? static_cast<float>(std::sqrt(sum / static_cast<double>(n))) : 0.0f;
}

TEST(AudioDecodeTest, WavAndOggClipsAreConvertedToTheDeviceFormat) {
  TempFolder folder;
  WriteOgg(folder.path() / "tone.ogg", 1, 22050, 0.5f, 440);
  struct Case {
    std::filesystem::path file;
    float seconds;
  } cases[] = {{kSounds / "tap.wav", 0.05f}, {kSounds / "success.wav", 0.6f}, {folder.path() / "tone.ogg", 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file.filename().string());
    std::string error;
    auto clip = AudioClip::Open(c.file, error);
    ASSERT_TRUE(clip) << error;
    EXPECT_NEAR(clip->length, c.seconds, 0.01f);
    // The two formats cover both widths, and each has a rate that differs from the 22050 Hz of the
    // generated tone, so that clip has to be resampled.
    for (AudioFormat device : {AudioFormat{44100, 2}, AudioFormat{48000, 1}}) {
      LogCapture log;
      auto samples = clip->Decoded(device);
      ASSERT_TRUE(samples);
      EXPECT_TRUE(log.Lines(LogLevel::Warning).empty());
      EXPECT_EQ(samples->format, device);
      // The length holds in the device's rate, within the resampler's few frames.
      EXPECT_NEAR(static_cast<double>(samples->frames()), clip->length * device.frequency, 32.0);
      const size_t width = static_cast<size_t>(device.channels);
      EXPECT_GT(Rms(samples->samples, 0, width), 100.0f) << "not silence";
      if (width == 2) {
        EXPECT_EQ(Rms(samples->samples, 0, 2), Rms(samples->samples, 1, 2)) << "mono on both sides";
      }
      // Comparing shared pointers compares addresses, so this holds only if the second call hands
      // back the very same buffer.
      EXPECT_EQ(clip->Decoded(device), samples) << "decoded once a format";
    }
  }
}

TEST(AudioDecodeTest, AFileThatCannotBeDecodedLogsOneLineNamingIt) {
  TempFolder folder;
  // A WAV header that reads, over samples in a format nobody knows.
  std::string wav = std::string("RIFF\x30\0\0\0WAVEfmt \x10\0\0\0\x34\x12\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0", 36) +
                    std::string("data\x08\0\0\0", 8) + std::string(8, '\1');
  // Binary mode keeps the bytes as they are. The strings are built with explicit lengths because a
  // literal would otherwise end at its first zero byte.
  std::ofstream(folder.path() / "odd.wav", std::ios::binary) << wav;
  // The Ogg pages of a header with no Vorbis packets behind it.
  std::string ogg = std::string("OggS\0\2", 6) + std::string(20, '\0') + "\1vorbis" + std::string(4, '\0') + "\1" +
                    std::string("\x22\x56\0\0", 4) + std::string(20, '\0');
  std::ofstream(folder.path() / "hollow.ogg", std::ios::binary) << ogg;
  for (const char* name : {"odd.wav", "hollow.ogg"}) {
    SCOPED_TRACE(name);
    std::string error;
    auto clip = AudioClip::Open(folder.path() / name, error);
    // Opening reads no further than the header, so the failure can surface only when the samples
    // are asked for.
    ASSERT_TRUE(clip) << "the header alone reads: " << error;
    LogCapture log;
    EXPECT_FALSE(clip->Decoded({44100, 2}));
    // The second request must also give null, but without trying and logging again: the failure is
    // remembered.
    EXPECT_FALSE(clip->Decoded({44100, 2}));
    const auto lines = log.Lines(LogLevel::Error);
    // An ASSERT, since the line below indexes the first entry.
    ASSERT_EQ(lines.size(), 1u) << "once, not at every play";
    // rfind with position 0 can match only at the very start, so this checks that the line begins
    // with the file's full path.
    EXPECT_EQ(lines[0].rfind((folder.path() / name).string() + ": cannot be decoded: ", 0), 0u) << lines[0];
  }
}
}  // namespace
