#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LevelScript.h"

namespace {
// The dart level: a tap anywhere on the play area throws; (0, -200) is in its middle.
std::string Throws(const std::vector<int>& frames) {
  Script s;
  for (int frame : frames) s.Tap(frame, 0, -200);
  return s.lines.str();
}

// The slingshot level: the items lie in a row under the slingshot, whose pouch is at (0, -190).
constexpr double kItemY = -700, kHeartX = -300, kStoneX = 0, kByeX = 300, kPouchY = -190;
std::string Shots(const std::vector<double>& items) {
  Script s;
  int frame = 60;
  for (double x : items) s.Drag(frame, x, kItemY, 0, kPouchY), frame += 100;
  return s.lines.str();
}

const LevelCase kWins[] = {
    // Under seed 1 each of the six darts lands clear of the ones already stuck.
    {430, Throws({65, 115, 169, 219, 269, 331})},
    // The stone breaks the window, the heart sends the girl away, and the wave greets the man.
    {431, Shots({kStoneX, kHeartX, kByeX})},
};

class DartAndSlingshotStoryLevelsTest : public testing::TestWithParam<LevelCase> {};
}  // namespace

TEST_P(DartAndSlingshotStoryLevelsTest, TheScriptedSolutionWinsTheLevel) {
  ExpectScriptWinsLevel(GetParam().level, GetParam().solution);
}

INSTANTIATE_TEST_SUITE_P(Levels, DartAndSlingshotStoryLevelsTest, testing::ValuesIn(kWins),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// Under seed 1 the target has turned back by the second throw: the dart lands on the first
// one, falls, and the level starts again.
TEST(DartAndSlingshotStoryLossTest, ADartOnAnotherRestartsTheDartLevel) {
  ExpectScriptLosesLevel(430, Throws({65, 148}), 260);
}

// A heart before the window is broken, or a farewell to the girl, restarts the story.
TEST(DartAndSlingshotStoryLossTest, AWrongItemRestartsTheSlingshotStory) {
  ExpectScriptLosesLevel(431, Shots({kHeartX}), 260);
  ExpectScriptLosesLevel(431, Shots({kStoneX, kByeX}), 400);
}
