/*
 * Runs the blow detector against a scripted microphone and simulated permissions, so no real
 * device or dialog takes part. Each frame first pumps the platform, which delivers permission
 * answers, and then steps the level, where the detector asks, starts the capture and judges
 * loudness and pitch. Completion needs several loud, high frames in a row. Microphone and platform
 * are static and outlive a test, so their state is put back by hand.
 */
#include "minigames/MicroBlow/MicroBlowDetector.h"

#include "engine/audio/Microphone.h"
#include "foundation/PermissionManager.h"
#include "platform/Platform.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
constexpr const char* kRecordAudio = "android.permission.RECORD_AUDIO";
constexpr float kSilence = -160;

// A detector on a level whose controller carries the permission manager; the scripted
// microphone starts silent and plugged in, and the platform pump runs before every frame, as the
// game's frame loop does.
class MicroBlowTest : public MiniGameFixture {
 protected:
  // The recorders go in before the permission manager is added and before any detector can ask, so
  // requests meet the simulated answers.
  void SetUp() override {
    MiniGameFixture::SetUp();
    PlatformRecorders recorders = Platform::InstallRecorders();
    permissions = &recorders.permissions;
    controller->permissionManager = controller->gameObject()->AddComponent<PermissionManager>();
    Microphone::UseCaptureDevices(false);
    Microphone::SetScriptedLevel(kSilence);
  }
  // Ends the capture and resets the platform before the base fixture takes the level down.
  void TearDown() override {
    Microphone::End();
    Microphone::SetScriptedLevel(kSilence);
    Platform::Reset();
    MiniGameFixture::TearDown();
  }
  // Replaces the remembered detector without destroying the old one, so a test that makes a second
  // one destroys the first itself.
  MicroBlowDetector* Make() {
    detector = Object("Microphone")->AddComponent<MicroBlowDetector>();
    detector->debugText = Object("Debug")->AddComponent<TextLabel>();
    return detector;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // The pump has to run here, as a request made in one frame is answered by the pump of the
      // next.
      Platform::Pump();
      Step();
    }
  }
  /// Frames until the detector completes, at most `limit`; the count, or -1.
  int FramesToComplete(int limit) {
    // Counts from 1 and checks after each frame, so completing in the very first frame gives 1,
    // not 0.
    for (int i = 1; i <= limit; ++i) {
      Frames(1);
      if (detector->Complete) return i;
    }
    return -1;
  }

  SimulatedPermissions* permissions = nullptr;
  MicroBlowDetector* detector = nullptr;
};
}  // namespace

TEST_F(MicroBlowTest, OnlyALoudHighSoundKeptUpCompletesNeverSilenceOrAHum) {
  struct Case {
    const char* sound;
    float decibels;
    float toneHz;
    bool completes;
  } cases[] = {
      {"silence", kSilence, 0, false},
      {"a loud hum at 120 Hz", 0, 120, false},
      {"a hum at 250 Hz, read as 270 Hz", -3, 250, false},
      {"blowing: loud noise", -6, 0, true},
      {"a loud whistle at 2000 Hz", -6, 2000, true},
      {"a faint breath", -30, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound);
    Make();
    Frames(60);  // asked, granted, listening to silence for a second
    ASSERT_TRUE(detector->Listening());
    EXPECT_FALSE(detector->Complete) << "silence does not complete";
    EXPECT_LT(detector->lowPassResults, -140) << "the smoothed loudness sinks from 0 towards -160 dB";
    EXPECT_EQ(detector->AveragePitch(), 0);
    Microphone::SetScriptedLevel(c.decibels, c.toneHz);
    // Five seconds at most; the -1 for no completion makes the comparison false.
    EXPECT_EQ(FramesToComplete(300) > 0, c.completes);
    if (c.toneHz > 0 && !c.completes) {
      // The detector reads tones higher by this ratio: 250 Hz comes out near 270 and 120 Hz near
      // 130. Only the hums are checked, as they have a tone and leave the detector running.
      EXPECT_NEAR(detector->AveragePitch(), c.toneHz * 48000 / 44410, 25);
    }
    Object::Destroy(detector->gameObject());
    Microphone::SetScriptedLevel(kSilence);
    Step();
    EXPECT_FALSE(Microphone::IsRecording()) << "the level's detector gone, the capture stops";
  }
}

