#include <gtest/gtest.h>

#include "tests/support/LevelScript.h"

namespace {
// The control panel's left-right joystick is also on the keys A and D, its fist on Space.

/// Taps the screen every `every` frames from `from` to `to`: a swing each time.
Script Swings(int from, int to, int every) {
  Script s;
  for (int f = from; f < to; f += every) s.Tap(f, 0, -300);
  return s;
}

const LevelCase kLevels[] = {
    // A swing at every ball that flies.
    {440, Swings(80, 540, 12).lines.str()},
    // The dog dragged under the right lane, where the first burger falls.
    {441, Script().Drag(90, -170, -470, 340, -470).lines.str()},
    // The hero tapped to take him over, then his punch.
    {442, Script().Tap(80, 150, -80).Key(100, "Space", 3).lines.str()},
    // The spring held for more than a second: over the top, and from there into the hole.
    {443, Script().Hold(80, 350, -620, 75).lines.str()},
};

class BaseballBurgerFightPinballLevelsTest : public testing::TestWithParam<LevelCase> {};
}  // namespace

TEST_P(BaseballBurgerFightPinballLevelsTest, TheScriptedSolutionWinsTheLevel) {
  ExpectScriptWinsLevel(GetParam().level, GetParam().solution);
}

INSTANTIATE_TEST_SUITE_P(Levels, BaseballBurgerFightPinballLevelsTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST(BaseballBurgerFightPinballLevelsMisses, ADogLeftBetweenTheLanesEatsNothing) {
  ExpectScriptDoesNotWinLevel(441, "", 500);
}

TEST(BaseballBurgerFightPinballLevelsLosses, AnUnhitBallRestartsTheBattingLevel) {
  ExpectScriptLosesLevel(440, "", 400);
}

// The robber's own punches land on the hero but change nothing: the clock runs out.
TEST(BaseballBurgerFightPinballLevelsLosses, PunchingWithTheRobberLetsHimGetAway) {
  ExpectScriptLosesLevel(442, Script().Key(80, "D", 60).Key(145, "Space", 3).lines.str(), 400);
}

TEST(BaseballBurgerFightPinballLevelsLosses, AWeakShotFallsBackDownTheLaneAndDrains) {
  ExpectScriptLosesLevel(443, Script().Tap(80, 350, -620).lines.str(), 400);
}
