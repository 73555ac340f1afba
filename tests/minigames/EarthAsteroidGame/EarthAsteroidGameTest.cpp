/*
 * Builds a small Earth defence in a test world and steps it frame by frame at 60 frames a second.
 * The controller copies an asteroid template onto a ring, and wave components tell it through a
 * callback when to release the next copy. A tap on a flying asteroid goes back to the running
 * wave, which frees room for a release or hands over to the next wave. An asteroid that gets
 * through completes the Earth's receiver, which stops the controller. Tests change settings
 * between Defence() and Go(), because activation starts the game. Some tests drive a wave alone,
 * with a counter in the controller's place.
 */
#include "minigames/EarthAsteroidGame/EarthAsteroidGame.h"

#include <cmath>
#include <map>
#include <numbers>

#include "components/input/Registration.h"
#include "components/receivers/MultyReciver.h"
#include "engine/core/Random.h"
#include "engine/data/ComponentRegistry.h"
#include "minigames/Asteroids/AsteroidGames.h"
#include "minigames/Asteroids/Registration.h"
#include "tests/minigames/MiniGameFixture.h"

using namespace EarthAsteroidGame;

namespace {
// The defence on its own, in world units (no canvas): the Earth at the origin, the ring of start
// points 5 units around it, the asteroid template a Tap and a FlyingAsteroid on an inactive object.
class EarthDefenceTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    RegisterInputMechanics(ComponentRegistry::Instance());  // copies take their fields by the registry
    RegisterAsteroidGames(ComponentRegistry::Instance());
    // A fixed seed makes the ring order the same on every run; the first test seeds again with the
    // same value to compare two shuffles.
    Random::Init(1);
    // Also serves as the controller's lost-game receiver: one asteroid completing it is enough to
    // end the defence.
    earth = Object("Earth")->AddComponent<MultyReciverOr>();
    earth->radius = 1;
    GameObject* rock = Object("Rock", {20, 0, 0});
    rock->AddComponent<Tap>();
    prefab = rock->AddComponent<FlyingAsteroid>();
    prefab->speed = 0.1f;  // ten seconds to the Earth, four to its zone
    rock->SetActive(false);
  }

  /// The controller with its waves, the defaults unless a test changes them before Go().
  EarthAsteroidController* Defence() {
    // The object stays inactive while its fields are filled in, so the controller cannot start
    // with half of its references or with settings a test is about to change.
    GameObject* o = Object("Defence");
    o->SetActive(false);
    defence = o->AddComponent<EarthAsteroidController>();
    defence->spawnRadius = 5;
    defence->spawnDensity = 23;
    defence->asteroidPrefab = prefab;
    defence->gameLostReciver = earth;
    first = GameObject::Create("Wave1", o->transform())->AddComponent<FirstPhase>();
    second = GameObject::Create("Wave2", o->transform())->AddComponent<SecondPhase>();
    third = GameObject::Create("Wave3", o->transform())->AddComponent<SecondPhase>();
    // Just the first wave starts enabled. The others are switched on in turn as the wave before
    // them is cleared, so leaving them enabled would run the waves side by side.
    second->SetEnabled(false);
    third->SetEnabled(false);
    defence->firstPhase = first;
    defence->secondPhase = second;
    defence->thirdPhase = third;
    return defence;
  }
  void Go() { defence->gameObject()->SetActive(true); }

  /// Asteroids in flight: released and not yet tapped.
  std::vector<FlyingAsteroid*> Flying() const {
    std::vector<FlyingAsteroid*> out;
    // Waiting and tapped asteroids are both inactive objects, so the active flag alone tells which
    // ones fly.
    for (const Ref<FlyingAsteroid>& a : defence->_asteroids)
      if (a && a->gameObject()->activeSelf()) out.push_back(a.get());
    return out;
  }
  // Completes the Tap directly, without a pointer event, so what follows from the tap runs before
  // this call returns.
  static void TapAway(FlyingAsteroid* a) { a->GetComponent<Tap>()->SetComplete(); }
  /// Steps until `count` asteroids fly (at most `limit` frames); the frames stepped.
  int StepUntilFlying(size_t count, int limit = 2000) {
    // On a timeout the result equals `limit`, so a caller that needs the asteroids must check the
    // count itself.
    int frames = 0;
    while (Flying().size() < count && frames < limit) Step(), ++frames;
    return frames;
  }

  MultyReciverOr* earth = nullptr;
  FlyingAsteroid* prefab = nullptr;
  EarthAsteroidController* defence = nullptr;
  FirstPhase* first = nullptr;
  SecondPhase* second = nullptr;
  SecondPhase* third = nullptr;
};
}  // namespace

TEST_F(EarthDefenceTest, TheAsteroidsWaitOnTheirRingSlotsTurnedAndAimedAtTheEarth) {
  // 24 slots lie 360 / 24 = 15 degrees apart. The 3 + 10 + 10 asteroids leave one of them empty.
  Defence()->spawnDensity = 24;
  // Moved off the origin so that ring positions and the gravity centre are shown to follow the
  // controller, not the world origin.
  defence->transform()->SetPosition({1, 2, 0});
  Go();
  Step();
  ASSERT_EQ(defence->_asteroids.size(), 23u);
  EXPECT_TRUE(defence->enabled());
  EXPECT_TRUE(Flying().empty()) << "all wait for their release";
  std::map<int, int> slots;
  for (const Ref<FlyingAsteroid>& a : defence->_asteroids) {
    ASSERT_TRUE(a);
    EXPECT_EQ(a->transform()->parent(), defence->transform());
    const Vector3 off = a->transform()->position() - Vector3{1, 2, 0};
    EXPECT_NEAR(off.magnitude(), 5, 1e-4);
    const float degrees = std::atan2(off.y, off.x) * 180 / std::numbers::pi_v<float>;
    // atan2 gives -180 to 180, so the angle is first brought into 0 to 360: -90 becomes 270 and
    // slot 270 / 15 = 18. The remainder is for an angle just under 360, which rounds to 24 and
    // means slot 0.
    const int slot = static_cast<int>(std::lround(Mathf::Repeat(degrees, 360) / 15)) % 24;
    EXPECT_NEAR(Mathf::DeltaAngle(degrees, slot * 15.0f), 0, 1e-3) << "on one of the 24 slots";
    ++slots[slot];
    // The turn is the bearing less 140 degrees: an asteroid at 90 has z = -50, which may read back
    // as 310. DeltaAngle treats the two as equal.
    EXPECT_NEAR(Mathf::DeltaAngle(a->transform()->eulerAngles().z, degrees - 140), 0, 1e-3);
    EXPECT_EQ(a->_gravityCenter, (Vector3{1, 2, 0}));
  }
  EXPECT_EQ(slots.size(), 23u) << "each asteroid on a slot of its own";
  EXPECT_EQ(earth->targets.size(), 23u);
  EXPECT_EQ(earth->completes, std::vector<bool>(23, false));

  // The order dealt at the start is kept, then dealt again from the same seed. They match only if
  // nothing else drew a random number before the first shuffle and if each shuffle begins from the
  // same unshuffled list.
  const std::vector<int> order = defence->_shuffledList;
  Random::Init(1);
  defence->ShufflePositions();
  EXPECT_EQ(defence->_shuffledList, order) << "the same seed deals the same ring";
}

// The default waves hold 3 + 10 + 10 asteroids and the ring 20 slots.
TEST_F(EarthDefenceTest, WithFewerSlotsThanAsteroidsItSaysSoOnceAndDealsTheSlotsOutAgain) {
  LogCapture log;
  Defence()->spawnDensity = 20;
  Go();
  // The second frame would show a warning that is repeated every frame.
  Step(2);
  int said = 0;
  for (const std::string& line : log.Lines(LogLevel::Warning))
    said += line == "'Defence' has 20 ring slots for 23 asteroids: slots are dealt out again as they run out";
  EXPECT_EQ(said, 1);
  ASSERT_EQ(defence->_asteroids.size(), 23u);
  std::map<std::pair<long, long>, int> used;
  for (const Ref<FlyingAsteroid>& a : defence->_asteroids) {
    ASSERT_TRUE(a) << "every asteroid made";
    const Vector3 p = a->transform()->position();
    // Positions are keyed in thousandths of a unit, so rounding noise cannot split one slot into
    // two. Neighbouring slots are about 1.56 units apart and cannot merge.
    ++used[{std::lround(p.x * 1000), std::lround(p.y * 1000)}];
  }
  EXPECT_EQ(used.size(), 20u) << "every slot taken";
  // 23 asteroids on 20 slots: three slots hold two and the other 17 hold one.
  for (const auto& [at, count] : used) EXPECT_LE(count, 2);
  EXPECT_EQ(defence->_shuffleIterator, 3) << "three taken from the second deal";
}

TEST_F(EarthDefenceTest, WaveOneReleasesAfterFiveSecondsThenOneSecondAfterEachTapAndItsThirdTapStartsWaveTwo) {
  Defence();
  Go();
  std::vector<float> released;  // seconds since the first frame
  int frame = 0;
  auto stepUntilFlying = [&] {
    while (Flying().empty() && frame < 1000) Step(), ++frame;
    // Frames are turned into seconds at 60 a second; the checks below allow one and a half frames
    // of rounding.
    released.push_back(frame / 60.0f);
  };
  stepUntilFlying();
  for (int tap = 0; tap < 2; ++tap) {
    // Half a second of flight without a tap shows that the one-second pause counts from the tap,
    // not from the previous release.
    Step(30), frame += 30;
    EXPECT_EQ(Flying().size(), 1u) << "the next waits for the tap";
    const float tappedAt = frame / 60.0f;
    TapAway(Flying()[0]);
    stepUntilFlying();
    EXPECT_NEAR(released.back() - tappedAt, 1, 1.5f / 60) << "tap " << tap + 1;
  }
  EXPECT_NEAR(released[0], 5, 1.5f / 60);
  EXPECT_FALSE(second->enabled());
  // No frame is stepped before the checks: the change of waves happens within the tap itself.
  TapAway(Flying()[0]);
  EXPECT_FALSE(first->enabled());
  EXPECT_TRUE(second->enabled()) << "the third tap starts wave 2";
  EXPECT_FALSE(third->enabled());
}

// A wave of ten released once a second, its draw always asking for a double release.
TEST_F(EarthDefenceTest, ADoubleReleaseComesOnlyWhereTheWaveAndTheCapLeaveRoomForTwo) {
  // With a cap of 1, or with 9 of the 10 already out, there is room for one. With 8 out, two fit
  // exactly: 8 + 2 = 10.
  const struct {
    int maxActive;
    int spawnedBefore;
    int expected;  // asteroids of the first release
  } cases[] = {{1, 0, 1}, {3, 9, 1}, {2, 0, 2}, {3, 0, 2}, {3, 8, 2}};
  for (const auto& c : cases) {
    SecondPhase* wave = Object("Wave")->AddComponent<SecondPhase>();
    wave->SetEnabled(false);
    // Equal limits take the chance out of the delay, so the first release falls at frame 60.
    wave->spawnMinDelay = wave->spawnMaxDelay = 1;
    wave->twoAsteroidsProb = 1;
    wave->maxActiveAsteroids = c.maxActive;
    wave->_numSpawned = c.spawnedBefore;  // kept through the enable
    std::vector<int> frames;
    int frame = 0;
    wave->activateAsteroid.Add([&](int n) {
      EXPECT_EQ(n, 1) << "one at a time";
      frames.push_back(frame);
    });
    // 75 frames cover the release at 60 and its partner at 72, but end well before another
    // one-second delay could run out.
    wave->SetEnabled(true);
    while (frame < 75) Step(), ++frame;
    ASSERT_EQ(static_cast<int>(frames.size()), c.expected) << c.maxActive << " " << c.spawnedBefore;
    EXPECT_NEAR(frames[0], 60, 1);
    if (c.expected == 2) {
      EXPECT_NEAR(frames[1] - frames[0], 12, 1) << "0.2 s apart";
    }
    EXPECT_EQ(wave->_numSpawned, c.spawnedBefore + c.expected);
    EXPECT_EQ(wave->_numActiveAsteroids, c.expected);
    // The wave's callback refers to locals of this pass, so the wave must be stopped before they
    // go out of scope and the next case steps the world.
    wave->gameObject()->SetActive(false);
  }
}

TEST_F(EarthDefenceTest, AtTheCapTheNextReleaseWaitsForATapAndThenComesAtOnce) {
  SecondPhase* wave = Object("Wave")->AddComponent<SecondPhase>();
  wave->SetEnabled(false);
  wave->spawnMinDelay = wave->spawnMaxDelay = 0.5f;
  wave->twoAsteroidsProb = 0;
  wave->maxActiveAsteroids = 2;
  int releases = 0;
  wave->activateAsteroid.Add([&](int) { ++releases; });
  wave->SetEnabled(true);
  Step(62);
  EXPECT_EQ(releases, 2) << "at 0.5 and 1 s";
  Step(180);
  EXPECT_EQ(releases, 2) << "the cap holds";
  // There is no asteroid here, so the wave is told of the tap directly. That takes the active
  // count from 2 to 1 and makes room under the cap.
  wave->OnAsteroidTap();
  Step();
  EXPECT_EQ(releases, 3) << "the pause ran out long ago";
  EXPECT_EQ(wave->_numActiveAsteroids, 2);
}

TEST_F(EarthDefenceTest, TappingEveryAsteroidClearsTheThreeWavesAndCompletesTheDefence) {
  Defence();
  first->startDelay = 0.5f;
  second->numAsteroids = 4, third->numAsteroids = 6, third->maxActiveAsteroids = 3;
  // One slot for each of the 3 + 4 + 6 asteroids.
  defence->spawnDensity = 13;
  Go();
  int completions = 0;
  defence->onComplete.Add([&] { ++completions; });
  std::vector<int> tapsPerWave(3);
  for (int frame = 0; frame < 3000 && !defence->Complete; ++frame) {
    Step();
    // Flying() returns a list of its own, so tapping asteroids away inside the loop does not
    // disturb it.
    for (FlyingAsteroid* a : Flying())
      if (a->_movementIterator > 0.1f) {  // a second in flight
        // The wave is read before the tap, since the last tap of a wave already switches to the
        // next one.
        ++tapsPerWave[first->enabled() ? 0 : second->enabled() ? 1 : 2];
        TapAway(a);
      }
  }
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tapsPerWave, (std::vector<int>{3, 4, 6}));
  EXPECT_EQ(defence->_asteroidIterator, 13) << "every asteroid released once";
  EXPECT_FALSE(defence->enabled());
  EXPECT_FALSE(third->enabled());
  EXPECT_FALSE(earth->Complete);
  EXPECT_EQ(third->_numCompleted, 6);
}

TEST_F(EarthDefenceTest, AnAsteroidReachingTheEarthStopsTheReleases) {
  Defence();
  first->startDelay = 0.2f;
  // Set on the template before Go(), because the asteroids are copies that take their speed from
  // it.
  prefab->speed = 0.5f;  // two seconds to the centre
  Go();
  StepUntilFlying(1);
  Step(120);
  EXPECT_TRUE(earth->Complete) << "taken by the zone around the Earth";
  EXPECT_FALSE(defence->enabled());
  ASSERT_EQ(Flying().size(), 1u);
  TapAway(Flying()[0]);  // too late: it still counts for the wave, but nothing more comes
  // Ten seconds is far longer than the one-second pause after a tap, so a release still pending
  // would show.
  Step(600);
  EXPECT_TRUE(Flying().empty());
  EXPECT_EQ(defence->_asteroidIterator, 1);
  EXPECT_FALSE(defence->Complete);
}
