/*
 * Checks the triggers that complete on the state of the device: media volume, battery, screen
 * brightness and the pause flag. Each test installs recorders in place of the platform, creates a
 * trigger, changes a recorder's value and steps a frame, after which the trigger's Complete flag
 * is read. Recorders are installed before the trigger is made, because the volume triggers already
 * read and set the volume while they start.
 */
#include "components/sensors/DeviceStateTriggers.h"

#include "platform/Platform.h"
#include "tests/support/LevelFixture.h"

namespace {
class DeviceStateTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    Platform::Reset();
  }
  void TearDown() override {
    Platform::Reset();
    LevelFixture::TearDown();
  }
  // The type_identity_t keeps setup out of template deduction, so T is named at the call and a
  // plain lambda converts to the std::function. Setup runs after AddComponent but before the first
  // Step, so the fields it writes are in place for that frame.
  template <class T>
  T* Make(const std::type_identity_t<std::function<void(T&)>>& setup = {}) {
    T* trigger = Object("device")->AddComponent<T>();
    if (setup) setup(*trigger);
    Step();
    return trigger;
  }
};
}  // namespace

TEST_F(DeviceStateTest, TheVolumeIsPulledIntoTheMiddleAtStartRoundingTiesToEven) {
  struct Case {
    int volume, pulled;
    size_t sets;
  };
  // 0.9 of 15 is 13.5, which rounds to the even 14; 0.1 of 15 is 1.5, which rounds to 2. Above
  // 90 % or below 10 % the volume is set, even to the step it is on.
  for (const Case c : {Case{15, 14, 1}, Case{0, 2, 1}, Case{1, 2, 1}, Case{8, 8, 0}, Case{14, 14, 1}, Case{2, 2, 0}}) {
    PlatformRecorders recorders = Platform::InstallRecorders();
    recorders.volume.SetVolume(c.volume);
    // The SetVolume above is recorded as well; clearing the list leaves only what the trigger sets
    // itself.
    recorders.volume.sets.clear();
    Make<AudioVolumeTrigger>([](AudioVolumeTrigger& t) { t.targetValue = 1; });
    EXPECT_EQ(recorders.volume.GetVolume(), c.pulled) << c.volume;
    EXPECT_EQ(recorders.volume.sets.size(), c.sets) << c.volume;
  }
}

TEST_F(DeviceStateTest, AVolumeTargetIsMetOnlyAtItsStep) {
  struct Case {
    float target;
    int step;  // of 15
    bool met;
  };
  // Step 9 of 15 is 0.6, a match. Steps 7 and 8 are 0.467 and 0.533, on either side of 0.5, and
  // neither is near enough to count.
  const Case cases[] = {{1, 15, true},  {1, 14, false},       {0, 0, true},          {0, 1, false},
                        {0.6f, 9, true}, {0.5f, 7, false},    {0.5f, 8, false},       // 0.5 lies between steps
                        {14.0f / 15, 14, true}};
  for (const Case& c : cases) {
    PlatformRecorders recorders = Platform::InstallRecorders();
    auto* trigger = Make<AudioVolumeTrigger>([&](AudioVolumeTrigger& t) { t.targetValue = c.target; });
    EXPECT_FALSE(trigger->Complete);  // the volume starts at step 8
    recorders.volume.SetVolume(c.step);
    Step();
    EXPECT_EQ(trigger->Complete, c.met) << c.target << " at " << c.step;
  }
}

TEST_F(DeviceStateTest, TheChargerCompletesWhenChargingOrFull) {
  for (BatteryStatus status : {BatteryStatus::Charging, BatteryStatus::Full, BatteryStatus::NotCharging}) {
    PlatformRecorders recorders = Platform::InstallRecorders();
    auto* trigger = Make<ChargeBattery>();
    EXPECT_FALSE(trigger->Complete);
    // The charge stays at half for each status, so only the status can decide the result.
    recorders.battery.Set({0.5f, status});
    Step();
    EXPECT_EQ(trigger->Complete, status != BatteryStatus::NotCharging);
  }
  PlatformRecorders recorders = Platform::InstallRecorders();
  recorders.battery.Set({1, BatteryStatus::Full});  // already full when the level loads
  EXPECT_TRUE(Make<ChargeBattery>()->Complete);
}

TEST_F(DeviceStateTest, DimmingCompletesAtOrBelowTheTarget) {
  PlatformRecorders recorders = Platform::InstallRecorders();
  // Keeps its default target, which 40 does not reach and 1 does.
  auto* lowest = Make<ScreenBrightness>();
  auto* dim = Make<ScreenBrightness>([](ScreenBrightness& s) { s.targetBrightness = 40; });
  recorders.brightness.SetBrightness(41);
  Step();
  EXPECT_FALSE(dim->Complete);
  recorders.brightness.SetBrightness(40);
  Step();
  EXPECT_TRUE(dim->Complete);
  EXPECT_FALSE(lowest->Complete);
  recorders.brightness.SetBrightness(1);
  Step();
  EXPECT_TRUE(lowest->Complete);
}

TEST_F(DeviceStateTest, TheScreenshotTriggerNeverCompletes) {
  PlatformRecorders recorders = Platform::InstallRecorders();
  // Step 15 is above 90 %, so finding 14 after the start shows that this trigger pulls the volume
  // down too.
  recorders.volume.SetVolume(15);
  auto* trigger = Make<ScreenshotTrigger>();
  EXPECT_TRUE(trigger->_focused);
  EXPECT_EQ(recorders.volume.GetVolume(), 14);
  world.SetApplicationPaused(true);
  Step(3);
  EXPECT_TRUE(trigger->_focused);  // the pause flag as reported
  EXPECT_FALSE(trigger->Complete);
}
