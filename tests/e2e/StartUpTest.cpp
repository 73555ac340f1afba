#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/GameOutput.h"
#include "tests/support/RunGame.h"
#include "tests/support/TempFolder.h"

// The real game boots headless: the loader opens the profile, schedules the twelve return
// reminders and moves on to the game scene.
TEST(StartUp, LeavesAProfileAndTwelveRemindersCountedFromThisStart) {
  TempFolder data;
  std::ofstream(data.path() / "input.jsonl") << R"({"frame": 1, "clock": "2026-12-26T19:30:00"})" << "\n";
  ASSERT_EQ(RunGame({"--headless", "--frames", "40", "--seed", "3", "--data-dir", data.path().string(), "--input",
                     (data.path() / "input.jsonl").string()}),
            0);

  EXPECT_EQ(Rows(data.path() / "user.db", "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name"),
            (std::vector<std::string>{"User", "UserCompleteLevel", "UserDevice", "UserHelpLevel"}));
  EXPECT_FALSE(Rows(data.path() / "user.db", "SELECT * FROM User").empty());

  nlohmann::json reminders = nlohmann::json::parse(std::ifstream(data.path() / "notifications.json"));
  ASSERT_EQ(reminders.size(), 12u);
  std::vector<int> ids;
  for (const auto& r : reminders) ids.push_back(r["id"].get<int>());
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  // Started at 19:30 local time: the third reminder comes an hour later, in the 20 o'clock hour.
  std::string third = reminders[2]["fireAt"].get<std::string>();
  std::string first = reminders[0]["fireAt"].get<std::string>();
  EXPECT_EQ(third.substr(14, 2), "30") << third;  // minutes unchanged
  EXPECT_NE(first.substr(0, 10), third.substr(0, 10));  // a day later
}
