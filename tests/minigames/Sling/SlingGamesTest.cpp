/*
 * Plays the sling through its whole chain: a pull on the pocket moves the aim marker the opposite
 * way, the release sends the ball to the marker, and the landing reports a hit or a loss that the
 * game controller answers. The fixture supplies the pocket, the marker and the parent for flying
 * balls, and its helpers build targets, balls and a started controller. Hits are judged at the
 * release but reported on landing, so the tests step through the flight before reading the
 * outcome. Other tests cover the pocket's glide back, the lines, and a variant whose balls must
 * first be loaded.
 */
#include "minigames/Sling/SlingGames.h"

#include <cmath>

#include "components/effects/Lines.h"
#include "components/receivers/Reciver.h"
#include "engine/core/Debug.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RectTransform.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// The pocket rests at (0, -5); the marker starts at (0, 2) and moves 3 units for every unit the
// pocket is pulled (ballMaxRadius 2, aimMaxRadius 6). Flights take 30 frames (speed 2.1).
constexpr Vector3 kRest{0, -5, 0}, kAimStart{0, 2, 0};

class SlingTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    pocket = Object("Pocket", kRest)->AddComponent<SlingTapAndMove>();
    flight = Object("Flight")->transform();
    GameObject* marker = Object("Aim", kAimStart);
    marker->AddComponent<Image>();
    aim = marker->AddComponent<AimController>();
    // Marker travel per unit of pull is the ratio of these two radii, 6 / 2 = 3. PocketFor divides
    // by the same 3, so both must change together.
    aim->ballMaxRadius = 2, aim->aimMaxRadius = 6;
  }

  /// A target receiver of `radius` at `at`, hidden until its ball is shown.
  Reciver* MakeTarget(const char* name, Vector3 at, float radius = 1) {
    GameObject* o = Object(name, at);
    auto* target = o->AddComponent<Reciver>();
    target->radius = radius;
    o->SetActive(false);
    return target;
  }
  /// A ball waiting in the pocket (hidden), its visible picture a child.
  template <class B = SlingBall>
  B* MakeBall(const char* name, Reciver* target) {
    GameObject* o = GameObject::Create(name, pocket->transform());
    o->SetActive(false);
    GameObject* picture = GameObject::CreateWith<RectTransform>("Picture", o->transform());
    picture->AddComponent<Image>();
    auto* b = o->AddComponent<B>();
    b->slingTapAndMove = pocket, b->aim = aim->transform(), b->speed = 2.1f;
    b->ball = picture->transform(), b->newTransform = flight, b->target = target;
    return b;
  }
  // Builds and starts a controller for the given balls. The list must not be empty, since the
  // marker is tied to its first ball. All fields are set while the object is inactive, so the
  // controller's start sees the full list.
  template <class C = SlingGameController>
  C* MakeGame(const std::vector<SlingBall*>& shots) {
    GameObject* o = Object("Sling");
    o->SetActive(false);
    auto* c = o->AddComponent<C>();
    for (SlingBall* b : shots) c->balls.push_back(b);
    c->baseLevel = level, c->aim = aim;
    aim->ball = shots.front()->transform();
    o->SetActive(true);
    Step();  // everything starts
    return c;
  }

  /// Presses the pocket where it is, pulls it to `to` and lets go.
  void Pull(Vector3 to) {
    // The pull begins where the pocket is now, so a later shot works wherever the previous one
    // left it. The destination is a world position, not an offset.
    const Vector3 from = pocket->transform()->position();
    Press(pocket, 0, from);
    Move(0, from + (to - from) * 0.5f);
    Step();
    Move(0, to);
    // The pocket and the marker need frames to follow the pointer. Releasing sooner could fix the
    // shot's end before the marker reached its place.
    Step(2);
    Release(pocket, 0);
  }
  /// The pocket's place that puts the marker on `point`.
  static Vector3 PocketFor(Vector3 point) { return kRest - (point - kAimStart) / 3; }
  // The marker is hidden by disabling its picture, so activeSelf() would not tell whether it can
  // be seen.
  bool MarkerShown() const { return aim->GetComponent<Image>()->enabled(); }

  SlingTapAndMove* pocket = nullptr;
  Transform* flight = nullptr;
  AimController* aim = nullptr;
};
}  // namespace

TEST_F(SlingTest, TheMarkerMirrorsThePullScaledByTheTwoRadii) {
  SlingBall* ball = MakeBall("Stone", nullptr);
  MakeGame({ball});
  struct Case {
    Vector3 pull, marker;
  };
  // Expected places are the start minus three times the pull. The pull (-1.2, -1.6) has length 2
  // and gives (0, 2) + (3.6, 4.8) = (3.6, 6.8).
  const Case cases[] = {
      {{0, 0, 0}, kAimStart},                         // at rest
      {{0, -2, 0}, {0, 8, 0}},                        // ballMaxRadius down: aimMaxRadius up
      {{1, 0, 0}, {-3, 2, 0}},                        // half right: three units left
      {{-1.2f, -1.6f, 0}, {3.6f, 6.8f, 0}},           // a full pull down-left
      {{0, -4, 0}, {0, 14, 0}},                       // beyond ballMaxRadius: not clamped
  };
  for (const Case& c : cases) {
    pocket->transform()->SetPosition(kRest + c.pull);
    Step();
    EXPECT_NEAR(aim->transform()->position().x, c.marker.x, 1e-4f) << c.pull.x << "," << c.pull.y;
    EXPECT_NEAR(aim->transform()->position().y, c.marker.y, 1e-4f) << c.pull.x << "," << c.pull.y;
  }
  // The last case left the pocket four units down and the marker at (0, 14), so the marker has to
  // come back to its start, and the zero range must not end in a division by zero.
  aim->ballMaxRadius = 0;  // a marker with no ball range stays at its start point
  Step();
  EXPECT_EQ(aim->transform()->position(), kAimStart);
}

TEST_F(SlingTest, TheBallFliesToTheMarkerOfTheReleaseAndLandsExactlyOnItsLastFrame) {
  Reciver* can = MakeTarget("Can", {2, 9, 0});
  SlingBall* ball = MakeBall("Stone", can);
  std::vector<std::string> calls;
  ball->onBallShot.Add([&] { calls.push_back("shot"); });
  ball->onAimHit.Add([&] { calls.push_back("hit"); });
  ball->onAimLost.Add([&] { calls.push_back("lost"); });
  MakeGame({ball});
  EXPECT_TRUE(can->gameObject()->activeSelf()) << "the target shows with its ball";
  EXPECT_TRUE(MarkerShown());

  // The marker must move (2, 7) from its start, so the pocket goes a third of that the other way,
  // to about (-0.67, -7.33).
  Pull(PocketFor({2, 9, 0}));
  EXPECT_EQ(calls, (std::vector<std::string>{"shot"}));
  EXPECT_FALSE(MarkerShown());
  Transform* picture = ball->ball.get();
  EXPECT_EQ(picture->parent(), flight) << "the ball leaves the pocket";
  // The verdict is already fixed at the release, while onAimHit waits for the landing.
  EXPECT_TRUE(ball->_targetHit);
  Step(15);
  const Vector3 start = ball->_startPosition, end = ball->_endPosition;
  EXPECT_NEAR(end.x, 2, 1e-3f);
  EXPECT_NEAR(end.y, 9, 1e-3f);
  // Progress per frame is 2.1 / 60 = 0.035 and the first frame adds none, so 15 steps make 14
  // parts of the way.
  EXPECT_NEAR(picture->position().y, start.y + (end.y - start.y) * 14 * 0.035f, 1e-3f);
  // After 29 steps the progress is 28 * 0.035 = 0.98, still short of the end. The 30th would bring
  // 29 * 0.035 = 1.015, which has to be cut to 1 for the ball to stop exactly on its end.
  Step(14);
  EXPECT_EQ(calls.size(), 1u) << "29 frames of flight";
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"shot", "hit"}));
  EXPECT_EQ(picture->position(), end) << "exactly on the end";
  // _isShot stays set after the first flight and blocks a second one. The 40 frames would be long
  // enough for another landing to show up in the calls.
  pocket->Reset();  // the pocket resetting again does not shoot twice
  Step(40);
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(SlingTest, TheTargetsRadiusDecidesTheHitAndTheEdgeCounts) {
  struct Case {
    Vector3 marker;
    bool hit;
  };
  // A target of radius 1.5 at (0, 8): on the edge counts, a little past it does not.
  const Case cases[] = {{{0, 8, 0}, true}, {{1.5f, 8, 0}, true}, {{0, 6.5f, 0}, true}, {{1.51f, 8, 0}, false}};
  // The verdict compares the marker's distance to the target with the radius: 1.5 to the side
  // still hits, 1.51 misses.
  for (const Case& c : cases) {
    Reciver* can = MakeTarget("Can", {0, 8, 0}, 1.5f);
    SlingBall* ball = MakeBall("Stone", can);
    // No frame runs between placing the marker and the shot, so its controller cannot move it
    // first. Shot sets _targetHit before it returns, so no flight is needed either.
    aim->transform()->SetPosition(c.marker);
    ball->gameObject()->SetActive(true);
    ball->Shot();
    EXPECT_EQ(ball->_targetHit, c.hit) << c.marker.x << "," << c.marker.y;
    Object::Destroy(ball->gameObject());
    Object::Destroy(can->gameObject());
    // Lets the destroyed ball and target go before the next case builds its own pair.
    Step();
  }
}

TEST_F(SlingTest, AShotWithoutATargetKeepsTheLastJudgement) {
  SlingBall* ball = MakeBall("Stone", nullptr);
  ball->gameObject()->SetActive(true);
  int hits = 0, lost = 0;
  ball->onAimHit.Add([&] { ++hits; });
  ball->onAimLost.Add([&] { ++lost; });
  ball->Shot();
  Step(40);
  EXPECT_EQ(lost, 1) << "false at first";
  // With no target, Shot leaves _targetHit as it finds it, so a value set by hand decides the
  // second result. _isShot must be cleared too, or the second shot would be ignored.
  ball->_isShot = false, ball->_targetHit = true;
  ball->Shot();
  Step(40);
  EXPECT_EQ(hits, 1);
}

TEST_F(SlingTest, ThreeHitsCompleteTheGameEachBallAndTargetShownInTurn) {
  const Vector3 spots[] = {{-3, 7, 0}, {3, 6, 0}, {0, 9, 0}};
  Reciver* cans[] = {MakeTarget("Can1", spots[0]), MakeTarget("Can2", spots[1]), MakeTarget("Can3", spots[2])};
  SlingBall* balls[] = {MakeBall("Stone1", cans[0]), MakeBall("Stone2", cans[1]), MakeBall("Stone3", cans[2])};
  SlingGameController* game = MakeGame({balls[0], balls[1], balls[2]});
  WinLevelOn(game);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(game->_step, i);
    // Exactly one ball and one target may be visible in each round. Checking all three also
    // catches an earlier pair left showing or a later one shown too soon.
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(balls[k]->gameObject()->activeSelf(), k == i) << "shot " << i << " ball " << k;
      EXPECT_EQ(cans[k]->gameObject()->activeSelf(), k == i) << "shot " << i << " can " << k;
    }
    EXPECT_EQ(aim->Ball(), balls[i]->transform());
    EXPECT_TRUE(MarkerShown());
    EXPECT_FALSE(game->Complete);
    Pull(PocketFor(spots[i]));
    // Thirty frames bring the ball down, and one more passes before the next round is checked.
    Step(31);
  }
  EXPECT_TRUE(game->Complete);
  EXPECT_FALSE(level->restarting);
}

TEST_F(SlingTest, AMissOnTheSecondBallRestartsTheLevel) {
  Reciver* cans[] = {MakeTarget("Can1", {-3, 7, 0}), MakeTarget("Can2", {3, 6, 0})};
  SlingGameController* game = MakeGame({MakeBall("Stone1", cans[0]), MakeBall("Stone2", cans[1])});
  Pull(PocketFor({-3, 7, 0}));
  Step(31);
  // Reaching step 1 proves that the first shot hit, so the restart below can come only from the
  // second ball.
  ASSERT_EQ(game->_step, 1);
  // Capturing starts after the first shot, so the restart message must belong to the miss.
  LogCapture log;
  Pull(PocketFor({-3, 6, 0}));  // six units wide of the second can
  Step(31);
  EXPECT_TRUE(level->restarting);
  EXPECT_TRUE(log.Contains("Level OnRestart"));
  EXPECT_FALSE(game->Complete);
}

