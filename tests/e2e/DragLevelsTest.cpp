#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/GameOutput.h"
#include "tests/support/HeadlessGame.h"

namespace {
// Scripted input in the level's canvas units: (0, 0) is the centre of the 1080 x 1920 screen.
struct Script {
  std::ostringstream lines;
  static std::pair<double, double> Viewport(double x, double y) { return {0.5 + x / 1080, 0.5 + y / 1920}; }
  Script& Touch(int frame, const char* phase, double x, double y) {
    auto [vx, vy] = Viewport(x, y);
    lines << nlohmann::json{{"frame", frame}, {"touch", phase}, {"id", 0}, {"x", vx}, {"y", vy}}.dump() << "\n";
    return *this;
  }
  Script& Tap(int frame, double x, double y) {
    Touch(frame, "down", x, y);
    lines << nlohmann::json{{"frame", frame + 2}, {"touch", "up"}, {"id", 0}}.dump() << "\n";
    return *this;
  }
  /// Down at `from`, ten moves two frames apart to `to`, up two frames later.
  Script& Drag(int frame, double fx, double fy, double tx, double ty) {
    Touch(frame, "down", fx, fy);
    for (int i = 1; i <= 10; ++i) Touch(frame + 2 * i, "move", fx + (tx - fx) * i / 10, fy + (ty - fy) * i / 10);
    lines << nlohmann::json{{"frame", frame + 24}, {"touch", "up"}, {"id", 0}}.dump() << "\n";
    return *this;
  }
};

struct LevelCase {
  int level;
  std::string solution;
};
std::ostream& operator<<(std::ostream& out, const LevelCase& c) { return out << "Level" << c.level; }

const LevelCase kLevels[] = {
    // The ball does not move; the hole does.
    {2, Script().Drag(80, -250, -450, 0, 250).lines.str()},
    // The lamp hides the switch; moving it away unlocks the switch.
    {3, Script().Drag(80, 0, -330, 350, -650).Tap(140, 0, -350).lines.str()},
    // A candy dropped beside the mouth glides back to its place; into the mouth it is eaten.
    {11, Script().Drag(80, 300, -650, -300, -400).Drag(200, 300, -650, 0, 0).lines.str()},
    // The cloud over the flower: rain, then the flower blooms.
    {16, Script().Drag(80, -250, 450, 0, 320).lines.str()},
    // Open the door, drag the elephant in (it turns, shrinks and goes in), shut the door.
    {20, Script().Tap(80, 200, -50).Drag(120, -280, -600, 200, -50).Tap(250, -90, -50).lines.str()},
    // Red from the right slot over the middle one, then over the left one: two swaps.
    {27, Script().Drag(80, 300, -300, 0, -300).Drag(200, 0, -300, -300, -300).lines.str()},
};

class DragLevelsTest : public testing::TestWithParam<LevelCase> {};
}  // namespace

// Each level alone in the play order, solved by its scripted drags.
TEST_P(DragLevelsTest, TheScriptedSolutionWinsTheLevel) {
  const LevelCase& c = GetParam();
  HeadlessGame game({c.level});
  // Past the end of the one-level play order the next-level button brings the fallback level.
  const std::string input = R"({"frame": 1, "clock": "2026-12-26T10:00:00"})"
                            "\n" +
                            c.solution + Script().Tap(560, 0, -200).Tap(600, 0, -200).lines.str();
  ASSERT_EQ(game.Run(input, 640), 0);

  const std::string log = game.Log();
  const std::string name = "Level" + std::string(4 - std::to_string(c.level).size(), '0') + std::to_string(c.level);
  EXPECT_NE(log.find("Load level " + name), std::string::npos);
  const size_t win = log.find("Level Complete"), fallback = log.find("Level 2 not found");
  EXPECT_NE(win, std::string::npos) << log;
  EXPECT_NE(fallback, std::string::npos);
  EXPECT_LT(win, fallback);

  const std::string sql =
      "SELECT COUNT(*) FROM UserCompleteLevel WHERE field = 'time' AND id = " + std::to_string(c.level);
  EXPECT_EQ(Rows(game.data() / "user.db", sql.c_str()), (std::vector<std::string>{"1"}));
  const std::string level = "level_" + std::to_string(c.level);
  std::vector<std::string> events = LevelEvents(game.data());
  events.resize(std::min<size_t>(events.size(), 2));  // the end of the run reports a leave after these
  EXPECT_EQ(events, (std::vector<std::string>{"level_start:" + level + ":", "level_finish:" + level + ":win"}));
}

INSTANTIATE_TEST_SUITE_P(Levels, DragLevelsTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });
