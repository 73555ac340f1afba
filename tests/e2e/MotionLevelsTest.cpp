#include "tests/support/LevelScript.h"

// The levels of moving and animated art, touch helpers, lines, alignment, the slot machine and
// the fan, each won by its scripted solution and not by the obvious wrong move.
namespace {
const LevelCase kLevels[] = {
    // The alarm clock rings; the cat jumps awake.
    {200, Script().Tap(80, 320, -620).lines.str()},
    // The knob on the pole hoists the flag.
    {201, Script().Tap(80, 200, -600).lines.str()},
    // One stroke from the lower blue dot to the upper one.
    {202, Script().Slide(80, -300, -360, 300, 240, 20).lines.str()},
    // The star out of the row and into the box.
    {203, Script().Drag(80, -200, -60, 0, -700).lines.str()},
    // Each reel pushed up three icons by hand, to its 7.
    {204, Script().Drag(80, -330, -20, -330, 460).Drag(130, -60, -20, -60, 460).Drag(180, 210, -20, 210, 460).lines.str()},
    // A quarter turn of the blades clockwise, then let go.
    {205, Script().Circle(80, 0, 80, 200, -90, 20).lines.str()},
};

const LevelCase kWrongMoves[] = {
    // Stroking the cat does not wake it.
    {200, Script().Tap(80, -100, -120).Tap(120, -170, 20).lines.str()},
    // The big button only flips its arrow.
    {201, Script().Tap(80, -230, -420).Tap(120, -230, -420).Tap(160, -230, -420).lines.str()},
    // Along the red pair: the stroke lies flat.
    {202, Script().Slide(80, -300, -360, 300, -360, 20).lines.str()},
    // A round piece in the box goes back to the row.
    {203, Script().Drag(80, 0, -60, 0, -700).lines.str()},
    // The lever spins the reels, and they never stop on three sevens.
    {204, Script().Slide(80, 440, 240, 440, -100, 20).lines.str()},
    // Pushed the other way round, the fan stays still.
    {205, Script().Circle(80, 0, 80, 200, 90, 20).lines.str()},
};

class MotionLevelsTest : public testing::TestWithParam<LevelCase> {};
class MotionLevelsWrongMoveTest : public testing::TestWithParam<LevelCase> {};
}  // namespace

TEST_P(MotionLevelsTest, TheScriptedSolutionWinsTheLevel) { ExpectScriptWinsLevel(GetParam().level, GetParam().solution); }

INSTANTIATE_TEST_SUITE_P(Levels, MotionLevelsTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_P(MotionLevelsWrongMoveTest, DoesNotWinTheLevel) { ExpectScriptDoesNotWinLevel(GetParam().level, GetParam().solution); }

INSTANTIATE_TEST_SUITE_P(Levels, MotionLevelsWrongMoveTest, testing::ValuesIn(kWrongMoves),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });
