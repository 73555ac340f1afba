#pragma once
// One level played alone in the play order, headless: its scripted input, then the next-level
// button, which (past the end of the one-level order) brings the fallback level. The checks say
// the level was loaded and won before the fallback, recorded in the profile and reported.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/GameOutput.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/ScriptedInput.h"

/// Runs `solution` on level `level` alone in `game` and checks the win.
inline void PlayAndExpectWin(const HeadlessGame& game, int level, const std::string& solution) {
  const std::string input = R"({"frame": 1, "clock": "2026-12-26T10:00:00"})"
                            "\n" +
                            solution + Script().Tap(560, 0, -200).Tap(600, 0, -200).str();
  ASSERT_EQ(game.Run(input, 640), 0);

  const std::string log = game.Log();
  const std::string name = "Level" + std::string(4 - std::to_string(level).size(), '0') + std::to_string(level);
  EXPECT_NE(log.find("Load level " + name), std::string::npos);
  const size_t win = log.find("Level Complete"), fallback = log.find("Level 2 not found");
  EXPECT_NE(win, std::string::npos) << log;
  EXPECT_NE(fallback, std::string::npos);
  EXPECT_LT(win, fallback);

  const std::string sql = "SELECT COUNT(*) FROM UserCompleteLevel WHERE field = 'time' AND id = " + std::to_string(level);
  EXPECT_EQ(Rows(game.data() / "user.db", sql.c_str()), (std::vector<std::string>{"1"}));
  const std::string levelName = "level_" + std::to_string(level);
  std::vector<std::string> events = LevelEvents(game.data());
  events.resize(std::min<size_t>(events.size(), 2));  // the end of the run reports a leave after these
  EXPECT_EQ(events, (std::vector<std::string>{"level_start:" + levelName + ":", "level_finish:" + levelName + ":win"}));
}
