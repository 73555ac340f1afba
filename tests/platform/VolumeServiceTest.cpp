/*
 * Checks that volume changes are clamped to 0 through 15 and which of them are logged.
 */
#include "platform/VolumeService.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

TEST(VolumeService, StepsStayWithinTheStream) {
  RecordingVolume volume(14);
  volume.StepUp();
  volume.StepUp();
  volume.SetVolume(99);
  volume.SetVolume(0);
  volume.StepDown();
  volume.SetVolume(-3);
  // From 14: up to 15, held at 15, 99 cut to 15, then 0, held at 0, and -3 raised to 0.
  EXPECT_EQ(volume.sets, (std::vector{15, 15, 15, 0, 0, 0}));
  EXPECT_EQ(volume.GetVolume(), 0);
}

TEST(DesktopVolume, LogsChangesOnly) {
  LogCapture log;
  DesktopVolume volume(15);
  volume.StepUp();
  volume.StepDown();
  volume.SetVolume(14);
  // StepUp at 15 and the repeated 14 change nothing, so they log nothing.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Music volume 14/15"}));
}
