#include "tests/support/LevelScript.h"

namespace {
// Where the levels put things, in canvas units from the screen's centre: three holes in a row,
// the hammer's tray below them, and the strike point 180 units above a hole, just outside the
// distance at which the beaver sees a held hammer coming.
constexpr double kLeft = -330, kMiddle = 0, kRight = 330, kHoleY = -150, kTrayY = -640;
constexpr double kStrikeY = kHoleY + 180;

/// A finger down at the first point, then straight on through the others, one move a frame
/// (`frames` moves for each leg); the frame of the last move.
int Path(Script& s, int frame, std::initializer_list<std::pair<double, double>> points, int frames) {
  auto it = points.begin();
  auto [x, y] = *it;
  s.Touch(frame, "down", 0, x, y);
  for (++it; it != points.end(); ++it) {
    const auto [tx, ty] = *it;
    for (int i = 1; i <= frames; ++i) s.Touch(++frame, "move", 0, x + (tx - x) * i / frames, y + (ty - y) * i / frames);
    x = tx;
    y = ty;
  }
  return frame;
}

// The beaver rises and sinks once every two seconds, starting on frame 13, and never comes up
// in the hole nearest the hammer: lying in the tray under the left hole, the hammer keeps it out
// of that one, so its second rise is in the middle or on the right. The hammer goes up past the
// left hole and along, high above, to the middle one and drops at the top of that rise. Should
// it be on the right, the hammer now lies nearest the middle: the third rise is on the left,
// and the hammer moves along there, high up again, and drops.
std::string Whack() {
  Script s;
  Path(s, 150, {{kLeft, kTrayY}, {kLeft, kStrikeY}, {kMiddle, kStrikeY}}, 17);
  s.Up(192);
  Path(s, 260, {{kMiddle, kStrikeY}, {kLeft, kStrikeY}}, 20);
  s.Up(310);
  return s.lines.str();
}

// The right hole dragged over the middle one and on over the left one swallows both; with one
// hole left the hit counts, and the hammer dropped above it waits for the beaver to come up.
std::string MergeAndWhack() {
  Script s;
  Path(s, 40, {{kRight, kHoleY}, {kMiddle, kHoleY}, {kLeft, kHoleY}}, 20);
  s.Up(84);
  Path(s, 120, {{kMiddle, kTrayY}, {kLeft, kStrikeY}}, 20);
  s.Up(145);
  return s.lines.str();
}
}  // namespace

TEST(WhackAMoleLevels, TheHammerDroppedFromHighAboveTheRisingBeaverWins) { ExpectScriptWinsLevel(530, Whack()); }

TEST(WhackAMoleLevels, TheHammerCarriedStraightUpToTheBeaverScaresItDown) {
  // From the tray straight up to the middle hole, where the beaver rises the second time: inside
  // the danger distance, it sinks before the hammer is dropped on its hole.
  Script s;
  Path(s, 150, {{kLeft, kTrayY}, {kMiddle, kHoleY + 40}}, 30);
  s.Up(195);
  ExpectScriptDoesNotWinLevel(530, s.lines.str(), 260);
}

TEST(WhackAMoleLevels, MergingTheHolesLeavesTheBeaverNowhereToHide) { ExpectScriptWinsLevel(531, MergeAndWhack()); }
