#include "tests/support/LevelScript.h"

namespace {
// The comets start on a ring of 14 slots, 400 units around the Earth (60 below the middle of the
// screen), and fly straight in. Tapping the 14 lanes in turn, 330 units out, two frames a lane,
// meets each comet on its way in: a round takes under half a second, a comet crosses a tap's
// reach in well over a second, whatever the ring's shuffle and the waves' pauses.
std::string SweepTheLanes(int from, int to) {
  Script s;
  for (int frame = from, lane = 0; frame < to; frame += 2, lane = (lane + 1) % 14) {
    const double a = lane * 2 * M_PI / 14;
    s.Touch(frame, "down", 0, 330 * std::cos(a), -60 + 330 * std::sin(a)).Up(frame + 1);
  }
  return s.lines.str();
}
}  // namespace

TEST(EarthDefenceLevels, TappingEveryCometSavesTheEarth) {
  HeadlessGame game({500});
  ExpectScriptWinsLevel(game, 500, SweepTheLanes(60, 800), 900);
  ExpectWinWithMistakes(game, 0);
}

TEST(EarthDefenceLevels, ACometReachingTheEarthRestartsTheLevel) {
  ExpectScriptLosesLevel(500, "", 420);
}

TEST(EarthDefenceLevels, ACometMissedInTheLastWaveStillRestartsTheLevel) {
  ExpectScriptLosesLevel(500, SweepTheLanes(60, 620), 1000);
}
