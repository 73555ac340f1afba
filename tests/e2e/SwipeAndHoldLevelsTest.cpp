#include <gtest/gtest.h>

#include "tests/support/LevelScript.h"

namespace {
/// A stroke across the cat, left to right, judged when the finger lifts.
Script& Stroke(Script& s, int frame) { return s.Slide(frame, -250, -60, 250, -60, 15); }
}  // namespace

// The cat wants strokes: a poke is a mistake and counts nothing, three strokes win.
TEST(SwipeAndHoldLevelsTest, TheCatPurrsAfterThreeStrokesAndAPokeIsAMistake) {
  HeadlessGame game({225});
  Script s;
  s.Tap(80, 0, -60);
  Stroke(s, 110);
  Stroke(s, 150);
  Stroke(s, 190);
  ExpectScriptWinsLevel(game, 225, s.lines.str());
  ExpectWinWithMistakes(game, 1);
}

TEST(SwipeAndHoldLevelsTest, PokingTheCatNeverMakesHerPurr) {
  Script s;
  for (int frame = 80; frame < 300; frame += 30) s.Tap(frame, 0, -60);
  Stroke(s, 320);  // one stroke is not enough either
  ExpectScriptDoesNotWinLevel(225, s.lines.str());
}

// The launch button wants a long press: the first pulse of the hold after two seconds, then one
// every half second, three in a row. Every touch of the rocket is a mistake: the first completes
// its trigger, the later ones call the level's error.
TEST(SwipeAndHoldLevelsTest, HoldingTheButtonLaunchesTheRocketAndEachTouchOfItIsAMistake) {
  HeadlessGame game({226});
  ExpectScriptWinsLevel(game, 226, Script().Tap(80, 0, 230).Tap(110, 20, 260).Hold(140, 0, -500, 240).lines.str());
  ExpectWinWithMistakes(game, 2);
}

TEST(SwipeAndHoldLevelsTest, ShortPressesNeverLaunchTheRocket) {
  Script s;
  // Two and a third seconds each: one pulse a press, and the count starts again at every release.
  for (int frame = 80; frame <= 400; frame += 160) s.Hold(frame, 0, -500, 140);
  ExpectScriptDoesNotWinLevel(226, s.lines.str(), 620);
}

// Each swipe sends the ball straight on until a wall stops it; the shelf above it blocks the
// straight throw, so it goes to the left wall first and up into the basket from there.
TEST(SwipeAndHoldLevelsTest, TheBallGoesRoundTheShelfIntoTheBasket) {
  ExpectScriptWinsLevel(
      252, Script().Slide(80, 0, -700, -200, -700, 10).Slide(140, -390, -700, -390, -500, 10).lines.str());
}

TEST(SwipeAndHoldLevelsTest, AStraightThrowStopsUnderTheShelf) {
  // Up into the shelf, and up again from under it.
  ExpectScriptDoesNotWinLevel(
      252, Script().Slide(80, 0, -700, 0, -500, 10).Slide(160, 0, -400, 0, -200, 10).lines.str());
}
