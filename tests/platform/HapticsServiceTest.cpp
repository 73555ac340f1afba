/*
 * Checks that valid pulses are recorded in call order and that a bad duration or amplitude is
 * dropped.
 */
#include "platform/HapticsService.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

TEST(HapticsService, RecordsPulsesInOrderAndRefusesBadVibrations) {
  LogCapture log;
  RecordingHaptics haptics;
  haptics.Vibrate(40, 120);
  haptics.Impact(ImpactStyle::Light);
  haptics.Vibrate(10);
  haptics.Vibrate(1, 255);
  // Each pair breaks one limit: a duration below 1, or an amplitude outside 1 to 255.
  for (auto [duration, amplitude] : {std::pair{0, 100}, {-5, 100}, {40, 0}, {40, 256}, {40, -2}})
    haptics.Vibrate(duration, amplitude);
  using P = RecordingHaptics::Pulse;
  EXPECT_EQ(haptics.pulses, (std::vector<P>{{P::Vibration, 40, 120},
                                            {P::Impact, 0, 0, ImpactStyle::Light},
                                            {P::Vibration, 10, HapticsService::kDefaultAmplitude},
                                            {P::Vibration, 1, 255}}));
  // Five calls are refused, but only the first is logged.
  EXPECT_EQ(log.Lines(LogLevel::Warning), (std::vector<std::string>{"Vibration refused: 0 ms at amplitude 100"}));
}
