#include <gtest/gtest.h>

#include "tests/support/LevelScript.h"

namespace {
// Where the game scene lays out the control panel, in canvas units from the screen centre: the
// panel's centre sits 240 units above the bottom edge.
constexpr double kPanel = -720;
struct At {
  double x, y;
};
constexpr At kAnswer[] = {{-255, kPanel + 100}, {255, kPanel + 100}, {-255, kPanel - 100}, {255, kPanel - 100}};
constexpr At kCounterUp{340, kPanel + 100}, kCounterOk{170, kPanel - 110};
constexpr At kStart{0, kPanel};
constexpr At kCrossDown{0, kPanel - 140};

struct PanelLevelCase {
  int level;
  std::string solution;
  int mistakes;
};

const PanelLevelCase kLevels[] = {
    // Four small squares, and the big one around them: "4" is a mistake, "5" wins.
    {120, Script().Tap(80, kAnswer[0].x, kAnswer[0].y).Tap(120, kAnswer[1].x, kAnswer[1].y).lines.str(), 1},
    // OK at 0 is a mistake; the rock hides a fourth fish; four up and OK win.
    {121,
     Script()
         .Tap(70, kCounterOk.x, kCounterOk.y)
         .Drag(90, 270, -155, -250, -190)
         .Tap(130, kCounterUp.x, kCounterUp.y)
         .Tap(138, kCounterUp.x, kCounterUp.y)
         .Tap(146, kCounterUp.x, kCounterUp.y)
         .Tap(154, kCounterUp.x, kCounterUp.y)
         .Tap(180, kCounterOk.x, kCounterOk.y)
         .lines.str(),
     1},
    // The arrows push the ball the other way: left (key A) sends it right, down sends it up.
    {122, Script().Key(80, "A", 62).Hold(150, kCrossDown.x, kCrossDown.y, 70).lines.str(), 0},
    // Start on an empty tank does nothing; fuel in, then start launches.
    {123, Script().Tap(80, kStart.x, kStart.y).Drag(100, -330, 270, 0, -140).Tap(170, kStart.x, kStart.y).lines.str(), 0},
};
std::ostream& operator<<(std::ostream& out, const PanelLevelCase& c) { return out << "Level" << c.level; }

class ControlPanelLevelsTest : public testing::TestWithParam<PanelLevelCase> {};
}  // namespace

// Each level alone in the play order, won by its scripted input on the panel's controls; the
// wrong answers on the way are counted as mistakes.
TEST_P(ControlPanelLevelsTest, TheScriptedSolutionWinsTheLevel) {
  const PanelLevelCase& c = GetParam();
  HeadlessGame game({c.level});
  ExpectScriptWinsLevel(game, c.level, c.solution);
  ExpectWinWithMistakes(game, c.mistakes);
}

INSTANTIATE_TEST_SUITE_P(Levels, ControlPanelLevelsTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });
