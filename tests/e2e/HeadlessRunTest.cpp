#include <gtest/gtest.h>

#include "tests/support/RunGame.h"

TEST(HeadlessRun, StepsTheRequestedFramesAndExitsCleanly) {
  EXPECT_EQ(RunGame({"--headless", "--frames", "5", "--seed", "7"}), 0);
  EXPECT_EQ(RunGame({"--headless", "--frames", "5", "--dt", "0.05"}), 0);
}

TEST(HeadlessRun, RejectsBadOptions) {
  EXPECT_NE(RunGame({"--headless", "--frames", "-3"}), 0);
  EXPECT_NE(RunGame({"--no-such-option"}), 0);
}