TEST_F(MicroBlowTest, TheSmoothedLoudnessNeedsFramesToRiseButTheFirstFramesAlreadyCountAsLoud) {
  Make();
  Microphone::SetScriptedLevel(-6);
  // Asked in the first frame and answered in the second, which starts the capture; its first
  // samples come in the third, so the analysis runs from the fourth, while the smoothed loudness
  // still falls from 0 dB: three loud frames later it is complete.
  Frames(5);
  // Frames four and five were loud, which makes two; the sixth brings the third and completes it.
  EXPECT_EQ(detector->blowingTime, 2);
  EXPECT_FALSE(detector->Complete);
  Frames(1);
  EXPECT_TRUE(detector->Complete);

  Object::Destroy(detector->gameObject());
  Microphone::SetScriptedLevel(kSilence);
  Step();
  Make();
  // Two seconds of silence let the smoothed loudness sink, so the head start of a fresh detector
  // is gone before the noise begins.
  Frames(120);
  Microphone::SetScriptedLevel(-6);
  const int frames = FramesToComplete(120);
  EXPECT_GT(frames, 20) << "after two seconds of silence the smoothed loudness climbs from about -158 dB";
  EXPECT_LT(frames, 40);
  EXPECT_GT(detector->lowPassResults, -30);
  EXPECT_EQ(detector->blowingTime, 3) << "three loud frames in a row";
}

TEST_F(MicroBlowTest, ARefusedPermissionOrAMissingMicrophoneNeverStartsTheCapture) {
  // Set before the detector exists, because it asks in its first frame.
  permissions->SetReply(kRecordAudio, PermissionAnswer::Denied);
  Make();
  Microphone::SetScriptedLevel(-6);
  Frames(60);
  // A single entry after 60 frames: a refusal is not followed by another request.
  EXPECT_EQ(permissions->requests(), std::vector<std::string>{kRecordAudio});
  EXPECT_EQ(detector->debugText->text, "Denied");
  EXPECT_FALSE(Microphone::IsRecording());
  EXPECT_FALSE(detector->Complete);
  Object::Destroy(detector->gameObject());
  Step();

  permissions->SetState(kRecordAudio, PermissionAnswer::Granted);
  Microphone::SetScriptedPresent(false);
  Make();
  Frames(60);
  EXPECT_EQ(detector->debugText->text, "Granted");
  // Permission alone is not enough; without a microphone the detector does not count as listening.
  EXPECT_FALSE(detector->Listening());
  EXPECT_FALSE(Microphone::IsRecording());
  EXPECT_FALSE(detector->Complete) << "blowing at no microphone";
  // Put back here because TearDown() itself sets only the scripted level.
  Microphone::SetScriptedPresent(true);
}

TEST_F(MicroBlowTest, DisablingStopsTheCaptureAndEnablingResumesIt) {
  Make();
  Frames(5);
  ASSERT_TRUE(Microphone::IsRecording());
  detector->SetEnabled(false);
  // Checked without a step: disabling stops the capture at once, and enabling starts it again just
  // as directly.
  EXPECT_FALSE(Microphone::IsRecording());
  Microphone::SetScriptedLevel(-6);
  Frames(30);
  EXPECT_FALSE(detector->Complete) << "nothing heard while disabled";
  detector->SetEnabled(true);
  EXPECT_TRUE(Microphone::IsRecording());
  EXPECT_GT(FramesToComplete(60), 0);

  Object::Destroy(detector->gameObject());
  Microphone::SetScriptedLevel(kSilence);
  Step();
  Make();
  Frames(5);
  // Hiding the whole object has to have the same effect as disabling the component, in both
  // directions.
  detector->gameObject()->SetActive(false);
  EXPECT_FALSE(Microphone::IsRecording()) << "a hidden level listens to nothing";
  detector->gameObject()->SetActive(true);
  EXPECT_TRUE(Microphone::IsRecording());
}
