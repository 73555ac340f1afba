#include "minigames/InfiniteFlight/InfiniteFlight.h"

#include <vector>

#include "components/receivers/Reciver.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// A strip of three tiles two units high (local y 2, 0, -2, listed from the top) with the marker
// above them (local 4), scrolling down at 4 units a second: one tile is recycled every half
// second, 30 frames. The moon waits below, off the strip, for a second; its receiver catches
// the ship. Not on a canvas, so the units are world units.
class InfiniteFlightTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    strip = Object("Strip");
    strip->SetActive(false);  // fields are set before it wakes, as a template does
    for (int i = 0; i < 3; ++i) {
      GameObject* tile = Object(("Tile" + std::to_string(i)).c_str());
      tile->transform()->SetParent(strip->transform(), false);
      tile->transform()->SetLocalPosition({0, 2.0f - 2.0f * i, 0});
      tiles.push_back(tile->transform());
    }
    marker = Object("Marker")->transform();
    marker->SetParent(strip->transform(), false);
    marker->SetLocalPosition({0, 4, 0});
    ship = Object("Ship", {10, 10, 0});
    moon = Object("Moon", {0, -3, 0})->AddComponent<Reciver>();
    moon->target = ship;
    moon->radius = 0.5f;
    turn = MakeTap("Turn");
    flight = strip->AddComponent<InfiniteFlight>();
    for (Transform* t : tiles) flight->objects.emplace_back(t);
    flight->newPosition = marker;
    flight->speed = 4;
    flight->delta = 2;
    flight->triggerToInvert = turn;
    flight->moon = moon;
    flight->moonDelay = 1;
    strip->SetActive(true);
    Step();
  }
  /// The tiles' heights on the strip, in list order.
  std::vector<float> Heights() const {
    std::vector<float> y;
    for (const Transform* t : tiles) y.push_back(t->localPosition().y);
    return y;
  }
  float StripY() const { return strip->transform()->position().y; }
  void ExpectMoonShownAfterItsDelay(bool turned);

  GameObject *strip = nullptr, *ship = nullptr;
  std::vector<Transform*> tiles;
  Transform* marker = nullptr;
  Reciver* moon = nullptr;
  Tap* turn = nullptr;
  InfiniteFlight* flight = nullptr;
};

void ExpectHeights(const std::vector<float>& actual, const std::vector<float>& expected, const char* when) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << when << ", tile " << i;
}
}  // namespace

TEST_F(InfiniteFlightTest, EveryHalfSecondTheBottomTileGoesToTheMarkerAndTheMarkerMovesUpOneTile) {
  EXPECT_FLOAT_EQ(flight->_movePeriod, 0.5f);
  EXPECT_NEAR(StripY(), -4 * kDt, 1e-5f) << "the strip slides down from the first frame";
  Step(27);  // 28 frames: not yet half a second
  ExpectHeights(Heights(), {2, 0, -2}, "before the first period");
  // The period's end lands on frame 30 or 31, as sixty frame times add up to a hair under or over it.
  const std::vector<std::vector<float>> rounds = {{2, 0, 4}, {2, 6, 4}, {8, 6, 4}, {8, 6, 10}};
  for (size_t round = 0; round < rounds.size(); ++round) {
    Step(round == 0 ? 4 : 30);
    ExpectHeights(Heights(), rounds[round], ("after period " + std::to_string(round + 1)).c_str());
    EXPECT_NEAR(marker->localPosition().y, 4 + 2.0f * (round + 1), 1e-3f);
  }
  EXPECT_NEAR(StripY(), -4 * (1 + 27 + 4 + 90) * kDt, 1e-3f) << "a steady four units a second";
}

TEST_F(InfiniteFlightTest, TurningTheFlightReversesTheScrollAndRecyclesTheTopTileBelow) {
  Step(31);  // the first recycling: tile 2 on top, tile 1 at the bottom, the marker at 6
  ExpectHeights(Heights(), {2, 0, 4}, "before the turn");
  const float markerWorld = marker->position().y;
  Pulse(turn);
  EXPECT_TRUE(flight->_inverted);
  EXPECT_FLOAT_EQ(flight->speed, -4);
  EXPECT_EQ(flight->_objectToMove, 2) << "the top tile is the one behind now";
  EXPECT_NEAR(marker->position().y, -markerWorld, 1e-5f) << "the marker is reflected through the origin";
  EXPECT_FLOAT_EQ(flight->_movePeriod, 0.5f);

  const float before = StripY();
  Step(30);  // the next period: the top tile goes to the marker below, which steps down
  EXPECT_NEAR(StripY(), before + 4 * 30 * kDt, 1e-3f) << "the strip rises";
  EXPECT_NEAR(tiles[2]->position().y, -markerWorld + 4 * 30 * kDt, 2 * 4 * kDt) << "placed where the marker was";
  EXPECT_EQ(flight->_objectToMove, 0) << "from the last index the count wraps to the first";

  const float reflected = marker->position().y;
  Pulse(turn);  // a second turn flips the speed back, but the flight stays turned
  EXPECT_TRUE(flight->_inverted);
  EXPECT_FLOAT_EQ(flight->speed, 4);
  EXPECT_EQ(flight->_objectToMove, 1);
  EXPECT_NEAR(marker->position().y, -reflected, 1e-5f) << "and the marker is reflected again";
}

// The moon waits its second from the start, turned or not, then joins the strip where it stands.
void InfiniteFlightTest::ExpectMoonShownAfterItsDelay(bool turned) {
  EXPECT_FALSE(moon->gameObject()->activeSelf()) << "hidden from the start";
  if (turned) {
    Step(20);
    Pulse(turn);
  }
  Step(turned ? 36 : 56);  // 57 frames
  EXPECT_FALSE(moon->gameObject()->activeSelf());
  Step(6);
  ASSERT_TRUE(moon->gameObject()->activeSelf());
  EXPECT_EQ(moon->transform()->parent(), strip->transform()) << "it scrolls with the strip";
  const float joined = moon->transform()->position().y;
  EXPECT_NEAR(joined, -3, 6 * 4 * kDt) << "where it was authored when it joined, a few frames' scroll ago";
  Step(15);
  EXPECT_NEAR(moon->transform()->position().y - joined, (turned ? 1 : -1) * 4 * 15 * kDt, 1e-4f);
}

TEST_F(InfiniteFlightTest, TheMoonShowsAfterItsDelayOnTheStrip) { ExpectMoonShownAfterItsDelay(false); }
TEST_F(InfiniteFlightTest, ATurnDuringTheWaitStillShowsTheMoon) { ExpectMoonShownAfterItsDelay(true); }

TEST_F(InfiniteFlightTest, CatchingTheMoonFreezesTheStripWhereItIs) {
  Step(70);  // the moon is out, on the strip
  ship->transform()->SetPosition(moon->transform()->position());
  Step();
  ASSERT_TRUE(moon->Complete);
  EXPECT_FALSE(flight->enabled());
  const float stopped = StripY();
  const std::vector<float> heights = Heights();
  Step(90);  // three periods
  EXPECT_FLOAT_EQ(StripY(), stopped);
  ExpectHeights(Heights(), heights, "after the catch");
}
