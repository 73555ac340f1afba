/*
 * Checks triggers, levels, taps and windows on objects built by hand, without loading a scene. The
 * level fixture joins a controller to one level, and the tests hang triggers below that level and
 * call their methods directly in place of real input. Steps run only where a component has to
 * start or see a frame. GameWindow and WindowManager keep static state, so it is reset around the
 * tests that depend on it.
 */
#include "components/input/Hold.h"
#include "components/input/Tap.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RectTransform.h"
#include "game/BaseLevel.h"
#include "game/GameController.h"
#include "screens/GameWindow.h"
#include "screens/SettingsWindow.h"
#include "screens/WindowManager.h"
#include "tests/support/WorldFixture.h"

namespace {
// A controller with a current level and a few triggers of that level, no profile, no screens.
class LevelFrameworkTest : public WorldFixture {
 protected:
  void SetUp() override {
    // This flag is static: left set by an earlier test, it would swallow the first error.
    GameWindow::showErrorOnScreenCenter = false;
    controller = GameObject::Create("Game")->AddComponent<GameController>();
    GameObject* levelObject = GameObject::Create("Level0001");
    level = levelObject->AddComponent<BaseLevel>();
    controller->currentLevel = level;
  }
  BaseTrigger* Trigger(const char* name) { return GameObject::Create(name, level->transform())->AddComponent<BaseTrigger>(); }
  GameController* controller = nullptr;
  BaseLevel* level = nullptr;
};
}  // namespace

TEST_F(LevelFrameworkTest, TriggersCompleteOnceResetAlwaysAndFreezeWithTheLevel) {
  BaseTrigger* t = Trigger("t");
  std::vector<std::string> log;
  t->onComplete.Add([&] { log.push_back("complete"); });
  // The listener records the state it sees: Complete is still true while onPreReset runs and is
  // cleared later in the reset.
  t->onPreReset.Add([&] { log.push_back(t->Complete ? "pre-reset(complete)" : "pre-reset"); });
  t->onReset.Add([&] { log.push_back("reset"); });
  t->Reset();  // not complete: still a reset
  t->SetComplete();
  // The repeated call must raise no event, so the expected log holds a single "complete".
  t->SetComplete();
  EXPECT_FLOAT_EQ(t->progress, 1);
  t->Reset();
  EXPECT_EQ(log, (std::vector<std::string>{"pre-reset", "reset", "complete", "pre-reset(complete)", "reset"}));

  // Each flag is tried alone. The trigger enters the loop incomplete, so Complete staying false
  // shows that SetComplete was refused, and the empty log shows the same for Reset.
  for (bool* flag : {&level->complete, &level->restarting}) {
    log.clear();
    *flag = true;
    t->SetComplete();
    t->Reset();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(t->Complete);
    *flag = false;
  }
}

TEST_F(LevelFrameworkTest, TheErrorMarkFlagIsTheOnlyDebounce) {
  BaseTrigger* a = Trigger("a");
  BaseTrigger* b = Trigger("b");
  level->errorTriggers = {a, b};
  for (bool centre : {true, false}) {
    GameWindow::showErrorOnScreenCenter = false;
    level->showErrorOnScreenCenter = centre;
    controller->errorCount = 0;
    level->OnError();
    level->OnError();
    // With the centre mark on, the first error raises the static flag and the second is dropped,
    // giving 1. With it off the flag stays down and both errors count, giving 2.
    EXPECT_EQ(controller->errorCount, centre ? 1 : 2) << centre;
  }
  // A restart freezes the level: later errors and the final trigger do nothing.
  GameWindow::showErrorOnScreenCenter = false;
  level->OnRestart();
  EXPECT_TRUE(level->restarting);
  int errors = controller->errorCount;
  // Cleared once more so that the restart, not a leftover mark, is what stops the next error.
  GameWindow::showErrorOnScreenCenter = false;
  level->OnError();
  level->OnComplete();
  EXPECT_EQ(controller->errorCount, errors);
  EXPECT_FALSE(level->complete);
}

namespace {
class TapTest : public LevelFrameworkTest {
 protected:
  Tap* MakeTap(bool dragMode) {
    GameObject* o = GameObject::Create("target", level->transform());
    // A Hold on the same object is what puts the Tap into drag mode, where a press alone does not
    // complete it. It is added before the step so that it is there when the Tap starts.
    if (dragMode) o->AddComponent<Hold>();
    Tap* tap = o->AddComponent<Tap>();
    Step();  // starts
    return tap;
  }
  void Press(Tap* tap) {
    data.pointerId = 0;
    tap->OnPointerDown(data);
  }
  void Release(Tap* tap) { tap->OnPointerUp(data); }
  PointerEventData data;
};
}  // namespace

TEST_F(TapTest, PlainModeCompletesOnPressAndUnTapResetsOnRelease) {
  Tap* tap = MakeTap(false);
  Press(tap);
  EXPECT_TRUE(tap->Complete);
  Release(tap);
  EXPECT_TRUE(tap->Complete);
  tap->useUnTap = true;
  // No press comes before this release: with useUnTap on, letting go is enough to reset a
  // completed tap.
  Release(tap);
  EXPECT_FALSE(tap->Complete);
}

TEST_F(TapTest, DragModeCompletesOnlyWithoutMovement) {
  struct Case {
    Vector3 move;
    float turn;
    bool completes;
  };
  // A shift of 0.1 already counts as movement, while a turn is tolerated at 9 degrees and refused
  // at 11.
  const Case cases[] = {{{0, 0, 0}, 0, true}, {{0.1f, 0, 0}, 0, false}, {{0, 0, 0}, 11, false}, {{0, 0, 0}, 9, true}};
  for (const auto& c : cases) {
    Tap* tap = MakeTap(true);
    Press(tap);
    EXPECT_FALSE(tap->Complete);
    tap->transform()->SetPosition(tap->transform()->position() + c.move);
    tap->transform()->SetEulerAngles({0, 0, c.turn});
    Step();
    Release(tap);
    EXPECT_EQ(tap->Complete, c.completes) << c.move.x << " " << c.turn;
  }
}

TEST_F(TapTest, ASwitcherStartsCompleteAndTogglesOnEachPress) {
  GameObject* o = GameObject::Create("switch", level->transform());
  // Built by hand because MakeTap runs a step before returning, and the switcher fields must be
  // set before the component starts.
  Tap* tap = o->AddComponent<Tap>();
  tap->switcher = true;
  tap->defaultSwitcherState = true;
  Step();
  EXPECT_TRUE(tap->Complete);
  Press(tap);
  EXPECT_FALSE(tap->Complete);
  Press(tap);
  EXPECT_TRUE(tap->Complete);
}

namespace {
class WindowTest : public WorldFixture {
 protected:
  // The manager's state is static and would otherwise point at windows from another test's world.
  void SetUp() override { WindowManager::ResetForTests(); }
  void TearDown() override { WindowManager::ResetForTests(); }
};
}  // namespace

TEST_F(WindowTest, ShowingClosesOthersRemembersThePreviousAndBackReturns) {
  auto* game = GameObject::Create("game")->AddComponent<GameWindow>();
  auto* settings = GameObject::Create("settings")->AddComponent<SettingsWindow>();
  auto* manager = GameObject::Create("manager")->AddComponent<WindowManager>();
  manager->windows = {game, settings};
  WindowManager::Init(manager);
  // Init hides the registered windows, so nothing is on screen until the first ShowWindow.
  EXPECT_FALSE(game->gameObject()->activeSelf());
  EXPECT_FALSE(settings->gameObject()->activeSelf());

  WindowManager::ShowWindow<GameWindow>();
  EXPECT_TRUE(game->gameObject()->activeSelf());
  EXPECT_EQ(WindowManager::CurrentWindow(), game);
  WindowManager::ShowWindow<SettingsWindow>();
  EXPECT_FALSE(game->gameObject()->activeSelf());
  EXPECT_EQ(WindowManager::CurrentWindow(), settings);
  WindowManager::OnBackButtonClicked();
  EXPECT_EQ(WindowManager::CurrentWindow(), game);
  EXPECT_FALSE(settings->gameObject()->activeSelf());
  // A window can be looked up by type while it is hidden, not just while it is current.
  EXPECT_EQ(WindowManager::GetWindowInstance<SettingsWindow>(), settings);
}
