/*
 * Runs the motion components against a simulated clock and compares where and when objects arrive
 * with values worked out by hand. Times are counted in frames and turned into seconds with kDt, so
 * the tolerances allow for a frame or two. Triggers start most of the motions, completed either
 * for good or as a pulse that is reset at once. The Rigidbody2D tests read the velocity a
 * component leaves behind instead of a position.
 */
#include "components/motion/Trajectories.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "tests/support/LevelFixture.h"

namespace {
class TrajectoriesTest : public LevelFixture {
 protected:
  BaseTrigger* Trigger(const char* name = "trigger") { return Object(name)->AddComponent<BaseTrigger>(); }
  // The trigger is complete only inside this call, so a listener has to act on the completion
  // itself; polling the flag in the next frame would find it reset.
  static void Pulse(BaseTrigger* t) {
    t->SetComplete();
    t->Reset();
  }
  // Without gravity the velocity changes only through the component under test, so it can be
  // compared with exact numbers.
  Rigidbody2D* Body(GameObject* o) {
    auto* body = o->AddComponent<Rigidbody2D>();
    body->gravityScale = 0;
    return body;
  }
  /// Frames until `done` holds, at most `limit`.
  template <class F>
  int FramesUntil(F done, int limit = 600) {
    // The condition is tested before each step, so one that already holds gives 0. A result equal
    // to the limit can mean that it was never met, which the time checks of the callers then
    // catch.
    int frames = 0;
    while (!done() && frames < limit) Step(), ++frames;
    return frames;
  }
};
}  // namespace

TEST_F(TrajectoriesTest, AcceleratedTransitionTakesOneSecondEitherWayOfReachingTheEnd) {
  // The share of the path after t seconds is startVelocity * t + acceleration * t^2 / 2, whatever
  // the length. With {1, 0} it is t, so the middle comes at 0.5 s; with {0, 2} it is t^2, so the
  // middle comes at the root of 0.5, 0.7071 s. Both reach 1 after one second.
  struct Case {
    float startVelocity, acceleration;
    float halfWayAfter;  // seconds to the middle of the path
  } cases[] = {{1, 0, 0.5f}, {0, 2, 0.7071f}};
  for (const Case& c : cases) {
    GameObject* end = Object("end", {6, 0, 0});
    GameObject* moved = Object("moved");
    auto* slide = Object("slide")->AddComponent<AcceleratedTransition>();
    slide->transformToMove = moved->transform(), slide->finalPosition = end->transform();
    slide->startVelocity = c.startVelocity, slide->acceleration = c.acceleration;
    const int half = FramesUntil([&] { return moved->transform()->position().x >= 3; });
    EXPECT_NEAR(half * kDt, c.halfWayAfter, 0.04f) << c.startVelocity;
    const int rest = FramesUntil([&] { return moved->transform()->position().x >= 6; });
    EXPECT_NEAR((half + rest) * kDt, 1, 0.04f) << c.startVelocity;
    // Put on the end, it stops for good.
    EXPECT_EQ(moved->transform()->position(), (Vector3{6, 0, 0}));
    EXPECT_FALSE(slide->enabled());
    // Moving the end point after the arrival shows that the finished slide no longer follows it.
    end->transform()->SetPosition({7, 1, 0});
    Step();
    EXPECT_EQ(moved->transform()->position(), (Vector3{6, 0, 0}));
    // Arriving disables the component but does not count as a completion, so nothing may wait for
    // Complete here.
    EXPECT_FALSE(slide->Complete);
  }
}

TEST_F(TrajectoriesTest, AcceleratedTransitionWaitsForItsTrigger) {
  BaseTrigger* go = Trigger();
  GameObject* end = Object("end", {0, 4, 0});
  GameObject* moved = Object("moved", {1, 0, 0});
  auto* slide = Object("slide")->AddComponent<AcceleratedTransition>();
  slide->waitForTrigger = go, slide->transformToMove = moved->transform(), slide->finalPosition = end->transform();
  slide->startVelocity = 2;
  Step(30);
  EXPECT_EQ(moved->transform()->position(), (Vector3{1, 0, 0}));
  go->SetComplete();
  // At two paths a second the slide needs 30 frames; 40 leave some margin, and the exact
  // comparison relies on the object being put on the end point.
  Step(40);
  EXPECT_EQ(moved->transform()->position(), (Vector3{0, 4, 0}));
}

TEST_F(TrajectoriesTest, DropOutRisesFallsAndLandsWhereTheThrowTakesItThenCompletesOnce) {
  BaseTrigger* throwIt = Trigger();
  GameObject* basket = Object("basket", {5, 5, 0});
  GameObject* ball = Object("ball");
  ball->SetActive(false);  // wired before it wakes: without a target it would fall at once
  auto* drop = ball->AddComponent<DropOut>();
  drop->target = throwIt, drop->startDirection = {2, 5, 0}, drop->setNewParent = true,
  drop->newParent = basket->transform();
  ball->SetActive(true);
  int completions = 0;
  drop->onComplete.Add([&] { ++completions; });
  Step(10);
  EXPECT_EQ(ball->transform()->position(), Vector3{});  // waits for its target
  throwIt->SetComplete();
  float highest = 0;
  const int frames = FramesUntil([&] {
    // Sampled before every step, since the peak lies in the middle of the flight and can't be read
    // from the final position.
    highest = std::max(highest, ball->transform()->position().y);
    return drop->Complete;
  });
  EXPECT_NEAR(frames * kDt, 1, 0.04f);
  // With a pull of about 10 the height is 5t - 5t^2: 1.25 at half a second and back to 0 after one
  // second, while x has grown to 2 * 1 = 2.
  EXPECT_GT(highest, 1);  // it rose before it fell
  EXPECT_NEAR(ball->transform()->position().x, 2, 0.05f);
  // Frame steps (speed first, then position) and the timer's last partial frame land it a little
  // below the continuous landing point.
  EXPECT_NEAR(ball->transform()->position().y, 0, 0.25f);
  // The ball already hangs under the basket when the positions above are read, so they also show
  // that changing the parent keeps the world position, although the basket is at {5, 5, 0}.
  EXPECT_EQ(ball->transform()->parent(), basket->transform());
  const Vector3 landed = ball->transform()->position();

  // The timer and the throw are used up: a second throw completes at once without moving.
  drop->Reset();
  // The trigger is still complete from the first throw; it is reset so that the pulse is a new
  // completion.
  throwIt->Reset();
  Pulse(throwIt);
  Step(5);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(ball->transform()->position(), landed);
}

TEST_F(TrajectoriesTest, DropOutWithoutATargetFallsEachTimeItIsEnabledWithTheTopPanelOffMeanwhile) {
  std::vector<bool> panel;
  controller->onSetTopPanelActive.Add([&](bool on) { panel.push_back(on); });
  GameObject* ball = Object("ball");
  ball->SetActive(false);
  auto* drop = ball->AddComponent<DropOut>();
  drop->disableTopPanelOnComplete = true, drop->timer = 0.5f;
  ball->SetActive(true);
  // Checked before any step: the fall starts, and the panel goes off, within the activation
  // itself.
  EXPECT_EQ(panel, std::vector<bool>{false});
  const int fall = FramesUntil([&] { return drop->Complete; });
  EXPECT_NEAR(fall * kDt, 0.5f, 0.04f);
  EXPECT_NEAR(ball->transform()->position().y, -1.25f, 0.1f);  // g t^2 / 2
  // 55 frames are about 0.92 s, still short of the second the panel stays off; the ten below bring
  // it to about 1.08 s.
  Step(55);
  EXPECT_EQ(panel, std::vector<bool>{false});
  Step(10);
  EXPECT_EQ(panel, (std::vector<bool>{false, true}));  // a second after landing

  drop->Reset();
  drop->SetEnabled(false);
  drop->SetEnabled(true);  // falls again: nothing left of the throw
  // There is no step since the enable, so the spent timer completes the drop immediately and the
  // ball keeps its height.
  EXPECT_TRUE(drop->Complete);
  EXPECT_NEAR(ball->transform()->position().y, -1.25f, 0.1f);
}

