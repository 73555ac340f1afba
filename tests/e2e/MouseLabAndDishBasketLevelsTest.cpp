#include "tests/support/LevelScript.h"

namespace {
// Where the mouse lab puts its doors (shut) and its start button, in canvas units from the
// screen's centre. A door swings open about its hinge on the corridor's wall, so the door up
// from C is shut again where it lies open. Started on frame 48, the mouse turns up at C near
// frame 290 and reaches the top right corner near frame 385.
constexpr double kDoorUpFromA[] = {-260, -300}, kDoorRightFromA[] = {-100, -440};
constexpr double kDoorUpFromC[] = {260, -50}, kDoorUpFromCOpen[] = {200, 10}, kDoorToCheese[] = {0, 315};
constexpr double kStart[] = {260, -700};
}  // namespace

// The doors to the cheese opened, the mouse sent off, and the door behind it shut before it can
// turn back at the top right corner.
TEST(MouseLabAndDishBasketLevels, TheMouseRunsToTheCheeseThroughTheOpenedDoors) {
  ExpectScriptWinsLevel(495, Script()
                                 .Tap(34, kDoorUpFromA[0], kDoorUpFromA[1])
                                 .Tap(38, kDoorUpFromC[0], kDoorUpFromC[1])
                                 .Tap(42, kDoorToCheese[0], kDoorToCheese[1])
                                 .Tap(46, kStart[0], kStart[1])
                                 .Tap(340, kDoorUpFromCOpen[0], kDoorUpFromCOpen[1])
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
