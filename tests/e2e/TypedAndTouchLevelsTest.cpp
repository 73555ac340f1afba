#include <gtest/gtest.h>

#include "tests/support/LevelScript.h"

namespace {
// The control panel's centre sits 720 canvas units below the screen's: the answer field's text
// box is 90 above it and its OK button 100 below (the number pad: Script::PadDigit).
constexpr double kPanel = -720;

std::string DialGrandma() {
  Script s;
  s.Drag(70, 230, 70, -300, -120);  // the cat off the note
  int frame = 110;
  for (int digit : {5, 5, 5, 0, 1, 2, 3}) s.PadDigit(frame += 8, digit);
  return s.PadOk(frame + 10).lines.str();
}

std::string EraseAndType(int frame, int letters, const std::string& text) {
  Script s;
  s.Tap(frame, 0, -180);
  for (int i = 0; i < letters; ++i) s.Key(frame + 6 + 4 * i, "Backspace", 2);
  return s.Text(frame + 10 + 4 * letters, text).lines.str();
}

struct TypedLevelCase {
  int level;
  std::string solution;
  int mistakes;
};
const TypedLevelCase kLevels[] = {
    {140, DialGrandma(), 0},
    // "1" is a mistake; the text stays and a "2" after it makes the answer.
    {141,
     Script()
         .Tap(70, 0, kPanel + 90)
         .Text(76, "1")
         .Tap(84, 0, kPanel - 100)
         .Tap(100, 0, kPanel + 90)
         .Text(106, "2")
         .Tap(114, 0, kPanel - 100)
         .lines.str(),
     1},
    {142, EraseAndType(70, 6, "open"), 0},  // CLOSED erased letter by letter
    {143, Script().Hold(80, 0, -40, 200).lines.str(), 0},
    {144,
     Script()
         .Touch(80, "down", 0, -150, 0)
         .Touch(80, "down", 1, 0, 120)
         .Touch(80, "down", 2, 150, 0)
         .Up(100, 0)
         .Up(100, 1)
         .Up(100, 2)
         .lines.str(),
     0},
    {145, Script().Slide(80, 200, -20, -250, -20, 10).lines.str(), 0},
    {146, Script().Slide(80, 150, 40, 150, -60, 10).lines.str(), 0},  // one step down from A: Z
};
std::ostream& operator<<(std::ostream& out, const TypedLevelCase& c) { return out << "Level" << c.level; }

class TypedAndTouchLevelsTest : public testing::TestWithParam<TypedLevelCase> {};
}  // namespace

// Each level alone in the play order, won by its scripted input; the wrong answers on the way
// are counted as mistakes.
TEST_P(TypedAndTouchLevelsTest, TheScriptedSolutionWinsTheLevel) {
  const TypedLevelCase& c = GetParam();
  HeadlessGame game({c.level});
  ExpectScriptWinsLevel(game, c.level, c.solution);
  ExpectWinWithMistakes(game, c.mistakes);
}

INSTANTIATE_TEST_SUITE_P(Levels, TypedAndTouchLevelsTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// The near misses: one finger, the wrong way, a wrong word left in place, a pad number without
// moving the cat.
TEST(TypedAndTouchLevelsTest, NearMissesDoNotWin) {
  ExpectScriptDoesNotWinLevel(144, Script().Touch(80, "down", 0, 0, 0).Touch(90, "down", 1, 100, 0).Up(120, 0).Up(120, 1).lines.str());
  ExpectScriptDoesNotWinLevel(145, Script().Slide(80, -250, -20, 200, -20, 10).lines.str());
  ExpectScriptDoesNotWinLevel(142, EraseAndType(70, 6, "shut"));
  ExpectScriptDoesNotWinLevel(143, Script().Hold(80, 0, -40, 60).Hold(150, 0, -40, 60).lines.str());
}
