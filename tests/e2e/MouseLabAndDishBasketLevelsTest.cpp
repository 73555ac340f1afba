#include "tests/support/LevelScript.h"

namespace {
// Where the mouse lab puts its doors (shut) and its start button, in canvas units from the
// screen's centre. A door swings open about its hinge on the corridor's wall, so the door up
// from C is shut again where it lies open. Started on frame 48, the mouse turns up at C near
// frame 232 and reaches the top right corner near frame 292.
constexpr double kDoorUpFromA[] = {-220, -260}, kDoorRightFromA[] = {-80, -400};
constexpr double kDoorUpFromC[] = {220, -30}, kDoorUpFromCOpen[] = {160, 30}, kDoorToCheese[] = {0, 280};
constexpr double kStart[] = {220, -680};
}  // namespace

// The doors to the cheese opened, the mouse sent off, and the door behind it shut before it can
// turn back at the top right corner.
TEST(MouseLabAndDishBasketLevels, TheMouseRunsToTheCheeseThroughTheOpenedDoors) {
  ExpectScriptWinsLevel(495, Script()
                                 .Tap(34, kDoorUpFromA[0], kDoorUpFromA[1])
                                 .Tap(38, kDoorUpFromC[0], kDoorUpFromC[1])
                                 .Tap(42, kDoorToCheese[0], kDoorToCheese[1])
                                 .Tap(46, kStart[0], kStart[1])
                                 .Tap(260, kDoorUpFromCOpen[0], kDoorUpFromCOpen[1])
                                 .lines.str());
}

// Every door shut is a dead end at the first crossing; an open door to a cat lets the cat catch
// the mouse. Either way the level starts again.
TEST(MouseLabAndDishBasketLevels, ADeadEndOrACatRestartsTheMouseLab) {
  ExpectScriptLosesLevel(495, Script().Tap(46, kStart[0], kStart[1]).lines.str(), 260);
  ExpectScriptLosesLevel(495,
                         Script()
                             .Tap(34, kDoorUpFromA[0], kDoorUpFromA[1])
                             .Tap(38, kDoorRightFromA[0], kDoorRightFromA[1])
                             .Tap(46, kStart[0], kStart[1])
                             .lines.str(),
                         300);
}

// Left open behind the mouse, the door up from C sends it back down at the corner, to and fro.
// Neither won nor lost: it runs on between the two crossings until the door is shut.
TEST(MouseLabAndDishBasketLevels, ADoorLeftOpenBehindTheMouseTurnsItBack) {
  HeadlessGame game({495});
  ASSERT_EQ(RunFromTheMorning(game,
                              Script()
                                  .Tap(34, kDoorUpFromA[0], kDoorUpFromA[1])
                                  .Tap(38, kDoorUpFromC[0], kDoorUpFromC[1])
                                  .Tap(42, kDoorToCheese[0], kDoorToCheese[1])
                                  .Tap(46, kStart[0], kStart[1])
                                  .lines.str(),
                              700),
            0);
  const std::string log = game.Log();
  EXPECT_EQ(log.find("Level Complete"), std::string::npos) << log;
  EXPECT_EQ(log.find("Level OnRestart"), std::string::npos) << log;
}

namespace {
// The plates on the shelf, the basket and the launch pad, in canvas units.
constexpr double kPlates[][2] = {{-300, 300}, {0, 380}, {300, 300}};
constexpr double kBasket[] = {0, -560}, kPad[] = {0, -620};

/// A finger pressed on the launch pad, pulled straight down to `lowY`, then flicked to
/// (`x`, `y`) and let go: the ball lands past the release by three times the way from the low
/// point, at 4 (x, y) - 3 (pad x, lowY).
Script& Flick(Script& s, int frame, double lowY, double x, double y) {
  s.Touch(frame, "down", 0, kPad[0], kPad[1]);
  for (int i = 1; i <= 6; ++i) s.Touch(frame + i, "move", 0, kPad[0], kPad[1] + (lowY - kPad[1]) * i / 6);
  for (int i = 1; i <= 4; ++i) s.Touch(frame + 6 + i, "move", 0, kPad[0] + (x - kPad[0]) * i / 4, lowY + (y - lowY) * i / 4);
  return s.Up(frame + 12);
}
}  // namespace

// A ball from the basket dropped on each plate; the last plate breaks a second after its drop.
TEST(MouseLabAndDishBasketLevels, ABallFromTheBasketDroppedOnEachPlateBreaksThemAll) {
  Script s;
  for (int i = 0; i < 3; ++i) s.Drag(40 + 40 * i, kBasket[0], kBasket[1], kPlates[i][0], kPlates[i][1]);
  ExpectScriptWinsLevel(510, s.lines.str());
}

// Balls let go beside the plates fall for nothing.
TEST(MouseLabAndDishBasketLevels, BallsDroppedBesideThePlatesBreakNothing) {
  Script s;
  for (int i = 0; i < 3; ++i) s.Drag(40 + 40 * i, kBasket[0], kBasket[1], kPlates[i][0], -100);
  ExpectScriptDoesNotWinLevel(510, s.lines.str(), 300);
}

// Three flicks from a pull of 180 units, each let go a quarter of the way to its plate.
TEST(MouseLabAndDishBasketLevels, ABallFlickedFromThePadAtEachPlateBreaksThemAll) {
  constexpr double kLow = -800;
  Script s;
  for (int i = 0; i < 3; ++i)
    Flick(s, 40 + 60 * i, kLow, (kPlates[i][0] + 3 * kPad[0]) / 4, (kPlates[i][1] + 3 * kLow) / 4);
  ExpectScriptWinsLevel(511, s.lines.str());
}

// A flick with no pull lands the ball where it was let go, short of every plate.
TEST(MouseLabAndDishBasketLevels, ABallLetGoWithoutAPullLandsShortOfThePlates) {
  Script s;
  for (int i = 0; i < 3; ++i) Flick(s, 40 + 60 * i, kPad[1], kPlates[i][0] / 4, kPad[1]);
  ExpectScriptDoesNotWinLevel(511, s.lines.str(), 300);
}
