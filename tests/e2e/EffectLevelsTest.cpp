#include "tests/support/LevelScript.h"

// The levels of text, colour and pulse effects, followers and swings, each won by its scripted
// solution and not by the obvious wrong move.
namespace {
Script Taps(int frame, double x, double y, int count, int every) {
  Script script;
  for (int i = 0; i < count; ++i) script.Tap(frame + i * every, x, y);
  return script;
}

const LevelCase kLevels[] = {
    // "hot" dragged out of the sentence, "cold" dropped in its place.
    {220, Script().Drag(60, 150, 250, -300, -150).Drag(100, 0, -450, 150, 250).lines.str()},
    // The pump tapped fast until the balloon is full.
    {221, Taps(60, 0, -560, 24, 8).lines.str()},
    // The storm cloud's flash shows the cat; the cat tapped.
    {222, Script().Tap(60, 120, 360).Tap(140, 260, -380).lines.str()},
    // The bell rung three times.
    {223, Taps(60, 0, 130, 3, 90).lines.str()},
    // The cloud dragged over the flower.
    {224, Script().Drag(60, -250, 150, 250, 150).lines.str()},
};

const LevelCase kWrongMoves[] = {
    // "cold" dropped on "hot": the word must come out first.
    {220, Script().Drag(60, 0, -450, -300, -150).lines.str()},
    // Slow pumping: the balloon shrinks back between pushes.
    {221, Taps(60, 0, -560, 8, 40).lines.str()},
    // Lightning and the chair: not the cat.
    {222, Script().Tap(60, 120, 360).Tap(140, -280, -420).lines.str()},
    // Only the sign, three times: it swings.
    {223, Taps(60, 0, -195, 3, 90).lines.str()},
    // The cloud raised over its own place: the shadow stays off the flower.
    {224, Script().Drag(60, -250, 150, -250, 420).lines.str()},
};

class EffectLevelsTest : public testing::TestWithParam<LevelCase> {};
class EffectLevelsWrongMoveTest : public testing::TestWithParam<LevelCase> {};
}  // namespace

TEST_P(EffectLevelsTest, TheScriptedSolutionWinsTheLevel) { ExpectScriptWinsLevel(GetParam().level, GetParam().solution); }

INSTANTIATE_TEST_SUITE_P(Levels, EffectLevelsTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_P(EffectLevelsWrongMoveTest, DoesNotWinTheLevel) { ExpectScriptDoesNotWinLevel(GetParam().level, GetParam().solution); }

INSTANTIATE_TEST_SUITE_P(Levels, EffectLevelsWrongMoveTest, testing::ValuesIn(kWrongMoves),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });
