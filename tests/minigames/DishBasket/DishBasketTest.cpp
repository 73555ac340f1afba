/*
 * Checks two ways of dropping balls on dishes: carried from a basket and let go, or flicked from a
 * launch pad. Both fixtures share the same three dishes and make their balls from an inactive
 * template when a finger presses. Moves and frame steps then carry the ball, the release by that
 * same finger starts the fall or flight, and the dishes are judged when it ends. Expected
 * positions, scales and angles are worked out from the number of frames stepped.
 */
#include "minigames/DishBasket/DishBasket.h"

#include "components/input/Registration.h"
#include "components/input/TapAndMove.h"
#include "engine/data/ComponentRegistry.h"
#include "minigames/DishBasket/Registration.h"
#include "tests/minigames/MiniGameFixture.h"

using namespace DishBasket;

namespace {
// Dishes of radius 1: the top one at (2, 3), the right one at (3.5, 3) overlapping it, and one
// far left at (-3, 3). Each shows its whole look until broken. The balls are copies of a
// template, which copy the registered fields.
class DishBasketTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    RegisterInputMechanics(ComponentRegistry::Instance());
    RegisterDishBasket(ComponentRegistry::Instance());
    top = Dish("Top", {2, 3, 0});
    right = Dish("Right", {3.5f, 3, 0});
    left = Dish("Left", {-3, 3, 0});
  }
  DishReciver* Dish(const char* name, Vector3 at) {
    GameObject* dish = Object(name, at);
    // Inactive until both looks are assigned, so the component does not wake with them unset.
    dish->SetActive(false);
    DishReciver* d = dish->AddComponent<DishReciver>();
    d->normalDish = GameObject::Create("Whole", dish->transform());
    d->brokenDish = GameObject::Create("Broken", dish->transform());
    d->brokenDish->SetActive(false);
    dish->SetActive(true);
    return d;
  }
  // Requires the completion and both looks to agree, so a dish that changed only in part does not
  // count as broken.
  static bool Broken(const DishReciver* d) {
    return d->Complete && d->brokenDish->activeSelf() && !d->normalDish->activeSelf();
  }
  // The order is top, right, left, which the expected vectors in the tests follow.
  std::vector<bool> BrokenDishes() const { return {Broken(top), Broken(right), Broken(left)}; }

  DishReciver *top = nullptr, *right = nullptr, *left = nullptr;
};

// A basket at (0, -5) whose ball spins at 360 degrees a second while it falls.
class BasketTest : public DishBasketTest {
 protected:
  void SetUp() override {
    DishBasketTest::SetUp();
    GameObject* prefab = Object("BallPrefab");
    // The template stays inactive, so it takes no part in the game itself; only its copies do.
    prefab->SetActive(false);
    prefab->AddComponent<TapAndMove>();
    prefab->AddComponent<Ball>()->rotationSpeed = 360;
    basket = Object("Basket", {0, -5, 0})->AddComponent<Basket>();
    basket->ballPrefab = prefab->GetComponent<Ball>();
    basket->dishRecivers = {top, right, left};
    Step();
  }
  /// The ball the finger takes from the basket, carried to `to`.
  Ball* TakeBallTo(int finger, Vector3 to) {
    // The ball exists as soon as the press returns. It is fetched here because the release clears
    // _currentBall, while the returned pointer stays usable after the fall: the ball is switched
    // off, not destroyed.
    Press(basket, finger, {0, -5, 0});
    Ball* ball = basket->_currentBall.get();
    // Five equal moves with a frame after each, so the ball is dragged along the way and the last
    // move ends exactly on `to`.
    for (int i = 1; i <= 5; ++i) {
      Move(finger, Vector3{0, -5, 0} + (to - Vector3{0, -5, 0}) * (i / 5.0f));
      Step();
    }
    return ball;
  }
  // Counts balls that have finished falling too, since they remain children of the basket.
  int Balls() const { return static_cast<int>(basket->transform()->childCount()); }

  Basket* basket = nullptr;
};
}  // namespace

