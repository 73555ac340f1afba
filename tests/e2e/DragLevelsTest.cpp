#include "tests/support/LevelScript.h"

namespace {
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
TEST_P(DragLevelsTest, TheScriptedSolutionWinsTheLevel) { ExpectScriptWinsLevel(GetParam().level, GetParam().solution); }

INSTANTIATE_TEST_SUITE_P(Levels, DragLevelsTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });
