#include <gtest/gtest.h>

#include "game/GameLoader.h"

TEST(GameLoader, TheThirdReminderFallsInTheNextEightPmHour) {
  struct Case { int hour, hours; };
  const Case cases[] = {{19, 1}, {20, 23}, {21, 23}, {23, 21}, {0, 20}, {12, 8}};
  for (const auto& c : cases) EXPECT_EQ(GameLoader::ReturnReminderHours(c.hour), c.hours) << c.hour;
}