TEST_F(DishBasketTest, ABallBreaksADishWithinItsRadiusTheEdgeIncluded) {
  struct Case {
    // The last point is off by 0.8 and 0.7, a squared distance of 1.13: outside the circle, though
    // inside the square around it. It would pass if x and y were compared separately.
    Vector3 point;
    bool inRange;
  } cases[] = {{{2, 3, 0}, true}, {{3, 3, 0}, true}, {{2, 2, 0}, true}, {{3.01f, 3, 0}, false}, {{2.8f, 3.7f, 0}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(top->CheckPositionInRange(c.point), c.inRange) << c.point.x << ", " << c.point.y;
}

TEST_F(BasketTest, TheBallFollowsTheFingerThenFallsForASecondAndBreaksTheDishesUnderIt) {
  // This point is 0.8 from the top dish and 0.7 from the right one, so it lies within both radii,
  // and 5.8 from the left one.
  Ball* ball = TakeBallTo(0, {2.8f, 3, 0});
  ASSERT_NE(ball, nullptr);
  EXPECT_NEAR(ball->transform()->position().x, 2.8f, 1e-3f) << "carried by the finger";
  EXPECT_NEAR(ball->transform()->position().y, 3, 1e-3f);

  Release(basket, 0);  // the fall's first step is taken at once
  // With the step taken on release this makes 15 of 60: the scale is 1 - 0.5 * 0.25 = 0.875 and
  // the turn 360 * 0.25 = 90 degrees.
  Step(14);
  EXPECT_NEAR(ball->transform()->localScale().x, 0.875f, 1e-3f) << "a quarter of the way down to half its size";
  EXPECT_NEAR(ball->transform()->localEulerAngles().z, 90, 0.1f);
  EXPECT_EQ(BrokenDishes(), (std::vector<bool>{false, false, false})) << "nothing breaks before the fall ends";
  Step(48);
  EXPECT_FALSE(ball->gameObject()->activeSelf()) << "gone after its fall";
  EXPECT_TRUE(ball->Complete);
  EXPECT_EQ(BrokenDishes(), (std::vector<bool>{true, true, false})) << "both dishes it was let go over";
  EXPECT_NEAR(ball->transform()->localScale().x, 0.5f, 1e-4f);
}

TEST_F(BasketTest, AFasterShrinkEndsEarlyButTheFallStillTakesASecond) {
  // Set on the template before the press, since the ball copies its fields when it is made.
  basket->ballPrefab->scaleSpeed = 2;
  Ball* ball = TakeBallTo(0, {-3, 3, 0});
  Release(basket, 0);
  // With the release's own step these are 32 frames, just past the half second that the shrink
  // takes at double speed. The next 31 bring the total to 63, past the full second.
  Step(31);
  EXPECT_NEAR(ball->transform()->localScale().x, 0.5f, 1e-4f);
  EXPECT_TRUE(ball->gameObject()->activeSelf());
  Step(31);
  EXPECT_TRUE(Broken(left));
}

TEST_F(BasketTest, OnlyTheFingerThatTookTheBallLetsItGoAndOnlyOnce) {
  Ball* ball = TakeBallTo(0, {-3, 3, 0});
  int completions = 0;
  ball->onComplete.Add([&] { ++completions; });

  Press(basket, 1, {0, -5, 0});
  EXPECT_EQ(Balls(), 1) << "a second finger on the basket makes no ball";
  Release(basket, 1);
  EXPECT_EQ(basket->_currentBall.get(), ball) << "another finger's release leaves the ball held";
  Step(10);
  // Still full size after ten frames, so the other finger's release did not start the fall.
  EXPECT_EQ(ball->transform()->localScale().x, 1);

  Release(basket, 0);
  EXPECT_EQ(basket->_currentBall.get(), nullptr);
  event.pointerId = 0;
  basket->OnPointerUp(event);  // a stray second release of the same finger
  // Longer than the whole fall, so a second completion caused by the stray release would show in
  // the count.
  Step(70);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(Broken(left));

  Ball* next = TakeBallTo(0, {2, 3, 0});
  EXPECT_NE(next, ball) << "a new press makes a new ball";
  EXPECT_EQ(Balls(), 2);
}

namespace {
// A pad at the origin whose balls fly past the release point by three times the flick, in half a
// second (30 frames), shrinking to half their size.
class LaunchPadTest : public DishBasketTest {
 protected:
  void SetUp() override {
    DishBasketTest::SetUp();
    GameObject* prefab = Object("BallPrefab");
    prefab->SetActive(false);
    Pokeball* ball = prefab->AddComponent<Pokeball>();
    ball->speed = 2;
    ball->endScale = 0.5f;
    pad = Object("Pad")->AddComponent<PokemonLaunchPad>();
    pad->prefab = ball;
    pad->launchStrength = 3;
    pad->recivers = {top, right, left};
    Step();
  }
  /// Pressed at `from`, pulled down to `low`, flicked to `to` and let go.
  Pokeball* Flick(Vector3 from, Vector3 low, Vector3 to) {
    // Each move gets its own frame, so the pad sees the low point before the finger rises again.
    // The ball is fetched before the release, which clears _currentBall.
    Press(pad, 0, from);
    Pokeball* ball = pad->_currentBall.get();
    Move(0, low);
    Step();
    Move(0, to);
    Step();
    Release(pad, 0);
    return ball;
  }
  PokemonLaunchPad* pad = nullptr;
};
}  // namespace

TEST_F(LaunchPadTest, AFlickUpFromAPullOfOneUnitLandsThreeTimesThatAboveTheRelease) {
  Pokeball* ball = Flick({0, 0, 0}, {0, -1, 0}, {0, 0, 0});
  ASSERT_NE(ball, nullptr);
  EXPECT_NEAR(ball->EndPosition().x, 0, 1e-4f);
  EXPECT_NEAR(ball->EndPosition().y, 3, 1e-4f);
  EXPECT_EQ(pad->_currentBall.get(), nullptr);
}

TEST_F(LaunchPadTest, TheBallFollowsThePullThenFliesShrinkingAndBreaksTheDishItLandsOn) {
  Press(pad, 0, {2, -2, 0});
  Pokeball* ball = pad->_currentBall.get();
  ASSERT_NE(ball, nullptr);
  Move(0, {2, -3, 0});
  Step();
  EXPECT_NEAR(ball->transform()->position().y, -3, 1e-3f) << "under the finger";
  // Moving back up must not raise the recorded minimum: it stays at -3 while the finger is at
  // -2.5.
  Move(0, {2, -2.5f, 0});
  Step();
  EXPECT_NEAR(pad->_minPosition.y, -3, 1e-3f) << "the lowest point of the pull";
  Move(0, {2, -1.5f, 0});
  Step();
  Release(pad, 0);  // 1.5 up from the lowest point: lands 4.5 above the release, on the top dish
  EXPECT_NEAR(ball->EndPosition().y, 3, 1e-3f);

  Step(15);  // 14 of the 30 steps of the flight
  EXPECT_NEAR(ball->transform()->position().y, -1.5f + 4.5f * 14 / 30, 1e-3f);
  EXPECT_NEAR(ball->transform()->localScale().x, 1 - 0.5f * 14 / 30, 1e-3f);
  // The shrink leaves the z scale alone.
  EXPECT_EQ(ball->transform()->localScale().z, 1);
  EXPECT_FALSE(Broken(top));
  Step(17);
  EXPECT_FALSE(ball->gameObject()->activeSelf());
  EXPECT_NEAR(ball->transform()->position().y, 3, 1e-3f) << "put on its end point";
  // The end point (2, 3) is the top dish's centre and 1.5 from the right dish's, beyond its radius
  // of 1, so only the top one breaks.
  EXPECT_EQ(BrokenDishes(), (std::vector<bool>{true, false, false}));
}

TEST_F(LaunchPadTest, AnotherFingersReleaseDoesNotLaunchTheBall) {
  Press(pad, 0, {0, 0, 0});
  Pokeball* ball = pad->_currentBall.get();
  Press(pad, 1, {1, 0, 0});
  Release(pad, 1);
  EXPECT_EQ(pad->_currentBall.get(), ball);
  // The ball's component is disabled while it is held and enabled by the launch, so this flag
  // tells the two states apart.
  EXPECT_FALSE(ball->enabled()) << "not launched";
  EXPECT_EQ(pad->transform()->childCount(), 1);
  Release(pad, 0);
  EXPECT_TRUE(ball->enabled());
}
