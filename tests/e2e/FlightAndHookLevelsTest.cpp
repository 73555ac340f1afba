#include "tests/support/LevelScript.h"

// The levels of throws, kicks, bounces, the balloon, the coin, the card, the advert, the wanted
// mistake, the battery, the scratch ticket, the rocket and the tilted tray, each won by its scripted solution and
// not by the obvious wrong move.
namespace {
/// Taps at (x, y) every `every` frames from `frame`, `count` of them.
std::string Taps(int frame, double x, double y, int every, int count) {
  Script s;
  for (int i = 0; i < count; ++i) s.Tap(frame + i * every, x, y);
  return s.lines.str();
}
/// The phone tilted to `g` (in g) from `frame` on.
std::string Tilt(int frame, double x, double y, double z) {
  return nlohmann::json{{"frame", frame}, {"accel", {x, y, z}}}.dump() + "\n";
}

const LevelCase kLevels[] = {
    // A tap throws the ball into the hoop.
    {240, Script().Tap(80, -250, -450).lines.str()},
    // Tapping again and again at the ring catches the ball at the top of one bounce.
    {241, Taps(80, 0, 350, 12, 14)},
    // Three presses of the valve let the balloon down.
    {242, Script().Tap(80, 300, -250).Tap(100, 300, -250).Tap(120, 300, -250).lines.str()},
    // Calling the moon lands the coin on the sun.
    {243, Script().Tap(80, 230, -380).lines.str()},
    // The card pulled out of the envelope, then tapped.
    {244, Script().Drag(80, 0, -120, 0, 300).Tap(130, 0, 300).lines.str()},
    // The mistake wanted.
    {246, Script().Tap(80, 0, 0).lines.str()},
    // Three quick taps of the plug fill the battery before it runs down.
    {247, Taps(80, 260, -60, 8, 3)},
    // Rubbing across the ticket down to its lower right.
    {248, Script().Slide(80, -250, 0, 170, -280, 40).lines.str()},
    // The dog dragged into the rocket.
    {249, Script().Drag(80, -330, -420, 180, -190).lines.str()},
    // A tap kicks the ball up through the ring.
    {250, Script().Tap(80, -300, -500).lines.str()},
    // Tilted toward the lower right, the marble rolls into the hole.
    {251, Tilt(80, 0.5, -0.6, -0.62)},
};

const LevelCase kWrongMoves[] = {
    // Tapping the hoop throws nothing.
    {240, Script().Tap(80, 250, 250).lines.str()},
    // At the floor the ball is never at its top.
    {241, Taps(80, 0, -480, 12, 14)},
    // A poke pops the balloon and the level starts again.
    {242, Script().Tap(80, -120, 250).lines.str()},
    // Calling the sun lands the coin on the moon.
    {243, Script().Tap(80, -230, -380).lines.str()},
    // Not pulled far enough, the card slips back and does not turn.
    {244, Script().Drag(80, 0, -120, 0, 100).Tap(140, 0, -120).lines.str()},
    // A slow hand never gets ahead of the drain.
    {247, Taps(80, 260, -60, 120, 3)},
    // Rubbing the upper left only.
    {248, Script().Slide(80, -250, 150, -100, 150, 30).lines.str()},
    // The dog dropped beside the rocket.
    {249, Script().Drag(80, -330, -420, -330, 200).lines.str()},
    // Tapping the ring kicks nothing.
    {250, Script().Tap(80, 300, -180).lines.str()},
    // Tilted the other way, it rests in the upper left corner.
    {251, Tilt(80, -0.5, 0.6, -0.62)},
};

class FlightAndHookLevelsTest : public testing::TestWithParam<LevelCase> {};
class FlightAndHookLevelsWrongMoveTest : public testing::TestWithParam<LevelCase> {};
}  // namespace

TEST_P(FlightAndHookLevelsTest, TheScriptedSolutionWinsTheLevel) {
  ExpectScriptWinsLevel(GetParam().level, GetParam().solution);
}

INSTANTIATE_TEST_SUITE_P(Levels, FlightAndHookLevelsTest, testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST_P(FlightAndHookLevelsWrongMoveTest, DoesNotWinTheLevel) {
  ExpectScriptDoesNotWinLevel(GetParam().level, GetParam().solution);
}

INSTANTIATE_TEST_SUITE_P(Levels, FlightAndHookLevelsWrongMoveTest, testing::ValuesIn(kWrongMoves),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// The commercial break: the TV asks for a video of its own placement, whatever the network does
// with it, and the show goes on after the break; the advert grants nothing.
TEST(CommercialLevelTest, TheTvAsksForItsVideoAndTheLevelIsWonAfterTheBreakWhateverTheVideoDoes) {
  struct Case {
    const char* outcome;
    std::vector<std::string> videoEvents;
  } cases[] = {
      {"reward", {"video_ads_started::start", "video_ads_watch::watched", "video_ads_watch::canceled"}},
      {"close", {"video_ads_started::start", "video_ads_watch::watched", "video_ads_watch::canceled"}},
      {"fail-show", {"video_ads_started::start"}},
      {"not-ready", {"video_ads_started::not_available"}},
  };
  for (const Case& c : cases) {
    HeadlessGame game({245});
    const std::string input = R"({"frame": 1, "clock": "2026-12-26T10:00:00"})"
                              "\n" +
                              nlohmann::json{{"frame", 70}, {"ad", c.outcome}}.dump() + "\n" +
                              Script().Tap(80, 0, 60).lines.str();
    ASSERT_EQ(game.Run(input, 400), 0);
    const std::string log = game.Log();
    EXPECT_NE(log.find("Try show video level_245"), std::string::npos) << c.outcome;
    EXPECT_NE(log.find("Level Complete"), std::string::npos) << c.outcome;
    EXPECT_EQ(log.find("Exception"), std::string::npos) << log;
    std::vector<std::string> video;
    for (const std::string& e : LevelEvents(game.data()))
      if (e.rfind("video_ads", 0) == 0) video.push_back(e);
    EXPECT_EQ(video, c.videoEvents) << c.outcome;
    EXPECT_EQ(Rows(game.data() / "user.db", "SELECT COUNT(*) FROM UserCompleteLevel WHERE field = 'time' AND id = 245"),
              (std::vector<std::string>{"1"}))
        << c.outcome;
  }
}
