// Routines that run on the game's routine host (the window manager) or on the level controller
// outlive the component that starts them, and end quietly once the object they work on has
// been destroyed.

#include "components/switches/Changer.h"
#include "game/RoutineHost.h"
#include "screens/GameWindowAnimation.h"
#include "tests/screens/GameScreenFixture.h"

using namespace screens_test;

namespace {
class HostedRoutinesTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    StartGame();
    Frames(120);  // the screen's own start-up routines are over
  }
};
}  // namespace

TEST_F(HostedRoutinesTest, TheWindowManagerIsTheRoutineHost) {
  EXPECT_EQ(RoutineHost::Get(), manager);
  Object::Destroy(manager->gameObject());
  Frames();
  EXPECT_EQ(RoutineHost::Get(), nullptr);
}

TEST_F(HostedRoutinesTest, ADestroyedTargetEndsEachKindOfHostedRoutine) {
  // A canvas group outside the target: it shows whether the routine still runs.
  CanvasGroup* witness = Make<CanvasGroup>("Witness", nullptr);
  GameObject* outside = Object("Outside", nullptr, false);
  int landed = 0;
  struct Case {
    const char* name;
    std::function<GameObject*()> start;  // starts the routine; the object to destroy
    std::function<void()> check;         // two seconds later
  };
  const Case cases[] = {
      {"a Changer's show sequence",
       [&] {
         auto* c = Make<Changer>("Changer", controller->currentLevel->transform());
         c->delay = 0.5f;
         c->needToShow = {outside};
         c->OnComplete();
         return c->gameObject();
       },
       [&] { EXPECT_FALSE(outside->activeSelf()); }},
      {"the flying key",
       [&] {
         auto* a = Make<GameWindowAnimation>("KeyAnimation", screen->transform());
         a->flyKey = witness;
         a->flyKeyAlpha = AnimationCurve::Linear(0, 1, 1, 0);
         a->LaunchFlyKey(3, [&](int n) { landed = n; });
         return a->gameObject();
       },
       [&] { EXPECT_EQ(landed, 3) << "the keys still come"; }},
      {"the win flash's growth",
       [&] {
         PreCompleteWidget* flash = screen->preCompleteWidget.get();
         flash->canvasGroup = witness;
         flash->playProgramAnimation = true;
         flash->Init();
         return flash->gameObject();
       },
       [] {}},
      {"an error mark",
       [&] {
         ErrorWidget* mark = screen->errorWidget.get();
         mark->canvasGroup = witness;
         mark->Init();
         return mark->gameObject();
       },
       [] {}},
      {"the store redirect of the rate-us dialog",
       [&] {
         screen->ShowRateUsWidget();
         rateUs->OnStarClick(4);
         rateUs->OnRateUsClick();
         return rateUs->gameObject();
       },
       [] {}},
      {"the delayed restart, on the controller",
       [&] {
         BaseLevel* level = controller->currentLevel.get();
         level->OnRestart();
         return level->gameObject();
       },
       [&] { EXPECT_EQ(AppEvents(), std::vector<std::string>{}) << "no lose report"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t idle = world.routines().Count();
    witness->alpha = 0.5f;
    AppEvents();
    LogCapture log;
    GameObject* target = c.start();
    ASSERT_GT(world.routines().Count(), idle) << "hosted elsewhere, so still running";
    Object::Destroy(target);
    world.RunCleanup();  // freed between frames, as a level reload frees the old level
    const float frozen = witness->alpha;
    Frames(120);
    EXPECT_EQ(witness->alpha, frozen);
    c.check();
    EXPECT_FALSE(log.Contains("Load level")) << "nothing reloaded";
    EXPECT_FALSE(log.Contains("scheme \"market\"")) << "no store opened";
    EXPECT_EQ(log.Lines(LogLevel::Error), std::vector<std::string>{});
    EXPECT_EQ(world.routines().Count(), idle);
  }
}
