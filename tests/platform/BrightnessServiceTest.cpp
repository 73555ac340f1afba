/*
 * Checks that brightness accepts 1 to 255, ends included, and that a refused value returns false,
 * keeps the old level and isn't recorded.
 */
#include "platform/BrightnessService.h"

#include <gtest/gtest.h>

TEST(BrightnessService, RefusesValuesOffTheScale) {
  struct Case { int value; bool set; };
  const Case cases[] = {{0, false}, {1, true}, {255, true}, {256, false}, {-1, false}};
  for (const auto& c : cases) {
    RecordingBrightness brightness(100);
    EXPECT_EQ(brightness.SetBrightness(c.value), c.set) << c.value;
    EXPECT_EQ(brightness.GetBrightness(), c.set ? c.value : 100) << c.value;
    EXPECT_EQ(brightness.sets.size(), c.set ? 1u : 0u) << c.value;
  }
}
