/*
 * Tests a search in which a light follows the held finger and letting go decides the outcome:
 * within the radius of the hidden spot the light glides onto it and the search completes, farther
 * away it jumps back to its start. Some tests go through real presses and releases, while others
 * place the light and call OnRelease directly to control the distance exactly.
 */
#include "minigames/Torch/TorchController.h"

#include "tests/minigames/MiniGameFixture.h"

namespace {
// The light starts low on the screen; the hidden spot is 1 unit from a release at (0, 3).
class TorchTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    screen = MakeTap("Screen");
    screen->useUnTap = true;
    light = Object("Light", kStart)->AddComponent<Image>();
    spot = Object("Cat", {0, 4, 0})->transform();
    game = Object("Search")->AddComponent<TorchController>();
    game->hole = light, game->screenTap = screen, game->finalPosition = spot;
    game->radius = 1, game->magnetSpeed = 5;
    Step();
  }
  Vector3 Hole() const { return light->transform()->position(); }
  /// Puts the hole `distance` below the spot and lets go there.
  void ReleaseBelowSpot(float distance) {
    // The position has to be set before OnRelease, which judges the light where it stands. A
    // distance of 1 puts it at (0, 3).
    light->transform()->SetPosition(spot->position() - Vector3{0, distance, 0});
    game->OnRelease();
  }

  static constexpr Vector3 kStart{0, -6, 0};
  Tap* screen = nullptr;
  Image* light = nullptr;
  Transform* spot = nullptr;
  TorchController* game = nullptr;
};
}  // namespace

TEST_F(TorchTest, TheLightFollowsOnlyTheHeldFingerAndJumpsBackOnAMiss) {
  Step(10);
  EXPECT_EQ(Hole(), kStart) << "nothing moves before the first press";
  Press(screen, 0, {2, 1, 0});
  Move(0, {-3, 2, 0});
  Step();
  EXPECT_NEAR(Hole().x, -3, 1e-4);
  EXPECT_NEAR(Hole().y, 2, 1e-4);
  EXPECT_EQ(light->transform()->localPosition().z, 0);
  // From (-3, 2) to the spot at (0, 4) is about 3.6 units, well over the radius of 1.
  Release(screen, 0);
  EXPECT_EQ(Hole(), kStart) << "let go far from the spot";
  EXPECT_EQ(game->touchId, -1);
  Step(30);
  EXPECT_EQ(Hole(), kStart);
  EXPECT_FALSE(game->Complete);
}

TEST_F(TorchTest, AReleaseAtTheRadiusIsFoundAndJustBeyondIsAMiss) {
  const struct {
    float distance;
    bool found;
  } cases[] = {{1.0f, true}, {0.5f, true}, {1.01f, false}};
  for (const auto& c : cases) {
    // A hit leaves this flag set, which would carry over into the next case.
    game->_preCompleted = false;
    ReleaseBelowSpot(c.distance);
    EXPECT_EQ(game->_preCompleted, c.found) << c.distance;
    if (!c.found) {
      EXPECT_EQ(Hole(), kStart) << c.distance;
    }
    // Ends the glide a hit has started, so it cannot move the light during the next case.
    game->StopAllRoutines();
  }
}

// From 1 unit away the light covers 1/12 of the remaining way each frame at 60 frames a second:
// the 27th step brings it within 0.1, and the frame after it sits on the spot.
TEST_F(TorchTest, TheLightGlidesOntoTheSpotThenTheSearchCompletes) {
  // The fraction is magnetSpeed 5 times 1/60 s. After 26 steps (11/12)^26 is about 0.104, still
  // outside 0.1; after 27 it is about 0.095.
  ReleaseBelowSpot(1);
  EXPECT_NEAR((Hole() - spot->position()).magnitude(), 11.0f / 12, 1e-4) << "the first step comes at once";
  Step(25);
  EXPECT_FALSE(game->Complete);
  EXPECT_GT((Hole() - spot->position()).magnitude(), 0.1f);
  Step();
  EXPECT_FALSE(game->Complete);
  Step();
  EXPECT_TRUE(game->Complete);
  EXPECT_EQ(Hole(), spot->position());
}

TEST_F(TorchTest, APressDuringTheGlideMovesNothingAndRestartsNothing) {
  int completions = 0;
  game->onComplete.Add([&] { ++completions; });
  Press(screen, 0, {0, 3, 0});
  Release(screen, 0);
  ASSERT_TRUE(game->_preCompleted);
  Step(5);
  const Vector3 gliding = Hole();
  Press(screen, 1, {-4, -4, 0});
  Move(1, {-4, -3, 0});
  Step();
  EXPECT_LT((Hole() - spot->position()).magnitude(), (gliding - spot->position()).magnitude())
      << "still gliding toward the spot, not following the finger";
  Release(screen, 1);
  // The glide rises from y 3 towards 4, whereas the start is at -6 and the second finger at -3, so
  // either wrong move would show here.
  EXPECT_GT(Hole().y, 3) << "no jump back to the start either";
  // More than the frames the glide still needs, so a second completion would have time to be
  // counted.
  Step(40);
  EXPECT_EQ(Hole(), spot->position());
  EXPECT_EQ(completions, 1);
}
