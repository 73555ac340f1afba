/*
 * Checks components that wait for triggers and then change the scene: one hides and shows objects,
 * one enables and disables triggers, one flips with each pulse, and slots exchange the pieces
 * lying on them. The changer tests write panel, completion and reset events into one shared log,
 * so their order can be compared as a whole. Triggers are completed or reset by hand, and
 * immediate effects are checked before any Step. Delayed effects are checked by stepping frames.
 */
#include "components/switches/Changer.h"
#include "components/switches/Switcher.h"
#include "components/input/TapAndMove.h"
#include "engine/physics/Collider2D.h"
#include "tests/support/LevelFixture.h"

namespace {
class ChangerTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    // The host of the changers' sequences; disabled, so it does not go looking for a profile.
    auto* manager = GameObject::Create("Managers")->AddComponent<WindowManager>();
    manager->SetEnabled(false);
    // Comes before any changer is made, since their delayed sequences run on this manager.
    WindowManager::Init(manager);
    controller->onSetTopPanelActive.Add([this](bool on) { log.push_back(on ? "panel on" : "panel off"); });
  }
  BaseTrigger* Trigger(const char* name) { return Object(name)->AddComponent<BaseTrigger>(); }
  // Builds a changer that hides one object and shows another once the watched triggers allow it.
  // Setup runs after the default lists are filled, so it can replace them or append to them. Each
  // call points shown and hidden at new objects, so Changed() speaks of the latest changer only.
  Changer* MakeChanger(std::vector<BaseTrigger*> watched, const std::function<void(Changer&)>& setup = {}) {
    shown = Object("shown");
    hidden = Object("hidden");
    shown->SetActive(false);
    GameObject* o = Object("changer");
    o->SetActive(false);  // configured before it is enabled, as a template is
    auto* c = o->AddComponent<Changer>();
    for (BaseTrigger* t : watched) c->waitForTriggers.push_back(t);
    c->needToHide = {hidden};
    c->needToShow = {shown};
    if (setup) setup(*c);
    c->onComplete.Add([this] { log.push_back("complete"); });
    c->onReset.Add([this] { log.push_back("reset"); });
    o->SetActive(true);
    Step();
    return c;
  }
  bool Changed() const { return shown->activeSelf() && !hidden->activeSelf(); }
  GameObject* shown = nullptr;
  GameObject* hidden = nullptr;
  std::vector<std::string> log;
};
}  // namespace

TEST_F(ChangerTest, InvertedTriggersAndTheUndo) {
  BaseTrigger* a = Trigger("a");
  BaseTrigger* b = Trigger("b");
  // The second entry inverts b: the change needs a complete and b not complete. With both complete
  // it is held back, and resetting b lets it through.
  Changer* c = MakeChanger({a, b}, [](Changer& c) { c.invert = {false, true}, c.resetOnTargetReset = true; });
  b->SetComplete();
  a->SetComplete();
  EXPECT_FALSE(Changed());  // b must not be complete
  b->Reset();               // the reset re-checks, and now the change runs
  EXPECT_TRUE(Changed());
  EXPECT_TRUE(c->Complete);
  a->SetComplete();  // already complete: nothing
  // Drops the "complete" of the first change, so the undo has to account for everything logged
  // from here on.
  log.clear();
  a->Reset();  // undo: both lists restored and the changer reset; the check then fails
  EXPECT_FALSE(shown->activeSelf());
  EXPECT_TRUE(hidden->activeSelf());
  EXPECT_EQ(log, (std::vector<std::string>{"reset"}));
}

TEST_F(ChangerTest, DelaysSteppedFrameByFrame) {
  BaseTrigger* a = Trigger("a");
  Changer* c = MakeChanger({a}, [](Changer& c) {
    c.delay = 0.5f, c.completeDelay = 0.25f, c.disableTopPanelOnComplete = true;
  });
  a->SetComplete();
  EXPECT_EQ(log, (std::vector<std::string>{"panel off"}));
  // -1 means not seen yet. Frames count from 0, so a change on the 30th step is recorded as 29.
  // The limit of 200 leaves room for the 30 + 15 + 60 = 105 frames expected and still ends the
  // loop if the panel never returns.
  int frame = 0, changedAt = -1, completeAt = -1, panelAt = -1;
  for (; frame < 200 && panelAt < 0; ++frame) {
    Step();
    if (changedAt < 0 && Changed()) changedAt = frame;
    if (completeAt < 0 && c->Complete) completeAt = frame;
    if (log.back() == "panel on") panelAt = frame;
  }
  // 60 frames a second: the change 30 frames in, the completion 15 later, the panel 60 after.
  EXPECT_NEAR(changedAt, 29, 1);
  EXPECT_NEAR(completeAt - changedAt, 15, 1);
  EXPECT_NEAR(panelAt - completeAt, 60, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"panel off", "complete", "panel on"}));

  // Without delays everything happens in the frame of the check.
  BaseTrigger* b = Trigger("b");
  c = MakeChanger({b});
  b->SetComplete();
  EXPECT_TRUE(Changed());
  EXPECT_TRUE(c->Complete);
}

TEST_F(ChangerTest, AChangerThatHidesItselfCompletesFirstThenResets) {
  BaseTrigger* a = Trigger("a");
  Changer* c = MakeChanger({a}, [](Changer& c) {
    c.resetOnDisable = true;
    // Appended behind the default hidden object, so the changer switches off its own host while it
    // is carrying out the change. The completion has to be reported before that, or the reset on
    // disable would come first in the log. That reset leaves the shown object on: it clears the
    // changer without undoing its lists.
    c.needToHide.push_back(c.gameObject());
  });
  a->SetComplete();
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "reset"}));
  EXPECT_FALSE(c->gameObject()->activeSelf());
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_FALSE(c->Complete);
}

TEST_F(ChangerTest, ASequenceEndsQuietlyWhenTheLevelIsReloadedDuringItsWait) {
  // Created outside the level, so it outlives the level's destruction and would show a change that
  // still ran afterwards.
  GameObject* outside = GameObject::Create("outside");
  outside->SetActive(false);
  BaseTrigger* a = Trigger("a");
  MakeChanger({a}, [&](Changer& c) {
    c.delay = 0.5f, c.disableTopPanelOnComplete = true;
    c.needToShow = {outside};
  });
  a->SetComplete();
  // Ten frames are a sixth of a second, well inside the delay of 0.5 s. The 120 frames after the
  // destruction would cover the rest of the delay and the panel's return.
  Step(10);
  Object::Destroy(level->gameObject());
  Step(120);
  EXPECT_FALSE(outside->activeSelf());
  EXPECT_EQ(log, (std::vector<std::string>{"panel off"}));  // the next load turns the panel on
}

TEST_F(ChangerTest, SwitchersTriggerChangersAndEnableTriggers) {
  BaseTrigger* a = Trigger("a");
  for (bool useReset : {false, true}) {
    auto* s = Object("switch")->AddComponent<SwitcherTrigger>();
    s->targets = {a};
    s->useTargetReset = useReset;
    Step();
    a->SetComplete();
    a->Reset();  // a pulse: one flip, or with resets two
    // Without useTargetReset only the completion flips the switcher, from off to on. With it the
    // reset flips it back, so it ends off.
    EXPECT_EQ(s->Complete, !useReset);
    // The trigger a is used again in the next round, so the old switcher is removed before a
    // pulses once more.
    Object::Destroy(s->gameObject());
    Step();
  }

  auto* enable = Object("enable")->AddComponent<EnableTrigger>();
  EXPECT_TRUE(enable->Complete);
  // The names run against what happens: this one starts disabled and gets enabled, while the one
  // called enable is complete from the moment it is added and loses that when it is disabled.
  auto* disable = Object("disable")->AddComponent<BaseTrigger>();
  auto* tc = Object("tc")->AddComponent<TriggerChanger>();
  tc->waitForTrigger = a;
  tc->triggersToEnable = {disable};
  tc->triggersToDisable = {enable};
  disable->SetEnabled(false);
  Step();
  a->SetComplete();
  EXPECT_TRUE(disable->enabled());
  EXPECT_FALSE(enable->enabled());
  EXPECT_FALSE(enable->Complete);
  a->Reset();  // without resetOnTargetReset nothing is undone
  EXPECT_TRUE(disable->enabled());
  EXPECT_FALSE(enable->enabled());
}

namespace {
class SwitcherTest : public LevelFixture {
 protected:
  SwitcherReciver* Slot(const char* name, Vector3 at) {
    GameObject* o = Object(name, at);
    o->AddComponent<BoxCollider2D>()->isTrigger = true;
    return o->AddComponent<SwitcherReciver>();
  }
  // The piece becomes a child of its slot, and that parent is what it takes as its own receiver
  // after the first Step.
  SwitcherObject* Piece(const char* name, SwitcherReciver* slot) {
    GameObject* o = GameObject::Create(name, slot->transform());
    o->AddComponent<TapAndMove>();
    return o->AddComponent<SwitcherObject>();
  }
};
}  // namespace

TEST_F(SwitcherTest, DroppingOnAnotherSlotSwapsAndBothSlotsCheckAFrameLater) {
  SwitcherReciver* left = Slot("left", {-2, 0, 0});
  SwitcherReciver* right = Slot("right", {2, 0, 0});
  SwitcherReciver* empty = Slot("empty", {0, 3, 0});
  SwitcherObject* cat = Piece("cat", left);
  SwitcherObject* dog = Piece("dog", right);
  // Each slot asks for the piece lying on the other one, so a single swap solves both.
  left->originalSwitcherObject = dog;
  right->originalSwitcherObject = cat;
  Step();
  EXPECT_EQ(cat->parentSwitcherReciver.get(), left);

  // On its own slot or on a slot without an object: nothing.
  cat->OnTriggerEnter2D(left->GetComponent<Collider2D>());
  cat->OnTriggerEnter2D(empty->GetComponent<Collider2D>());
  EXPECT_EQ(cat->transform()->parent(), left->transform());

  cat->transform()->SetPosition({1.5f, 0.5f, 0});  // dragged over the right slot
  // The trigger callback is called directly, so the swap does not depend on a physics step. The
  // parents change at once, while the slots' own check waits for the next frame.
  cat->OnTriggerEnter2D(right->GetComponent<Collider2D>());
  EXPECT_EQ(cat->transform()->parent(), right->transform());
  EXPECT_EQ(dog->transform()->parent(), left->transform());
  EXPECT_FALSE(left->Complete);
  Step();
  EXPECT_TRUE(left->Complete);
  EXPECT_TRUE(right->Complete);
  Step(120);  // both glide to their slot's centre
  EXPECT_EQ(cat->transform()->position(), Vector3(2, 0, 0));
  EXPECT_EQ(dog->transform()->position(), Vector3(-2, 0, 0));
}
