// Audio without a device: clip headers, the playing state by the clock, the configuration, and
// the microphone ring fed by the script.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Microphone.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WorldFixture.h"

namespace {
const std::filesystem::path kSounds = std::filesystem::path(QUIRK_ASSETS_DIR) / "Sounds";

TEST(AudioClipTest, LengthComesFromTheFileHeaders) {
  std::string error;
  for (const char* name : {"tap", "fill", "warning", "line", "error", "hint_fill", "success", "zero_life", "swipe",
                           "hint_popup", "pre_complete"}) {
    // The clip is opened without a device or a format to convert to, so frequency and length are
    // what the file itself says.
    auto clip = AudioClip::Open(kSounds / (std::string(name) + ".wav"), error);
    ASSERT_TRUE(clip) << name << ": " << error;
    EXPECT_EQ(clip->frequency, 22050) << name;
    EXPECT_GT(clip->length, 0.04f) << name;
    EXPECT_LT(clip->length, 1.0f) << name;
  }
  auto tap = AudioClip::Open(kSounds / "tap.wav", error);
  EXPECT_NEAR(tap->length, 0.05f, 1e-4f);

  TempFolder folder;
  // The smallest Ogg Vorbis shape: a first page with the identification header, a last page
  // whose granule position counts the samples (88200 at 44100 Hz: two seconds).
  std::string ogg = std::string("OggS\0\2", 6) + std::string(8, '\0') + std::string(12, '\0') + "\1vorbis" +
                    std::string(4, '\0') + "\2" + std::string("\x44\xac\0\0", 4) + std::string(20, '\0') +
                    std::string("OggS\0\4", 6) + std::string("\x88\x58\x01\0\0\0\0\0", 8) + std::string(16, '\0');
  std::ofstream(folder.path() / "two.ogg", std::ios::binary) << ogg;
  // The file holds no sound at all, so the two seconds can come only from the last page's sample
  // count divided by the rate: 88200 / 44100.
  auto two = AudioClip::Open(folder.path() / "two.ogg", error);
  ASSERT_TRUE(two) << error;
  EXPECT_EQ(two->channels, 2);
  EXPECT_FLOAT_EQ(two->length, 2.0f);

  std::ofstream(folder.path() / "junk.wav") << "not a sound";
  // A file that is not a sound gives a null clip and a filled-in error, not a clip of length zero.
  EXPECT_FALSE(AudioClip::Open(folder.path() / "junk.wav", error));
  EXPECT_FALSE(error.empty());
}

class AudioSourceTest : public WorldFixture {
 protected:
  // The error text is dropped, so a file that fails to open reaches the test as a null clip.
  std::shared_ptr<AudioClip> Clip(const char* name) {
    std::string error;
    return AudioClip::Open(kSounds / name, error);
  }
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthSilentlyWithoutADevice) {
  auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
  EXPECT_FALSE(AudioSystem::Current().deviceOpen());
  source->clip = Clip("success.wav");  // 0.6 s
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // With no device the clock alone decides: 30 frames are 0.5 s, inside the clip's 0.6 s, and ten
  // more make 0.67 s, past its end.
  Step(30);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5f, 1e-3f);
  Step(10);
  EXPECT_FALSE(source->isPlaying());

  source->loop = true;
  source->Play();  // from the start again
  // Two seconds are more than three lengths of the clip, so only looping can keep it playing.
  Step(120);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());

  // The capture begins here, so only what the refused Play logs is counted. A disabled source does
  // not start and warns once.
  LogCapture capture;
  source->SetEnabled(false);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(capture.Lines(LogLevel::Warning).size(), 1u);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsOnEnableAndDisablingStops) {
  GameObject* o = GameObject::Create("speaker");
  // The object is inactive while the component is set up; on an active one the source would be
  // enabled on being added, before it had a clip to play.
  o->SetActive(false);
  auto* source = o->AddComponent<AudioSource>();
  source->clip = Clip("pre_complete.wav");
  source->loop = true;
  o->SetActive(true);
  EXPECT_TRUE(source->isPlaying());
  o->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  // The source played above without this flag being touched, so it is on by default. With it off,
  // enabling the object again leaves the source silent.
  source->playOnAwake = false;
  o->SetActive(true);
  EXPECT_FALSE(source->isPlaying());

  AudioSystem& audio = AudioSystem::Current();
  audio.PlayMusic(Clip("zero_life.wav"), false);
  EXPECT_TRUE(audio.musicPlaying());
  // The clip is shorter than a second, as the header test checks, so 60 frames outlast it. No
  // source is involved: the audio system times the music itself.
  Step(60);
  EXPECT_FALSE(audio.musicPlaying());
}