TEST_F(SlingTest, TheBandsAndTheAimLineFollowTheCurrentBall) {
  GameObject* prefab = Object("LinePrefab");
  prefab->AddComponent<LineRenderer>();
  prefab->SetActive(false);
  // Both ends start at the pocket, so an end found on a ball later was put there by the
  // controller.
  auto makeLine = [&](const char* name) {
    GameObject* o = Object(name);
    o->SetActive(false);
    auto* line = o->AddComponent<DrawLine>();
    line->fromTransform = line->toTransform = pocket->transform();
    line->linePrefab = prefab->GetComponent<LineRenderer>();
    return line;
  };
  DrawLine *left = makeLine("Left"), *right = makeLine("Right"), *aimLine = makeLine("AimLine");
  // The aim line is hidden and shown through its Image, as the marker is, so it needs one of its
  // own.
  aimLine->gameObject()->AddComponent<Image>();
  SlingBall* balls[] = {MakeBall("Stone1", MakeTarget("Can1", {0, 8, 0})), MakeBall("Stone2", nullptr)};
  GameObject* o = Object("Sling");
  // Wired here and not through MakeGame, because the lines must be set before the controller
  // starts.
  o->SetActive(false);
  auto* game = o->AddComponent<SlingGameController>();
  game->balls = {balls[0], balls[1]};
  game->aim = aim, game->leftLine = left, game->rightLine = right, game->aimLine = aimLine;
  aim->ball = balls[0]->transform();
  for (GameObject* g : {left->gameObject(), right->gameObject(), aimLine->gameObject(), o}) g->SetActive(true);
  Step();
  // The bands take the current ball as their far end, while the aim line takes it as its origin.
  EXPECT_EQ(left->toTransform.get(), balls[0]->transform());
  EXPECT_EQ(right->toTransform.get(), balls[0]->transform());
  EXPECT_EQ(aimLine->fromTransform.get(), balls[0]->transform());
  EXPECT_TRUE(aimLine->GetComponent<Image>()->enabled());
  Pull(PocketFor({0, 8, 0}));
  EXPECT_FALSE(aimLine->GetComponent<Image>()->enabled());
  // The hit has moved the game on to the second ball, so each line must now follow that one and
  // the aim line must show again.
  Step(31);
  EXPECT_EQ(left->toTransform.get(), balls[1]->transform());
  EXPECT_EQ(aimLine->fromTransform.get(), balls[1]->transform());
  EXPECT_TRUE(aimLine->GetComponent<Image>()->enabled());
  EXPECT_FALSE(balls[0]->gameObject()->activeSelf());
}

TEST_F(SlingTest, ThePocketTellsOfTheReleaseFirstThenGlidesBackAndResetsThere) {
  pocket->returnToStartAfterUntup = true, pocket->returnSpeed = 10;
  pocket->deltaStartPosition = {0, 1, 0};  // the pocket still returns to where it was
  Step();
  std::vector<std::string> calls;
  pocket->onPointerUpExit.Add([&] { calls.push_back("up"); });
  pocket->onStopTracking.Add([&] { calls.push_back("stop"); });
  pocket->onReset.Add([&] { calls.push_back("reset"); });
  Press(pocket, 0, kRest);
  Move(0, {0, -6, 0});
  Step();
  Move(0, {0, -7, 0});
  Step();
  const float pulled = pocket->transform()->position().y;
  Release(pocket, 0);  // its frame is the first at rest
  // Listeners hear of the lifted finger before tracking stops. The reset comes later, once the
  // pocket is back.
  EXPECT_EQ(calls, (std::vector<std::string>{"up", "stop"}));
  Step();
  EXPECT_EQ(pocket->transform()->position().y, pulled) << "two frames at rest";
  EXPECT_TRUE(pocket->isReturning);
  Step();
  // Each frame covers 10 / 60, a sixth, of the way that is left: a pocket at -7 would go to about
  // -6.67.
  EXPECT_NEAR(pocket->transform()->position().y, pulled + (-5 - pulled) * 10 * kDt, 1e-4f);
  // Coming from two units away to within 0.1 takes about 17 frames at a sixth per frame. The limit
  // of 120 makes a reset that fails to come a failed check instead of an endless loop.
  int frames = 0;
  while (calls.size() < 3 && frames < 120) Step(), ++frames;
  EXPECT_EQ(calls, (std::vector<std::string>{"up", "stop", "reset"}));
  EXPECT_FALSE(pocket->isReturning);
  const float y = pocket->transform()->position().y;
  // Shrinking steps approach the rest point without landing on it, so arrival is judged by
  // nearness and the small gap remains.
  EXPECT_NEAR(y, -5, 0.1f);
  EXPECT_NE(y, -5.0f) << "no snap to the rest point on arrival";

  // Pointer 1 holds the pocket while pointer 3 is lifted. The up event is sent for either finger,
  // but tracking ends only with the finger that began it, so no "stop" follows.
  Press(pocket, 1, {0, y, 0});
  PointerEventData other;
  other.pointerId = 3;
  pocket->OnPointerUp(other);  // another finger lifted over the pocket still tells
  EXPECT_EQ(calls.back(), "up");
  EXPECT_TRUE(pocket->isTracking);
}

