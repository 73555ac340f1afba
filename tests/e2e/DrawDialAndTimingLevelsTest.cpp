#include "tests/support/LevelScript.h"

namespace {
// The rotary dial of the pizza level: hole k (10 dials 0) rests at 30 k - 5 degrees about the
// dial's centre; the finger stop is at -30.
constexpr double kDialX = 0, kDialY = -230, kHoleRadius = 270;

/// Dials `digits` one after the other, starting on `frame`, each turned to the finger stop and
/// given time to spring back.
Script Dial(int frame, const std::string& digits) {
  Script s;
  for (char c : digits) {
    const int hole = c == '0' ? 10 : c - '0';
    const double from = 30 * hole - 5;
    s.Arc(frame, kDialX, kDialY, kHoleRadius, from, -30);
    frame += static_cast<int>((from + 30) / 5) + 80;
  }
  return s;
}

/// Types `digits` on the phone keypad from `frame`, a key every 8 frames, then presses OK.
Script& Call(Script& s, int frame, const std::string& digits) {
  for (char c : digits) {
    s.PadDigit(frame, c - '0');
    frame += 8;
  }
  return s.PadOk(frame + 4);
}

const LevelCase kLevels[] = {
    // A circle drawn round the sky.
    {380, Script().Circle(80, 0, 170, 220, 360, 40).lines.str()},
    // The number on the note.
    {381, Dial(80, "305").lines.str()},
    // Held on the star while the photographer is out of the bush.
    {382, Script().Hold(190, -200, -200, 20).lines.str()},
    // The number on the lost dog's poster, typed on the phone keypad.
    {383, [] {
       Script s;
       return Call(s, 80, "5553647").lines.str();
     }()},
};

class DrawDialAndTimingLevelsTest : public testing::TestWithParam<LevelCase> {};
}  // namespace

TEST_P(DrawDialAndTimingLevelsTest, TheScriptedSolutionWinsTheLevel) {
  ExpectScriptWinsLevel(GetParam().level, GetParam().solution);
}

INSTANTIATE_TEST_SUITE_P(Levels, DrawDialAndTimingLevelsTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST(DrawDialAndTimingLevelsMisses, AStraightStrokeAnEarlyHoldAndTheHintDoNotWin) {
  ExpectScriptDoesNotWinLevel(380, Script().Slide(80, -300, 170, 300, 170, 20).lines.str());
  ExpectScriptDoesNotWinLevel(380, Script().Tap(80, 380, -640).lines.str());  // the pencil's dots only
  ExpectScriptDoesNotWinLevel(382, Script().Hold(60, -200, -200, 100).lines.str());
}

TEST(DrawDialAndTimingLevelsMisses, AWrongNumberRestartsThePizzaLevel) {
  ExpectScriptLosesLevel(381, Dial(80, "306").lines.str(), 500);
}

// A wrong number on the phone keypad is a mistake, not the end of the level: the player clears it
// and calls the right one.
TEST(DrawDialAndTimingLevelsMisses, AWrongCallOnTheKeypadIsAMistakeAndTheRightOneStillWins) {
  Script s;
  Call(s, 80, "5553674").PadKey(150, 0, 3);  // Clear
  Call(s, 170, "5553647");
  HeadlessGame game({383});
  ExpectScriptWinsLevel(game, 383, s.lines.str());
  ExpectWinWithMistakes(game, 1);
  const std::string log = game.Log();
  EXPECT_NE(log.find("Level OnError"), std::string::npos) << log;
  EXPECT_EQ(log.find("Level OnRestart"), std::string::npos) << log;
}