TEST_F(AudioSourceTest, TheConfigurationIsKeptAndReappliedWithoutOpeningADevice) {
  AudioSystem& audio = AudioSystem::Current();
  AudioConfiguration config = audio.GetConfiguration();
  config.dspBufferSize = 64;
  // Reset succeeds and keeps the new buffer size, but must not open a device as a side effect.
  EXPECT_TRUE(audio.Reset(config));
  EXPECT_EQ(audio.GetConfiguration().dspBufferSize, 64);
  EXPECT_FALSE(audio.deviceOpen());
}

// The mean divides by the size, so the vector must not be empty.
float Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += v * v;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

TEST(MicrophoneTest, TheScriptedFeederWritesOneFrameAtTheGivenLevel) {
  ASSERT_EQ(Microphone::devices().size(), 1u);
  // A looping ring of one second at 44100 Hz, thus 44100 samples.
  ASSERT_TRUE(Microphone::Start("", true, 1, 44100));
  struct Case {
    float decibels, tone;
    float rms;
  } cases[] = {{-20, 0, 0.1f}, {-6, 0, 0.501f}, {-20, 1000, 0.1f}, {-200, 0, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.decibels << " dB, tone " << c.tone);
    const int before = Microphone::GetPosition();
    // The level is an RMS value, 10^(dB / 20): -20 dB gives 0.1 and -6 dB 0.501, and a tone must
    // measure the same as the signal without one.
    Microphone::Feed(c.decibels, 1.0f / 60, c.tone);
    // One frame is 44100 / 60 = 735 samples. Adding the ring's size before the remainder keeps the
    // difference right when the position has wrapped in between.
    EXPECT_EQ((Microphone::GetPosition() - before + 44100) % 44100, 735);
    std::vector<float> latest(735);
    Microphone::GetLatest(latest.data(), 735);
    EXPECT_NEAR(Rms(latest), c.rms, c.rms * 0.05f + 1e-6f);
  }
  // Past the end of the ring the position wraps; the newest samples are what GetLatest returns.
  for (int i = 0; i < 61; ++i) Microphone::Feed(-160, 1.0f / 60);
  // 61 frames write 44835 samples, more than the ring holds, so nothing of the louder feeds is
  // left. The result is compared with exactly 0: a level this low is written as true silence.
  std::vector<float> quiet(2048);
  Microphone::GetLatest(quiet.data(), 2048);
  EXPECT_EQ(Rms(quiet), 0.0f);

  ASSERT_TRUE(Microphone::Start("", false, 1, 1000));  // a ring that stops when full
  // 1500 samples go into a ring of 1000. One that wrapped would now stand at 500; this one is full
  // after the second feed and reports 0.
  for (int i = 0; i < 3; ++i) Microphone::Feed(-20, 0.5f);
  EXPECT_EQ(Microphone::GetPosition(), 0);
  Microphone::End();
  EXPECT_FALSE(Microphone::IsRecording());
}
}  // namespace

namespace {
// Built on the world fixture because here the frames of Step feed the ring; the test above calls
// Feed by hand and needs no world.
class ScriptedMicrophoneTest : public WorldFixture {};

TEST_F(ScriptedMicrophoneTest, TheScriptedLevelIsFedEveryFrame) {
  ASSERT_TRUE(Microphone::Start("", true, 1, 48000));
  Step(3);
  std::vector<float> latest(800);
  Microphone::GetLatest(latest.data(), 800);
  EXPECT_EQ(Rms(latest), 0.0f);  // silent until the script says otherwise
  Microphone::SetScriptedLevel(-10);
  Step(2);
  // A frame is 48000 / 60 = 800 samples, and the three silent frames count too: silence is
  // written, not skipped.
  EXPECT_EQ(Microphone::GetPosition(), 5 * 800);
  Microphone::GetLatest(latest.data(), 800);
  // -10 dB is 10^(-0.5), about 0.316.
  EXPECT_NEAR(Rms(latest), 0.316f, 0.02f);
  // The scripted level is static and would outlive this test, so it is set back to silence before
  // recording ends.
  Microphone::SetScriptedLevel(-160);
  Microphone::End();
}
}  // namespace