TEST_F(TrajectoriesTest, JumpingBallTouchesItsTopEveryTwoSecondsAndIsCompleteAroundIt) {
  GameObject* top = Object("top", {0, 3, 0});
  GameObject* ball = Object("ball");
  auto* jump = ball->AddComponent<JumpingBall>();
  jump->maxPoint = top->transform(), jump->G = 2;
  std::vector<int> completeFrames;
  float highest = 0;
  // 300 frames are five seconds, with touches of the top expected near seconds 1, 3 and 5.
  for (int frame = 1; frame <= 300; ++frame) {
    Step();
    highest = std::max(highest, ball->transform()->position().y);
    if (jump->Complete) completeFrames.push_back(frame);
  }
  EXPECT_NEAR(highest, 3, 0.01f);
  ASSERT_FALSE(completeFrames.empty());
  // Runs of complete frames: about 0.45 s each, two seconds apart.
  std::vector<std::pair<int, int>> runs;
  // A gap in the frame numbers opens a new run: 58, 59, 178 would give {58, 59} and {178, 178}.
  // Both ends are inclusive, hence the + 1 in the length below.
  for (int f : completeFrames) {
    if (runs.empty() || f != runs.back().second + 1)
      runs.push_back({f, f});
    else
      runs.back().second = f;
  }
  // Three are needed because the last one is dropped next and the spacing check still compares
  // two.
  ASSERT_GE(runs.size(), 3u);
  runs.pop_back();  // cut short by the end of the run
  // About 0.45 s; at 60 frames a second the bounce value overshoots a little, and the window
  // with it.
  for (const auto& [from, to] : runs) EXPECT_NEAR((to - from + 1) * kDt, 0.48f, 0.06f);
  EXPECT_NEAR((runs[1].first - runs[0].first) * kDt, 2, 0.05f);
  EXPECT_NEAR((runs[0].first + runs[0].second) * kDt / 2, 1, 0.05f);  // centred on the top at one second
}

TEST_F(TrajectoriesTest, JumpingBallKeepsBouncingButStaysNotCompleteOnceItsLevelTriggerCompletes) {
  BaseTrigger* won = Trigger();
  GameObject* top = Object("top", {0, 3, 0});
  GameObject* ball = Object("ball");
  auto* jump = ball->AddComponent<JumpingBall>();
  jump->maxPoint = top->transform(), jump->G = 2, jump->completeTrigger = won;
  Step(60);  // at the top
  ASSERT_TRUE(jump->Complete);
  won->SetComplete();
  // No step in between: the ball must drop its completion inside the trigger's own completion,
  // even at the top where it would otherwise hold.
  EXPECT_FALSE(jump->Complete);
  // Starts again from 0, so the height reached below proves a bounce made after the level trigger
  // completed. Four seconds leave room for two of them.
  float highest = 0;
  for (int i = 0; i < 240; ++i) {
    Step();
    highest = std::max(highest, ball->transform()->position().y);
    EXPECT_FALSE(jump->Complete);
  }
  EXPECT_NEAR(highest, 3, 0.01f);
}