TEST_F(SlingTest, TheAimLineTiltsToTheMarkerAndClampsRatiosPastOne) {
  GameObject* o = Object("Line", {0, -5, 0});
  o->SetActive(false);
  auto* line = o->AddComponent<AimLine>();
  line->aim = aim->transform(), line->startAngle = 60;
  // The lengths are logged as the line starts, so the capture must exist before the object is
  // activated.
  LogCapture log;
  o->SetActive(true);
  Step();
  EXPECT_TRUE(log.Contains(fmt::format("Proj {0} aim {1}", 7.0f, line->_aimLength)));
  // The marker starts 7 units from the line, and a start angle of 60 degrees makes the full length
  // 7 / cos 60 = 14.
  EXPECT_NEAR(line->_aimLength, 14, 1e-4f);
  struct Case {
    Vector3 marker;
    float x, y;  // degrees
  };
  // The x tilt is the arc cosine of distance / 14, so 7 / 14 gives 60 degrees. The y tilt is the
  // arc sine of the sideways offset / 14, so 7 / 14 gives 30. At 30 units to the side both ratios
  // pass 1 and are cut to it, which gives 0 and 90.
  const Case cases[] = {
      {{0, 2, 0}, 60, 0},                      // the start: the start angle
      {{0, 9, 0}, 0, 0},                       // the full length: flat
      {{0, 20, 0}, 0, 0},                      // beyond it: clamped, not undefined
      {{7, -5 + 7 * std::sqrt(3.0f), 0}, 0, 30},  // 14 away, 7 to the right
      {{30, -5, 0}, 0, 90},                    // far to the side: both clamped
  };
  for (const Case& c : cases) {
    // With its controller running, the marker would be moved off the place each case gives it.
    aim->SetEnabled(false);
    aim->transform()->SetPosition(c.marker);
    Step();
    const Vector3 angles = o->transform()->localEulerAngles();
    // An uncut ratio such as 25 / 14 has no arc cosine and would yield NaN.
    EXPECT_FALSE(std::isnan(angles.x) || std::isnan(angles.y));
    // DeltaAngle treats 359.99 and 0 as neighbours, since Euler angles may wrap. The tolerance is
    // wide because the arc cosine is steep near 1: a ratio short by 1e-7 already gives about 0.026
    // degrees.
    EXPECT_NEAR(Mathf::DeltaAngle(angles.x, c.x), 0, 0.05f) << c.marker.x << "," << c.marker.y;
    EXPECT_NEAR(Mathf::DeltaAngle(angles.y, c.y), 0, 0.05f) << c.marker.x << "," << c.marker.y;
    EXPECT_NEAR(angles.z, 0, 1e-3f);
  }
}

namespace {
// The loading sling: two loose balls dragged into two receivers at the pocket.
class Sling2Test : public SlingTest {
 protected:
  /// A loose ball of picture `sprite` at `at`, and its receiver at the pocket.
  TapAndMoveReciver* MakeLoad(const char* name, Vector3 at, std::shared_ptr<Sprite> sprite) {
    GameObject* loose = Object(name, at);
    // SlingBall2 looks for this component on its own object, so it is added before the ball.
    loose->AddComponent<TapAndMove>();
    GameObject* picture = GameObject::CreateWith<RectTransform>("Picture", loose->transform());
    picture->AddComponent<Image>()->sprite = std::move(sprite);
    loose->SetActive(false);
    auto* b = loose->AddComponent<SlingBall2>();
    b->ball = picture->transform();
    loose->SetActive(true);
    GameObject* slot = Object("Slot", kRest);
    auto* r = slot->AddComponent<TapAndMoveReciver>();
    r->target = loose;
    return r;
  }
  static std::shared_ptr<Sprite> Picture(int size) {
    auto sprite = std::make_shared<Sprite>();
    // The picture takes its size from this rect when a ball is loaded, so sprites of different
    // sizes show whether the size was carried over.
    sprite->rect = {0, 0, static_cast<float>(size), static_cast<float>(size)};
    return sprite;
  }
};
}  // namespace

