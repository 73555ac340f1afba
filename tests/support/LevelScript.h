#pragma once
// Scripted input for playing levels headless, and the checks that a level was won or lost.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/GameOutput.h"
#include "tests/support/HeadlessGame.h"

// Scripted fingers in the level's canvas units: (0, 0) is the centre of the 1080 x 1920 screen.
struct Script {
  std::ostringstream lines;
  Script& Touch(int frame, const char* phase, int id, double x, double y) {
    lines << nlohmann::json{{"frame", frame}, {"touch", phase}, {"id", id}, {"x", 0.5 + x / 1080}, {"y", 0.5 + y / 1920}}
                 .dump()
          << "\n";
    return *this;
  }
  Script& Up(int frame, int id = 0) {
    lines << nlohmann::json{{"frame", frame}, {"touch", "up"}, {"id", id}}.dump() << "\n";
    return *this;
  }
  Script& Tap(int frame, double x, double y) { return Touch(frame, "down", 0, x, y).Up(frame + 2); }
  /// Down at (x, y) on `frame`, lifted `frames` frames later.
  Script& Hold(int frame, double x, double y, int frames) { return Touch(frame, "down", 0, x, y).Up(frame + frames); }
  /// A tap on a key of the control panel's phone keypad: the panel's centre sits 720 units below
  /// the screen's, its key rows 230, 110, -10 and -130 above that, its columns at -371, 0 and 371;
  /// the bottom row holds Clear, 0 and OK.
  Script& PadDigit(int frame, int digit) {
    return PadKey(frame, digit == 0 ? 1 : (digit - 1) % 3, digit == 0 ? 3 : (digit - 1) / 3);
  }
  Script& PadOk(int frame) { return PadKey(frame, 2, 3); }
  Script& PadKey(int frame, int column, int row) {
    constexpr double kPanel = -720;
    constexpr double kRows[] = {kPanel + 230, kPanel + 110, kPanel - 10, kPanel - 130};
    constexpr double kColumns[] = {-371, 0, 371};
    return Tap(frame, kColumns[column], kRows[row]);
  }
  /// Text typed into the focused text field.
  Script& Text(int frame, const std::string& text) {
    lines << nlohmann::json{{"frame", frame}, {"text", text}}.dump() << "\n";
    return *this;
  }
  /// A key (a name of the input format) held from `frame` for `frames` frames.
  Script& Key(int frame, const char* key, int frames) {
    lines << nlohmann::json{{"frame", frame}, {"key", key}, {"state", "down"}}.dump() << "\n";
    lines << nlohmann::json{{"frame", frame + frames}, {"key", key}, {"state", "up"}}.dump() << "\n";
    return *this;
  }
  /// Down at `from`, a move every frame for `frames` frames to `to`, up three frames later.
  Script& Slide(int frame, double fx, double fy, double tx, double ty, int frames) {
    Touch(frame, "down", 0, fx, fy);
    for (int i = 1; i <= frames; ++i)
      Touch(frame + i, "move", 0, fx + (tx - fx) * i / frames, fy + (ty - fy) * i / frames);
    return Up(frame + frames + 3);
  }
  /// Down at `from`, ten moves two frames apart to `to`, up two frames later.
  Script& Drag(int frame, double fx, double fy, double tx, double ty) {
    Touch(frame, "down", 0, fx, fy);
    for (int i = 1; i <= 10; ++i) Touch(frame + 2 * i, "move", 0, fx + (tx - fx) * i / 10, fy + (ty - fy) * i / 10);
    return Up(frame + 24);
  }
  /// Down at `radius` right of the centre, then round it counter-clockwise by `degrees`.
  Script& Circle(int frame, double cx, double cy, double radius, double degrees, int frames) {
    Touch(frame, "down", 0, cx + radius, cy);
    for (int i = 1; i <= frames; ++i) {
      const double a = degrees * i / frames * M_PI / 180;
      Touch(frame + i, "move", 0, cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    return Up(frame + frames + 3);
  }
  /// Down at `radius` from (cx, cy) at `from` degrees (counter-clockwise from the right), then
  /// round to `to` degrees, one step of `step` degrees a frame.
  Script& Arc(int frame, double cx, double cy, double radius, double from, double to, double step = 5) {
    auto at = [&](double deg, const char* phase, int f) {
      Touch(f, phase, 0, cx + radius * std::cos(deg * M_PI / 180), cy + radius * std::sin(deg * M_PI / 180));
    };
    at(from, "down", frame);
    const int steps = static_cast<int>(std::ceil(std::abs(to - from) / step));
    for (int i = 1; i <= steps; ++i) at(from + (to - from) * i / steps, "move", frame + i);
    return Up(frame + steps + 3);
  }
  /// Two fingers about (cx, cy), `from` apart along x, spread to `to` apart.
  Script& Pinch(int frame, double cx, double cy, double from, double to, int frames) {
    Touch(frame, "down", 0, cx - from / 2, cy).Touch(frame, "down", 1, cx + from / 2, cy);
    for (int i = 1; i <= frames; ++i) {
      const double d = from + (to - from) * i / frames;
      Touch(frame + i, "move", 0, cx - d / 2, cy).Touch(frame + i, "move", 1, cx + d / 2, cy);
    }
    return Up(frame + frames + 2, 0).Up(frame + frames + 2, 1);
  }
  /// Held at (x, y), shaken left and right by `amplitude` in strokes of `stroke` frames.
  Script& Shake(int frame, double x, double y, double amplitude, int stroke, int strokes) {
    Touch(frame, "down", 0, x, y);
    double at = x;
    int f = frame;
    for (int s = 0; s < strokes; ++s) {
      const double target = x + (s % 2 ? -amplitude : amplitude);
      const double from = at;
      for (int i = 1; i <= stroke; ++i) Touch(++f, "move", 0, from + (target - from) * i / stroke, y);
      at = target;
    }
    return Up(f + 3);
  }
};

/// Plays `moves` on `game` for `frames` frames, with the clock set to one fixed morning on the first.
inline int RunFromTheMorning(const HeadlessGame& game, const std::string& moves, int frames) {
  return game.Run(R"({"frame": 1, "clock": "2026-12-26T10:00:00"})"
                  "\n" +
                      moves,
                  frames);
}

/// A level alone in the play order of `game`, played by `solution`, then the next-level button (past the
/// end of the one-level order it brings the fallback level) on frame `nextLevelFrame`: the level must be
/// won, recorded in the profile and reported as a start and a win.
inline void ExpectScriptWinsLevel(const HeadlessGame& game, int level, const std::string& solution,
                                  int nextLevelFrame = 560) {
  const std::string next = Script().Tap(nextLevelFrame, 0, -200).Tap(nextLevelFrame + 40, 0, -200).lines.str();
  ASSERT_EQ(RunFromTheMorning(game, solution + next, nextLevelFrame + 80), 0);

  const std::string log = game.Log();
  const std::string number = std::to_string(level);
  EXPECT_NE(log.find("Load level Level" + std::string(4 - number.size(), '0') + number), std::string::npos);
  const size_t win = log.find("Level Complete"), fallback = log.find("Level 2 not found");
  EXPECT_NE(win, std::string::npos) << log;
  EXPECT_NE(fallback, std::string::npos);
  EXPECT_LT(win, fallback);
  EXPECT_EQ(log.find("Exception"), std::string::npos) << log;

  const std::string sql = "SELECT COUNT(*) FROM UserCompleteLevel WHERE field = 'time' AND id = " + number;
  EXPECT_EQ(Rows(game.data() / "user.db", sql.c_str()), (std::vector<std::string>{"1"}));
  const std::string name = "level_" + number;
  std::vector<std::string> events = LevelEvents(game.data());
  events.resize(std::min<size_t>(events.size(), 2));  // the end of the run reports a leave after these
  EXPECT_EQ(events, (std::vector<std::string>{"level_start:" + name + ":", "level_finish:" + name + ":win"}));
}

/// The mistakes the won level's finish reported.
inline void ExpectWinWithMistakes(const HeadlessGame& game, int mistakes) {
  for (const auto& line : Lines(game.data() / "analytics" / "YandexMetricaProvider.jsonl"))
    if (line.value("event", "") == "level_finish" && line["params"]["result"] == "win") {
      EXPECT_EQ(line["params"]["mistakes"], mistakes);
    }
}

/// A level alone in the play order, played by `moves` for `frames` frames: it must not be won.
inline void ExpectScriptDoesNotWinLevel(int level, const std::string& moves, int frames = 400) {
  HeadlessGame game({level});
  ASSERT_EQ(RunFromTheMorning(game, moves, frames), 0);
  const std::string log = game.Log();
  const std::string number = std::to_string(level);
  EXPECT_NE(log.find("Load level Level" + std::string(4 - number.size(), '0') + number), std::string::npos);
  EXPECT_EQ(log.find("Level Complete"), std::string::npos) << log;
  EXPECT_EQ(log.find("Exception"), std::string::npos) << log;
}

/// Plays `moves` on `level`, alone in the play order of `game`: the level must be lost and reloaded.
inline void ExpectScriptLosesLevel(const HeadlessGame& game, int level, const std::string& moves, int frames) {
  ASSERT_EQ(RunFromTheMorning(game, moves, frames), 0);
  const std::string log = game.Log();
  EXPECT_EQ(log.find("Level Complete"), std::string::npos) << log;
  EXPECT_NE(log.find("Level OnRestart"), std::string::npos) << log;
  EXPECT_EQ(log.find("Exception"), std::string::npos) << log;
  const std::string name = "level_" + std::to_string(level);
  std::vector<std::string> events = LevelEvents(game.data());
  events.resize(std::min<size_t>(events.size(), 3));
  EXPECT_EQ(events, (std::vector<std::string>{"level_start:" + name + ":", "level_finish:" + name + ":lose",
                                              "level_start:" + name + ":"}))
      << "lost, then started again";
}
inline void ExpectScriptLosesLevel(int level, const std::string& moves, int frames) {
  HeadlessGame game({level});
  ExpectScriptLosesLevel(game, level, moves, frames);
}
inline void ExpectScriptWinsLevel(int level, const std::string& solution, int nextLevelFrame = 560) {
  HeadlessGame game({level});
  ExpectScriptWinsLevel(game, level, solution, nextLevelFrame);
}

struct LevelCase {
  int level;
  std::string solution;
};
inline std::ostream& operator<<(std::ostream& out, const LevelCase& c) { return out << "Level" << c.level; }

// One way of losing a level, for a table of losses run through ExpectScriptLosesLevel.
struct LossCase {
  const char* what;
  int level;
  std::string moves;
  int frames;
};
inline std::ostream& operator<<(std::ostream& out, const LossCase& c) { return out << c.what; }