TEST_F(TrajectoriesTest, AccelerationToRigidbody2dSteersByTiltUntilCompleteOrTheLevelIsWon) {
  GameObject* ball = Object("ball");
  Rigidbody2D* body = Body(ball);
  auto* steer = ball->AddComponent<AccelerationToRigidbody2d>();
  steer->force = 5;
  // The velocity is the tilt times the force, 5 * 0.5 = 2.5 and 5 * -0.2 = -1, with z ignored. It
  // is the same after three frames as after one, so it is set anew and not added up.
  InputSystem::Get().SetAcceleration({0.5f, -0.2f, -0.8f});
  Step(3);
  EXPECT_NEAR(body->velocity().x, 2.5f, 1e-3);
  EXPECT_NEAR(body->velocity().y, -1, 1e-3);
  level->complete = true;
  Step(2);
  // The body is brought to rest, not left coasting at its last velocity. Winning is undone below
  // and steering resumes, whereas completing the component ends it.
  EXPECT_EQ(body->velocity(), (Vector2{0, 0}));
  level->complete = false;
  Step(2);
  EXPECT_NEAR(body->velocity().x, 2.5f, 1e-3);
  steer->SetComplete();
  Step(2);
  EXPECT_EQ(body->velocity(), (Vector2{0, 0}));
}

TEST_F(TrajectoriesTest, AddForceTriggerThrowsOnceOrOnEveryCompletionAsAPulse) {
  for (bool pulse : {false, true}) {
    BaseTrigger* kick = Trigger();
    GameObject* ball = Object("ball");
    Rigidbody2D* body = Body(ball);
    auto* force = ball->AddComponent<AddForceTrigger>();
    // The velocity has a z of 9, but the body moves in the plane and only x and y are compared.
    force->target = kick, force->velocity = {3, 4, 9}, force->resetAfterComplete = pulse;
    int throws = 0;
    force->onComplete.Add([&] { ++throws; });
    Step();
    Pulse(kick);
    Step();
    EXPECT_NEAR(body->velocity().x, 3, 1e-3);
    EXPECT_NEAR(body->velocity().y, 4, 1e-3);
    // Stopping the body makes a second throw visible: y is 4 again only if the kick was answered.
    // Without the reset the component stays complete and lets the second kick pass.
    body->SetVelocity({0, 0});
    Pulse(kick);
    Step();
    EXPECT_EQ(throws, pulse ? 2 : 1);
    EXPECT_NEAR(body->velocity().y, pulse ? 4 : 0, 1e-3);
    EXPECT_EQ(force->Complete, !pulse);
  }
}

TEST_F(TrajectoriesTest, MoveRigidbodyBySwipeGoesTheSwipeWayOnceTheBodyHasSlowedToHalfItsSpeed) {
  using Dir = SwipeDirections;
  // An accepted swipe sets a speed of 10, so the limit is 5: a body at 4 is turned and one at 6
  // keeps its velocity. The old motion is replaced, not added to, which is why {0, 4} swiped right
  // ends as {10, 0} and not {10, 4}.
  struct Case {
    Vector2 moving;
    Dir swipe;
    Vector2 after;
  } cases[] = {
      {{0, 0}, Dir::Left, {-10, 0}}, {{0, 0}, Dir::Right, {10, 0}}, {{0, 0}, Dir::Up, {0, 10}},
      {{0, 0}, Dir::Down, {0, -10}}, {{0, 4}, Dir::Right, {10, 0}},  // slow enough
      {{6, 0}, Dir::Up, {6, 0}},                                     // still too fast: ignored
      {{0, 0}, Dir::All, {0, 0}},    {{0, 0}, Dir::Horizontal, {0, 0}},  // no single way
  };
  for (const Case& c : cases) {
    auto* swipe = Object("swipe")->AddComponent<SwipeTrigger>();
    GameObject* ball = Object("ball");
    Rigidbody2D* body = Body(ball);
    auto* move = ball->AddComponent<MoveRigidbodyBySwipe>();
    move->swipeTrigger = swipe;
    Step();
    body->SetVelocity(c.moving);
    // The direction has to be set before the pulse, because the body reacts within the completion
    // and is checked without another step.
    swipe->realSwipeDirection = c.swipe;
    Pulse(swipe);
    EXPECT_NEAR(body->velocity().x, c.after.x, 1e-3) << static_cast<int>(c.swipe);
    EXPECT_NEAR(body->velocity().y, c.after.y, 1e-3) << static_cast<int>(c.swipe);
    Object::Destroy(ball);
    Step();
  }
}
