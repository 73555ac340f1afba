/*
 * Checks components that derive their own completion from several other triggers, and one that
 * recognises a level being loaded again. Make adds the component to an inactive object, configures
 * it, then activates it and runs a frame, so its targets are set before it wakes. The tests then
 * complete or reset the targets and read the result, mostly without a Step because the reaction is
 * immediate.
 */
#include "components/input/Tap.h"
#include "components/logic/Combinators.h"
#include "tests/support/LevelFixture.h"

namespace {
class CombinatorsTest : public LevelFixture {
 protected:
  BaseTrigger* Trigger(const char* name) { return Object(name)->AddComponent<BaseTrigger>(); }
  template <class T>
  T* Make(const std::function<void(T&)>& setup) {
    GameObject* o = Object("logic");
    o->SetActive(false);
    T* t = o->AddComponent<T>();
    setup(*t);
    o->SetActive(true);
    Step();
    return t;
  }
};
}  // namespace

TEST_F(CombinatorsTest, CounterOfCompleteTargetsOrOfCompletions) {
  BaseTrigger* a = Trigger("a");
  BaseTrigger* b = Trigger("b");
  BaseTrigger* c = Trigger("c");
  auto* m = Make<MultyTriggerCounter>([&](MultyTriggerCounter& m) { m.targets = {a, b, c}, m.counter = 2; });
  a->SetComplete();
  // One of the two needed completions gives 1 / 2.
  EXPECT_FLOAT_EQ(m->progress, 0.5f);
  b->SetComplete();
  EXPECT_TRUE(m->Complete);
  // Target a is still complete at this point, so a fresh count of complete targets would give 1,
  // not 0.
  b->Reset();
  EXPECT_FALSE(m->Complete);
  EXPECT_EQ(m->_currentCounter, 0);  // its own reset zeroes the count

  // With a single target, counting complete targets could never get past 1. Reaching 2 proves that
  // alwaysUp adds up completions and keeps them through the resets of c.
  auto* up = Make<MultyTriggerCounter>([&](MultyTriggerCounter& m) { m.targets = {c}, m.counter = 2, m.alwaysUp = true; });
  for (int i = 0; i < 2; ++i) {
    c->SetComplete();
    c->Reset();
  }
  EXPECT_TRUE(up->Complete);
}

TEST_F(CombinatorsTest, LettingGoOfEveryTapResetsOnTheThirdFrame) {
  BaseTrigger* a = Trigger("a");
  Tap* held = Object("held")->AddComponent<Tap>();
  auto* m = Make<MultyTriggerCounter>([&](MultyTriggerCounter& m) {
    m.targets = {a}, m.counter = 2, m.tap = {held}, m.resetOnUnTap = true;
  });
  // The tap's flag is written directly, with no finger involved. While it is true the count
  // survives any number of frames.
  held->Complete = true;
  a->SetComplete();
  Step(5);
  EXPECT_EQ(m->_currentCounter, 1);
  held->Complete = false;
  Step(2);
  EXPECT_EQ(m->_currentCounter, 1);
  Step();
  EXPECT_EQ(m->_currentCounter, 0);
}

TEST_F(CombinatorsTest, NoneOfTheTargets) {
  BaseTrigger* a = Trigger("a");
  BaseTrigger* b = Trigger("b");
  auto* none = Make<NoneMultyTrigger>([&](NoneMultyTrigger& n) { n.targets = {a, b}; });
  // Having no complete target is enough, so it is already complete after the frame that Make runs.
  EXPECT_TRUE(none->Complete);
  a->SetComplete();
  EXPECT_FALSE(none->Complete);
  b->SetComplete();
  // The targets swap over: a is released while b holds, so the result must stay false until the
  // last one is reset.
  a->Reset();
  EXPECT_FALSE(none->Complete);
  b->Reset();
  EXPECT_TRUE(none->Complete);
}

TEST_F(CombinatorsTest, ReloadCountsOnlyTheSameLevelLoadedAgain) {
  // These are static and outlive each level, which is how one trigger learns about the level
  // before it. They are cleared so that earlier tests leave no trace here.
  ReloadLevelTrigger::levelIndex = ReloadLevelTrigger::levelIndexComplete = 0;
  // Loads as the controller makes them: the new level's trigger wakes and starts after the
  // load event, while the old level is still there.
  auto load = [&](int position) {
    controller->_levelIndex = position;
    controller->onLevelLoaded.Invoke();
    // The fixture's level pointer is replaced along with the controller's, so both name the new
    // level when the trigger starts.
    Object::Destroy(level->gameObject());
    level = GameObject::Create("Level")->AddComponent<BaseLevel>();
    controller->currentLevel = level;
    auto* trigger = Object("reload")->AddComponent<ReloadLevelTrigger>();
    Step();
    return trigger;
  };
  controller->_levelIndex = 1;
  auto* first = Object("reload")->AddComponent<ReloadLevelTrigger>();
  Step();
  EXPECT_FALSE(first->Complete);
  EXPECT_EQ(ReloadLevelTrigger::levelIndex, controller->LevelIndex());

  EXPECT_TRUE(load(1)->Complete);  // the restart
  EXPECT_EQ(ReloadLevelTrigger::levelIndex, 0);
  EXPECT_FALSE(load(1)->Complete);  // the next restart watches again first
  EXPECT_FALSE(load(2)->Complete);  // another level clears the watch...
  EXPECT_FALSE(load(1)->Complete);  // ...so coming back later does not count
  EXPECT_TRUE(load(1)->Complete);
}
