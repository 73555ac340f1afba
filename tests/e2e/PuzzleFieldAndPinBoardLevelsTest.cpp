#include <gtest/gtest.h>

#include <string>

#include "tests/support/LevelScript.h"

namespace {
// The fruit-shadow level, in canvas units from the screen centre: the tray's pieces sit 300
// apart, the last one 150 left of the right edge.
constexpr double kTrayY = -620;
constexpr double Slot(int i, int pieces) { return 540 - 300 * (pieces - i - 0.5); }

// A piece pulled straight up out of the tray, then carried to (tx, ty): down on `frame`, a move
// every two frames, up 30 frames later.
Script& Pull(Script& s, int frame, double x, double tx, double ty) {
  s.Touch(frame, "down", 0, x, kTrayY);
  for (int i = 1; i <= 3; ++i) s.Touch(frame + 2 * i, "move", 0, x, kTrayY + 70 * i);
  for (int i = 1; i <= 10; ++i)
    s.Touch(frame + 6 + 2 * i, "move", 0, x + (tx - x) * i / 10, kTrayY + 210 + (ty - kTrayY - 210) * i / 10);
  return s.Up(frame + 30);
}

// Watermelon and cherries are in sight; the banana needs the tray scrolled right first.
std::string FruitOnTheirShadows(bool scroll = true) {
  Script s;
  Pull(s, 60, Slot(5, 6), 0, -230);    // the watermelon, last of six
  Pull(s, 100, Slot(3, 5), 250, 190);  // the cherries, fourth of the five left
  if (scroll) s.Slide(140, -100, kTrayY, 200, kTrayY, 15);  // the four left scroll 150 to the right
  Pull(s, 180, Slot(0, 4) + 150, -250, 190);  // the banana
  return s.lines.str();
}

// The cork-board level: the photos lie on the table in the order cat, dog, fish; the pins are
// red at the top, blue on the right and yellow on the left.
constexpr double kTableY = -540;
std::string PhotosOnTheirPins() {
  return Script()
      .Drag(60, -300, kTableY, 0, 330)    // the red-framed cat
      .Drag(100, 0, kTableY, 270, 170)    // the blue-framed dog
      .Drag(140, 300, kTableY, -270, 170)  // the yellow-framed fish
      .lines.str();
}
}  // namespace

TEST(PuzzleFieldLevelTest, ThreeFruitPulledOutOfTheTrayOntoTheirShadowsWinTheLevel) {
  HeadlessGame game({400});
  ExpectScriptWinsLevel(game, 400, FruitOnTheirShadows());
  ExpectWinWithMistakes(game, 0);
  const std::string log = game.Log();
  for (const char* piece : {"PieceWatermelon", "PieceCherries", "PieceBanana"})
    EXPECT_NE(log.find(std::string("On pointer enter ") + piece), std::string::npos) << piece;
  EXPECT_EQ(log.find("On pointer enter PieceLemon"), std::string::npos);
}

// Without the scroll the banana stays out of reach: the press lands on the empty end of the tray.
TEST(PuzzleFieldLevelTest, TheHiddenFruitIsOutOfReachUntilTheTrayIsScrolled) {
  ExpectScriptDoesNotWinLevel(400, FruitOnTheirShadows(false));
}

TEST(PinBoardLevelTest, EachPhotoPinnedByThePinOfItsColourWinsTheLevel) {
  HeadlessGame game({401});
  ExpectScriptWinsLevel(game, 401, PhotosOnTheirPins());
  ExpectWinWithMistakes(game, 0);
}

// A photo held under another colour's pin is not taken: it glides back to the table.
TEST(PinBoardLevelTest, APhotoUnderAnotherColoursPinGoesBackToTheTable) {
  ExpectScriptDoesNotWinLevel(401, Script()
                                       .Drag(60, -300, kTableY, 270, 170)  // the cat under the blue pin
                                       .Drag(100, 0, kTableY, 270, 170)    // the dog there: pinned
                                       .Drag(140, 300, kTableY, -270, 170)
                                       .lines.str());
}
