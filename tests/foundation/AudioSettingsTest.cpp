#include "foundation/AudioSettings.h"
#include "tests/support/WorldFixture.h"

namespace {
class AudioSettingsTest : public WorldFixture {
 protected:
  void TearDown() override { AudioSettings::soundAllowed = nullptr; }
};
}  // namespace

TEST_F(AudioSettingsTest, SoundsGoRoundThePoolAndOnlyWhileSoundIsOn) {
  AudioSettings* audio = AudioSettings::Instance();
  ASSERT_TRUE(audio);
  audio->_currentAudioSourceIndex = 0;
  bool soundOn = false;
  AudioSettings::soundAllowed = [&] { return soundOn; };

  audio->PlaySound(SoundTypes::TapButton);
  EXPECT_EQ(audio->_currentAudioSourceIndex, 0);  // off: nothing, not even the index moves

  soundOn = true;
  LogCapture log;
  audio->PlaySound(SoundTypes::TapButton);
  EXPECT_EQ(audio->_currentAudioSourceIndex, 1);  // the first sound of a run uses source 1
  ASSERT_EQ(audio->universalAudioSource.size(), 15u);
  EXPECT_TRUE(audio->universalAudioSource[1]->isPlaying());
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Play sound = TapButton volume = 1"}));

  auto* own = GameObject::Create("own")->AddComponent<AudioSource>();
  own->playOnAwake = false;
  audio->PlaySound(SoundTypes::Victory, own);  // a caller's source: the pool index still moves
  EXPECT_EQ(audio->_currentAudioSourceIndex, 2);
  EXPECT_TRUE(own->isPlaying());
  for (int i = 0; i < 13; ++i) audio->PlaySound(SoundTypes::TapButton);
  EXPECT_EQ(audio->_currentAudioSourceIndex, 0);  // wrapped after 14
}
