/*
 * Exercises the volume, brightness and device info bridges against recorders installed as the
 * platform's services. A test sets a recorder's state, calls a bridge, then reads the recorder or
 * the captured log. The recorders and the bridge's flag are static state, so the fixture resets
 * both.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "foundation/DeviceUtils.h"
#include "foundation/MyAudioBridge.h"
#include "platform/Platform.h"
#include "tests/support/WorldFixture.h"

namespace {
class DeviceBridgesTest : public WorldFixture {
 protected:
  // The set-up line is logged once while this flag is false, so a test that ran earlier must not
  // leave it set.
  void SetUp() override { MyAudioBridge::audioManager = false; }
  void TearDown() override { Platform::Reset(); }
};
}  // namespace

TEST_F(DeviceBridgesTest, VolumeStepsAndTheRestore) {
  struct Case {
    int volume;
    int afterInit;
  };
  // Kept away from both ends: 90 % of 15 steps is 13.5, to the even 14; 10 % is 1.5, to 2.
  for (Case c : {Case{15, 14}, Case{0, 2}, Case{8, 8}, Case{14, 14}, Case{1, 2}}) {
    SCOPED_TRACE(c.volume);
    PlatformRecorders r = Platform::InstallRecorders();
    r.volume.SetVolume(c.volume);
    r.volume.sets.clear();
    // InitVolume fixes the level that ReturnOriginalVolume later goes back to. Away from the ends,
    // a press either way moves the volume: from 14 to 15 or to 13.
    MyAudioBridge::InitVolume();
    EXPECT_EQ(r.volume.GetVolume(), c.afterInit);
    MyAudioBridge::ReturnOriginalVolume();  // right after: nothing changes
    EXPECT_EQ(r.volume.GetVolume(), c.afterInit);
    // Writing to the recorder stands for a volume key. The second press down shows that the
    // restore works again from the same level.
    for (int press : {+1, -1, -1}) {
      r.volume.SetVolume(r.volume.GetVolume() + press);
      MyAudioBridge::ReturnOriginalVolume();
      EXPECT_EQ(r.volume.GetVolume(), c.afterInit);
    }
  }
  // The last case left the volume at 2, so reaching 14 proves that this call wrote it.
  MyAudioBridge::SetVolume(0.9f);
  EXPECT_EQ(Platform::Volume().GetVolume(), 14);
  EXPECT_FALSE(MyAudioBridge::GetKeyPressed());
}

TEST_F(DeviceBridgesTest, TheAudioServiceIsAnnouncedOnceAndAStreamWithoutStepsCannotBeRead) {
  LogCapture log;
  Platform::InstallRecorders();
  MyAudioBridge::GetAudioVolume();
  MyAudioBridge::GetAudioVolume();
  // With zero steps there is no fraction to work out: the read logs a failure and gives 0, and the
  // set-up line is not repeated.
  Platform::SetVolume(std::make_unique<RecordingVolume>(0, 0));
  EXPECT_EQ(MyAudioBridge::GetAudioVolume(), 0);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[AndroidNativeVolumeService] Android Audio Manager successfully set up",
                                                   "[AndroidNativeVolumeService] Could not read Audio Manager"}));
}

TEST_F(DeviceBridgesTest, DeviceUtilsAndTheDemoLog) {
  using Tarnwick::DeviceUtils::DeviceUtils;
  PlatformRecorders r = Platform::InstallRecorders();
  EXPECT_STREQ(DeviceUtils::VERSION, "4.0.1-alpha.0");
  EXPECT_EQ(DeviceUtils::GetIdentifierForVendor(), "Error calling DeviceUtils.GetIdentifierForVendor(): unsupported platform");
  EXPECT_EQ(DeviceUtils::GetScreenBrightness(), 128);
  // Zero is refused and 40 accepted; that 40 is what the demo log reports further down.
  EXPECT_FALSE(DeviceUtils::SetScreenBrightness(0));
  EXPECT_TRUE(DeviceUtils::SetScreenBrightness(40));
  EXPECT_EQ(r.brightness.GetBrightness(), 40);
  EXPECT_FALSE(MyScreenBridge::GetScreenshotCaptureEvent());

  LogCapture log;
  GameObject::Create("demo")->AddComponent<UIScript>();
  // The component writes its lines during this step, so the capture has to exist before it.
  Step();
  const std::vector<std::string> lines = log.Lines();
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0], "IDFV: Error calling DeviceUtils.GetIdentifierForVendor(): unsupported platform");
  // Only the last four characters may show. The recorder's id needs at least four, or the
  // subtraction wraps and substr throws.
  EXPECT_EQ(lines[2], "Android ID: ****" + r.device.deviceId.substr(r.device.deviceId.size() - 4));  // masked
  EXPECT_EQ(lines[4], "Model name: Test Phone");
  EXPECT_EQ(lines[5], "Manufacturer: Test Maker");
  EXPECT_EQ(lines[8], "Android API level: 34");
  EXPECT_EQ(lines[12], "Network carrier: Test Carrier");
  EXPECT_EQ(lines[13], "Screen brightness before modifying: 40");
  EXPECT_EQ(lines[14], "Set screen brightness: true");
  EXPECT_EQ(lines[15], "Screen brightness after modifying: " + std::to_string(r.brightness.GetBrightness()));
}
