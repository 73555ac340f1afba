/*
 * Runs the game with different command lines and checks the exit status, and also the log text
 * when no display is available.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/RunGame.h"
#include "tests/support/TempFolder.h"

TEST(HeadlessRun, StepsTheRequestedFramesAndExitsCleanly) {
  EXPECT_EQ(RunGame({"--headless", "--frames", "5", "--seed", "7"}), 0);
  EXPECT_EQ(RunGame({"--headless", "--frames", "5", "--dt", "0.05"}), 0);
}

TEST(HeadlessRun, RejectsBadOptions) {
  EXPECT_NE(RunGame({"--headless", "--frames", "-3"}), 0);
  EXPECT_NE(RunGame({"--no-such-option"}), 0);
}

TEST(HeadlessRun, WithoutADisplayAWindowRunStopsWithAClearError) {
  TempFolder folder;
  // This changes the environment of the whole test process, so later tests in it also run without
  // these variables.
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(variable);
  const std::string log = (folder.path() / "log.txt").string();
  EXPECT_EQ(RunGame({"--frames", "3", "--data-dir", (folder.path() / "data").string(), "--log", log}), 1);
  std::ifstream in(log);
  // A missing log reads as an empty string, so both searches below then fail.
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(text.find("No display found"), std::string::npos) << text;
  EXPECT_NE(text.find("--headless"), std::string::npos) << text;
}
