#include "tests/support/LevelScript.h"

namespace {
const LevelCase kLevels[] = {
    // The ball is not draggable: the block pushes it into the hole.
    {101, Script().Slide(80, 0, 470, 0, -330, 60).lines.str()},
    // Turned on its side by a tap, the bed fits between the wardrobe and the desk.
    {102, Script().Tap(80, 0, -650).Slide(120, 0, -650, 0, 60, 40).lines.str()},
    // The painting slides aside on its rail and shows 3; the dial turns to 3.
    {103, Script().Slide(80, -150, 250, 400, 250, 20).Circle(140, 0, -400, 170, 108, 40).lines.str()},
    // The start button does nothing; the lever pulled down starts the machine.
    {104, Script().Tap(80, -120, -120).Slide(120, 330, -300, 330, -400, 20).lines.str()},
    // Spread on the sun, it grows and melts the snowman.
    {105, Script().Pinch(80, -260, 420, 140, 600, 20).lines.str()},
    // Shaken, the piggy bank drops its coin.
    {106, Script().Shake(80, 0, -100, 150, 8, 8).lines.str()},
    // Three apples go in; the fourth comes loose once the tree is tapped.
    {107, Script()
              .Slide(80, 300, -150, 260, -560, 20)
              .Slide(120, -380, -560, 260, -560, 30)
              .Slide(170, 40, -720, 260, -560, 20)
              .Slide(210, -130, 350, 260, -560, 30)  // stuck: nothing happens
              .Tap(260, -400, 300)
              .Slide(280, -130, 350, 260, -560, 40)
              .lines.str()},
    // Anything under the short leg steadies the table.
    {108, Script().Slide(80, -300, -780, 320, -440, 30).lines.str()},
};

// The tempting wrong moves, which must not win.
const LevelCase kWrongMoves[] = {
    // Dragging the ball itself.
    {101, Script().Slide(80, 0, 150, 0, -560, 40).lines.str()},
    // The bed slid in without turning it overlaps the furniture.
    {102, Script().Slide(80, 0, -650, 0, 60, 40).lines.str()},
    // The big button.
    {104, Script().Tap(80, -120, -120).Tap(120, -120, -120).Tap(160, -120, -120).lines.str()},
    // The apple stuck in the tree does not come loose by dragging.
    {107, Script()
              .Slide(80, 300, -150, 260, -560, 20)
              .Slide(120, -380, -560, 260, -560, 30)
              .Slide(170, 40, -720, 260, -560, 20)
              .Slide(210, -130, 350, 260, -560, 30)
              .lines.str()},
    // Something under the long leg, then under the short one: one leg at a time.
    {108, Script().Slide(80, -300, -780, -320, -440, 30).Slide(150, 0, -800, 320, -440, 30).lines.str()},
};

class TrickLevelsTest : public testing::TestWithParam<LevelCase> {};
class TrickLevelsWrongMoveTest : public testing::TestWithParam<LevelCase> {};
}  // namespace

// Each level alone in the play order, solved by its scripted input.
TEST_P(TrickLevelsTest, TheScriptedSolutionWinsTheLevel) { ExpectScriptWinsLevel(GetParam().level, GetParam().solution); }

INSTANTIATE_TEST_SUITE_P(Levels, TrickLevelsTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_P(TrickLevelsWrongMoveTest, DoesNotWinTheLevel) {
  const LevelCase& c = GetParam();
  HeadlessGame game({c.level});
  const std::string input = R"({"frame": 1, "clock": "2026-12-26T10:00:00"})"
                            "\n" +
                            c.solution;
  ASSERT_EQ(game.Run(input, 400), 0);
  const std::string log = game.Log();
  EXPECT_NE(log.find("Load level Level0" + std::to_string(c.level)), std::string::npos);
  EXPECT_EQ(log.find("Level Complete"), std::string::npos) << log;
  EXPECT_EQ(log.find("Exception"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Levels, TrickLevelsWrongMoveTest, testing::ValuesIn(kWrongMoves),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });
