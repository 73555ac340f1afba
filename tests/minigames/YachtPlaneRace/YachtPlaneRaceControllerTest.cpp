#include "minigames/YachtPlaneRace/YachtPlaneRaceController.h"

#include <functional>
#include <type_traits>

#include "components/input/TapAndMove.h"
#include "components/receivers/Reciver.h"
#include "tests/minigames/MiniGameFixture.h"

namespace {
// The plane at (0, 1) and the yacht at (0, -1) with the default speeds, boost and start delay;
// their receivers and un-receivers are completed and reset by hand (their target stays far
// away). The cloud rides on the plane. Not on a canvas, so the units are world units.
class YachtPlaneRaceTest : public MiniGameFixture {
 protected:
  void SetUp() override {
    MiniGameFixture::SetUp();
    plane = Object("Plane", {0, 1, 0})->transform();
    yacht = Object("Yacht", {0, -1, 0})->transform();
    sky = Object("Sky")->transform();
    GameObject* cloudObject = Object("Cloud", {-1, 1, 0});
    cloudObject->transform()->SetParent(plane, true);
    cloud = cloudObject->AddComponent<TapAndMove>();
    GameObject* race = Object("Race");
    race->SetActive(false);  // fields are set before it wakes, as a template does
    controller = race->AddComponent<YachtPlaneRaceController>();
    controller->plane = plane;
    controller->yacht = yacht;
    controller->planeBoostReciver = planeOn = Zone<Reciver>("PlaneOn");
    controller->planeBoostUnReciver = planeOff = Zone<UnReciver>("PlaneOff");
    controller->yachtBoostReciver = yachtOn = Zone<Reciver>("YachtOn");
    controller->yachtBoostUnReciver = yachtOff = Zone<UnReciver>("YachtOff");
    controller->cloud = cloud;
    controller->cloudParent = sky;
    race->SetActive(true);
    Step();
  }
  /// A zone whose far target neither arrives (a receiver) nor leaves (an un-receiver).
  template <class T>
  T* Zone(const char* name) {
    T* zone = Object(name)->AddComponent<T>();
    zone->target = Object("FarAway", {100, 100, 0});
    zone->radius = std::is_same_v<T, Reciver> ? 1 : 1000;
    return zone;
  }
  /// How far each racer goes along x in `frames` frames.
  std::pair<float, float> Run(int frames) {
    const float planeX = plane->position().x, yachtX = yacht->position().x;
    Step(frames);
    return {plane->position().x - planeX, yacht->position().x - yachtX};
  }

  Transform *plane = nullptr, *yacht = nullptr, *sky = nullptr;
  TapAndMove* cloud = nullptr;
  Reciver *planeOn = nullptr, *yachtOn = nullptr;
  UnReciver *planeOff = nullptr, *yachtOff = nullptr;
  YachtPlaneRaceController* controller = nullptr;
};
}  // namespace

TEST_F(YachtPlaneRaceTest, NothingMovesForTwoSecondsButABoostTakenMeanwhileCounts) {
  const auto still = Run(60);
  EXPECT_EQ(still.first, 0);
  EXPECT_EQ(still.second, 0);
  planeOff->SetComplete();  // the cloud leaves the plane for the yacht before the start
  yachtOn->SetComplete();
  const auto waiting = Run(57);  // two seconds less a frame or two since the start
  EXPECT_EQ(waiting.first, 0);
  EXPECT_EQ(waiting.second, 0);
  Step(4);
  const auto second = Run(60);
  EXPECT_NEAR(second.first, 1.1f, 1e-3f) << "the plane at its own speed";
  EXPECT_NEAR(second.second, 1.5f, 1e-3f) << "the boosted yacht";
}

TEST_F(YachtPlaneRaceTest, EachRacerRunsAtTheSpeedItsCloudGivesIt) {
  struct Case {
    const char* what;
    std::function<void()> act;
    float plane, yacht;  // units a second
  };
  const Case cases[] = {
      {"at the start the plane has the cloud", [] {}, 1.65f, 1},
      {"the cloud reaches the yacht too: both boosted", [this] { yachtOn->SetComplete(); }, 1.65f, 1.5f},
      {"the yacht's cloud leaves", [this] { yachtOff->SetComplete(); }, 1.65f, 1},
      {"then the plane's", [this] { planeOff->SetComplete(); }, 1.1f, 1},
      {"a receiver alone gives the boost back", [this] { planeOn->Reset(), planeOn->SetComplete(); }, 1.65f, 1},
  };
  Step(130);  // past the start delay
  for (const Case& c : cases) {
    c.act();
    const auto second = Run(60);
    EXPECT_NEAR(second.first, c.plane, 1e-3f) << c.what;
    EXPECT_NEAR(second.second, c.yacht, 1e-3f) << c.what;
  }
}

TEST_F(YachtPlaneRaceTest, GrabbingTheCloudLeavesItBehindThePlaneWhereItIs) {
  Step(130);
  const Vector3 at = cloud->transform()->position();
  EXPECT_NEAR(at.x, -1 + 1.65f * (130 - 121) * kDt, 0.1f) << "riding on the plane";
  cloud->SetComplete();  // the finger takes it
  EXPECT_EQ(cloud->transform()->parent(), sky);
  EXPECT_NEAR((cloud->transform()->position() - at).magnitude(), 0, 1e-5f);
  Run(60);
  EXPECT_NEAR((cloud->transform()->position() - at).magnitude(), 0, 1e-5f) << "the plane flies on without it";
}
