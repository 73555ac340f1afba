#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/support/RunGame.h"
#include "tests/support/TempFolder.h"

namespace {
std::vector<std::string> Rows(const std::filesystem::path& db, const char* sql) {
  sqlite3* handle = nullptr;
  std::vector<std::string> out;
  if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(handle, sql, -1, &stmt, nullptr) == SQLITE_OK) {
      while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::string row;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
          const unsigned char* text = sqlite3_column_text(stmt, c);
          row += (c ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "");
        }
        out.push_back(row);
      }
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(handle);
  return out;
}

std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(nlohmann::json::parse(line));
  return out;
}
}  // namespace

// Boot, the first level, a tap on its button, the level end, the next-level button: past the end
// of the play order the game shows the "more levels soon" level.
TEST(MainRoad, TapToWinThenNextLevel) {
  TempFolder data;
  // The level's button sits 200 canvas units below the centre of the 1080 x 1920 screen; so
  // does the complete panel's next-level button.
  std::ofstream(data.path() / "input.jsonl") << R"({"frame": 1, "clock": "2026-12-26T10:00:00"}
{"frame": 70, "touch": "down", "id": 0, "x": 0.5, "y": 0.3958}
{"frame": 72, "touch": "up", "id": 0}
{"frame": 320, "touch": "down", "id": 0, "x": 0.5, "y": 0.3958}
{"frame": 322, "touch": "up", "id": 0}
)";
  ASSERT_EQ(RunGame({"--headless", "--frames", "360", "--seed", "1", "--data-dir", data.path().string(), "--input",
                     (data.path() / "input.jsonl").string(), "--log", (data.path() / "log.txt").string()}),
            0);

  std::ifstream logFile(data.path() / "log.txt");
  std::string log((std::istreambuf_iterator<char>(logFile)), {});
  size_t start = log.find("Load level Level0001"), win = log.find("Level Complete"),
         fallback = log.find("Level 2 not found");
  EXPECT_NE(start, std::string::npos);
  EXPECT_NE(win, std::string::npos);
  EXPECT_NE(fallback, std::string::npos);
  EXPECT_LT(start, win);
  EXPECT_LT(win, fallback);

  const auto db = data.path() / "user.db";
  EXPECT_EQ(Rows(db, "SELECT value FROM UserCompleteLevel WHERE id = 1 AND field = 'error'"),
            (std::vector<std::string>{""}));
  EXPECT_EQ(Rows(db, "SELECT COUNT(DISTINCT id) FROM UserCompleteLevel WHERE field = 'time'"),
            (std::vector<std::string>{"1"}));

  // The app-analytics provider saw the start and the win of level 1, in that order.
  std::vector<std::string> events;
  for (const auto& line : Lines(data.path() / "analytics" / "YandexMetricaProvider.jsonl"))
    if (line.contains("event"))
      events.push_back(line["event"].get<std::string>() + ":" + line["params"].value("level_name", "") + ":" +
                       line["params"].value("result", ""));
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0], "level_start:level_1:");
  EXPECT_EQ(events[1], "level_finish:level_1:win");
}
