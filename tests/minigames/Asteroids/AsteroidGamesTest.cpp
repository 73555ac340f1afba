/*
 * Steps an asteroid field and a single tappable asteroid at 60 frames a second and checks where
 * they are after a counted number of frames. The field tests wire rocks and a target into a
 * controller, set its delay and speeds, and only then step, because the first frame starts it. The
 * single-asteroid tests use one object that carries both the tap and the flight, so a tap hides
 * the very rock that flies.
 */
#include "minigames/Asteroids/AsteroidGames.h"

#include "tests/minigames/MiniGameFixture.h"

namespace {
class AsteroidFieldTest : public MiniGameFixture {
 protected:
  /// An asteroid at `at`, its up axis turned by `angle` degrees.
  Transform* Asteroid(const char* name, Vector3 at, float angle) {
    Transform* t = Object(name, at)->transform();
    t->SetLocalEulerAngles({0, 0, angle});
    return t;
  }
  // Callers change the delay and speeds on the returned controller before their first Step. A null
  // `aim` serves the tests that do not look at the turn after a respawn.
  AsteroidGameController* Field(std::vector<Transform*> rocks, Transform* aim) {
    auto* field = Object("Field")->AddComponent<AsteroidGameController>();
    for (Transform* r : rocks) field->asteroids.push_back(r);
    field->target = aim;
    return field;
  }
};
}  // namespace

TEST_F(AsteroidFieldTest, NothingMovesOrSpeedsUpDuringTheStartDelay) {
  Transform* rock = Asteroid("Rock", {0, 5, 0}, 180);
  AsteroidGameController* field = Field({rock}, nullptr);
  field->asteroidSpeed = 1;
  Step(119);  // the start frame and 118 more: 1.983 seconds
  EXPECT_EQ(rock->position(), (Vector3{0, 5, 0}));
  EXPECT_EQ(field->asteroidSpeed, 1);
  Step(3);  // the delay counts down to about 0 on frame 120, within a frame's rounding
  EXPECT_GT(field->asteroidSpeed, 1);
  EXPECT_LT(rock->position().y, 5) << "down its own up axis, turned half round";
  EXPECT_NEAR(rock->position().x, 0, 1e-5);
}

// Flying left to right past the origin, the rock respawns once it is further out than its
// start, turned toward the target.
TEST_F(AsteroidFieldTest, AnAsteroidPastItsStartDistanceRespawnsAimedAtTheTarget) {
  const struct {
    Vector3 target;
    float angle;  // the respawned rock's local z: its up axis points at the target
  } cases[] = {{{4, 0, 0}, -90}, {{-4, 4, 0}, 0}, {{0, 4, 0}, -45}, {{-4, -9, 0}, 180}};
  // The expected angle is the direction from the start to the target, less the 90 degrees of the
  // up axis: from (-4, 0) to (0, 4) is (4, 4), at 45 degrees, so z is 45 - 90 = -45.
  for (const auto& c : cases) {
    Transform* aim = Object("Planet", c.target)->transform();
    Transform* rock = Asteroid("Rock", {-4, 0, 0}, -90);  // its up axis points right
    AsteroidGameController* field = Field({rock}, aim);
    field->startDelay = 0, field->asteroidSpeed = 6, field->asteroidAcceleration = 0;
    int frames = 0;
    float furthest = -4;
    while (frames < 200) {
      Step();
      ++frames;
      // On the way right x only grows, so its first drop is the respawn; the limit of 200 frames
      // ends the loop if none comes.
      if (rock->position().x < furthest) break;  // back at the start
      furthest = rock->position().x;
    }
    EXPECT_NEAR(frames, 81, 1) << "8 units at 0.1 a frame, then one step further out";
    EXPECT_GT(furthest, 3.8f);
    EXPECT_EQ(rock->position(), (Vector3{-4, 0, 0}));
    // Compared as a turn, since -90 and 270 are the same angle.
    EXPECT_NEAR(Mathf::DeltaAngle(rock->localEulerAngles().z, c.angle), 0, 1e-3) << c.target.x << " " << c.target.y;
    field->gameObject()->SetActive(false);
  }
}

// The start distance is 0 here, so a move of 3 / 60 = 0.05 is already further out and the rock is
// put back within the same frame.
TEST_F(AsteroidFieldTest, AnAsteroidAtTheOriginRespawnsOnEveryFrameItMoves) {
  Transform* rock = Asteroid("Rock", {}, 0);
  AsteroidGameController* field = Field({rock}, nullptr);
  field->startDelay = 0, field->asteroidSpeed = 3;
  for (int i = 0; i < 5; ++i) {
    Step();
    EXPECT_EQ(rock->position(), Vector3{});
  }
}

TEST_F(AsteroidFieldTest, AfterTheWinTheAsteroidsKeepTheirLastSpeed) {
  Transform* rock = Asteroid("Rock", {0, 8, 0}, 180);
  AsteroidGameController* field = Field({rock}, nullptr);
  field->startDelay = 0;
  Step(30);
  level->complete = true;
  const float speed = field->asteroidSpeed;
  const float y = rock->position().y;
  Step();
  EXPECT_EQ(field->asteroidSpeed, speed);
  EXPECT_NEAR(rock->position().y, y - speed / 60, 1e-4) << "still flying";
}

namespace {
class FlyingAsteroidTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    GameObject* o = Object("Rock", {6, 8, 0});
    tap = o->AddComponent<Tap>();
    rock = o->AddComponent<FlyingAsteroid>();
    rock->speed = 0.5f;  // two seconds to the centre
    rock->onTap.Add([this] { ++taps; });
  }
  Tap* tap = nullptr;
  FlyingAsteroid* rock = nullptr;
  int taps = 0;
};
}  // namespace

TEST_F(FlyingAsteroidTest, ItFliesStraightToTheCentreAndStaysThereReportingNothing) {
  rock->Init({0, 2, 0});
  // Half the path from (6, 8) to (0, 2) is (3, 5): `speed` is a share of the path per second, not
  // units.
  Step(60);
  const Vector3 half = rock->transform()->position();
  EXPECT_NEAR(half.x, 3, 1e-3);
  EXPECT_NEAR(half.y, 5, 1e-3);
  Step(70);
  const Vector3 stop = rock->transform()->position();
  EXPECT_LE((stop - Vector3{0, 2, 0}).magnitude(), 0.1f) << "it stops within 0.1 of the centre";
  Step(30);
  EXPECT_EQ(rock->transform()->position(), stop);
  EXPECT_TRUE(rock->gameObject()->activeSelf());
  EXPECT_EQ(taps, 0);
}

TEST_F(FlyingAsteroidTest, ATapHidesItAndReportsOnce) {
  rock->Init({0, 0, 0});
  Step(10);
  tap->SetComplete();
  EXPECT_FALSE(rock->gameObject()->activeSelf());
  EXPECT_EQ(taps, 1);
  tap->Reset();
  tap->SetComplete();
  EXPECT_EQ(taps, 1) << "hidden, it no longer listens";
}
