#include "tests/support/LevelScript.h"

namespace {
// Where the levels put what the player touches, in canvas units from the screen's centre.
constexpr double kBallX = 200, kBallY = -80;
constexpr double kTrayY = -640, kHandX = -330, kFootX = 0, kHammerX = 330;
}  // namespace

// The hammer first: the ball dodges it and rolls back; then the foot kicks it into the net.
TEST(SoccerAndFlightLevels, TheFootKicksTheBallIntoTheNetAfterTheHammerMisses) {
  ExpectScriptWinsLevel(
      480, Script().Drag(80, kHammerX, kTrayY, kBallX, kBallY).Drag(250, kFootX, kTrayY, kBallX, kBallY).lines.str());
}

TEST(SoccerAndFlightLevels, TheHandAndTheHammerOnlyMakeTheBallDodge) {
  ExpectScriptDoesNotWinLevel(
      480, Script().Drag(80, kHandX, kTrayY, kBallX, kBallY).Drag(250, kHammerX, kTrayY, kBallX, kBallY).lines.str(),
      500);
}