TEST_F(Sling2Test, ALoadShowsTheNextBallWithTheLoosePictureAndHitsOrMissesOnlyStepOn) {
  auto red = Picture(64), blue = Picture(32);
  TapAndMoveReciver* loads[] = {MakeLoad("Red", {-3, -7, 0}, red), MakeLoad("Blue", {3, -7, 0}, blue)};
  SlingBall* balls[] = {MakeBall("Stone1", MakeTarget("Can1", {0, 8, 0})), MakeBall("Stone2", nullptr)};
  auto* game = MakeGame<Sling2GameController>({balls[0], balls[1]});
  game->recivers = {loads[0], loads[1]};
  // MakeGame has already started the controller without receivers, so a second start is needed for
  // it to listen to the two loads.
  game->Start();  // again, with the receivers: the base start's first ball is not shown by it
  EXPECT_EQ(game->_step, 0);

  // The second load is completed first: loads may come in either order, and the first to arrive
  // fills the first ball.
  loads[1]->SetComplete();
  EXPECT_FALSE(loads[1]->gameObject()->activeSelf());
  EXPECT_FALSE(loads[1]->target->activeSelf());
  EXPECT_TRUE(balls[0]->gameObject()->activeSelf());
  EXPECT_EQ(balls[0]->BallImage()->sprite, blue);
  // The sling's ball takes over the 32 by 32 size of the blue sprite as well as the sprite itself.
  EXPECT_EQ(balls[0]->BallImage()->transform()->GetComponent<RectTransform>()->sizeDelta(), (Vector2{32, 32}));
  Pull(PocketFor({0, 8, 0}));
  Step(31);
  EXPECT_EQ(game->_step, 1) << "a hit only steps on";
  EXPECT_FALSE(game->Complete);

  loads[0]->SetComplete();
  EXPECT_TRUE(balls[1]->gameObject()->activeSelf());
  EXPECT_FALSE(balls[0]->gameObject()->activeSelf());
  EXPECT_EQ(balls[1]->BallImage()->sprite, red);
  Pull(PocketFor({0, 8, 0}));  // no target: lost
  Step(31);
  // A loss advances the step just as a hit does. With both balls used, the step now equals the
  // ball count.
  EXPECT_EQ(game->_step, 2);
  EXPECT_FALSE(balls[1]->gameObject()->activeSelf());
  EXPECT_FALSE(level->restarting) << "no restart of its own";
}

TEST_F(Sling2Test, MoreLoadsThanBallsAreIgnored) {
  TapAndMoveReciver* loads[] = {MakeLoad("Red", {-3, -7, 0}, Picture(64)), MakeLoad("Blue", {3, -7, 0}, Picture(64))};
  SlingBall* ball = MakeBall("Stone1", nullptr);
  auto* game = MakeGame<Sling2GameController>({ball});
  game->recivers = {loads[0], loads[1]};
  game->Start();
  loads[0]->SetComplete();
  // Called directly to use up the single ball without a flight. The step then equals the ball
  // count, so the next load finds no ball.
  game->OnTargetLost();
  ASSERT_EQ(game->_step, 1);
  LogCapture log;
  loads[1]->SetComplete();
  EXPECT_EQ(game->_step, 1);
  EXPECT_TRUE(loads[1]->gameObject()->activeSelf()) << "the extra load is left as it was";
  // The single warning is the only trace of the refused load.
  EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 1u);
}

TEST_F(SlingTest, ALooseBallShootsOnlyWhileAReceiverPullsIt) {
  GameObject* loose = Object("Red", {0, -7, 0});
  auto* drag = loose->AddComponent<TapAndMove>();
  GameObject* picture = GameObject::Create("Picture", loose->transform());
  loose->SetActive(false);
  auto* ball = loose->AddComponent<SlingBall2>();
  ball->slingTapAndMove = pocket, ball->aim = aim->transform(), ball->ball = picture->transform(), ball->speed = 2;
  loose->SetActive(true);
  // The ball finds its drag component by itself; no field was set for it.
  EXPECT_EQ(ball->_tapAndMove.get(), drag);
  // A ball from MakeBall shoots when the pocket resets, but this kind has to be shot by a direct
  // call.
  pocket->Reset();
  EXPECT_FALSE(ball->_isShot) << "it subscribes to nothing";
  LogCapture log;
  ball->Shot();
  EXPECT_FALSE(ball->_isShot);
  // Set by hand here; in play it is true while a receiver draws the dragged object in.
  drag->isMagneting = true;
  ball->Shot();
  EXPECT_TRUE(ball->_isShot);
  // The capture spans both calls, so a single line also proves that the refused shot logged
  // nothing.
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Red shot"}));
}
