#include "tests/support/LevelScript.h"

namespace {
// Where the levels put what the player touches, in canvas units from the screen's centre.
constexpr double kRocketX = 0, kRocketY = -110;
constexpr double kCloudX = -400, kPlaneY = 170, kYachtY = -330;
}  // namespace

// The moon shows up behind the rocket and falls away; a tap turns the rocket and the flight,
// and the moon comes back up to it.
TEST(EndlessFlightLevel, TurningTheRocketAroundFliesItToTheMoon) {
  ExpectScriptWinsLevel(489, Script().Tap(150, kRocketX, kRocketY).lines.str());
}

// Flying on, or turning twice, leaves the moon behind for good: the flight goes on with no end.
TEST(EndlessFlightLevel, FlyingOnNeverReachesTheMoon) {
  ExpectScriptDoesNotWinLevel(489, "", 540);
  ExpectScriptDoesNotWinLevel(489, Script().Tap(100, kRocketX, kRocketY).Tap(160, kRocketX, kRocketY).lines.str(), 540);
}

// The cloud dragged from the plane's tail to the yacht's before the start: the yacht wins.
TEST(YachtRaceLevel, TheCloudBehindTheYachtWinsTheRace) {
  ExpectScriptWinsLevel(490, Script().Drag(60, kCloudX, kPlaneY, kCloudX, kYachtY).lines.str());
}

// Left on the plane, or dropped between the two, the cloud lets the plane finish first: the
// level restarts.
TEST(YachtRaceLevel, ThePlaneFinishingFirstRestartsTheLevel) {
  for (const std::string& moves : {std::string(), Script().Drag(60, kCloudX, kPlaneY, 0, -50).lines.str()}) {
    SCOPED_TRACE(moves.empty() ? "the cloud left on the plane" : "the cloud dropped between them");
    ExpectScriptLosesLevel(490, moves, 600);
  }
}
