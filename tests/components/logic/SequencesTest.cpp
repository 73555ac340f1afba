#include "components/input/Tap.h"
#include "components/logic/Sequences.h"
#include "engine/render/TextLabel.h"
#include "screens/GameWindow.h"
#include "tests/support/LevelFixture.h"

namespace {
class LogicTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    GameWindow::showErrorOnScreenCenter = false;
  }
  BaseTrigger* Trigger(const char* name) { return Object(name)->AddComponent<BaseTrigger>(); }
  /// A component made inactive, configured, then woken and started, as a template is.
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
  static void Pulse(BaseTrigger* t) {
    t->SetComplete();
    t->Reset();
  }
};

struct SequenceCase {
  const char* name;
  std::function<void(SequenceTrigger&)> options;
  // Completions of A, B, C (by index) in the order given; each is a pulse unless held.
  std::vector<int> order;
  bool complete;
  int errors;
  int index;
};
}  // namespace

TEST_F(LogicTest, SequencesInAndOutOfOrder) {
  const SequenceCase cases[] = {
      {"in order", [](SequenceTrigger&) {}, {0, 1, 2}, true, 0, 3},
      // B first: back to step 0 with one error; then in order.
      {"wrong step", [](SequenceTrigger&) {}, {1, 0, 1, 2}, true, 1, 3},
      {"errors off", [](SequenceTrigger& s) { s.disableErrors = true; }, {1, 0}, false, 0, 1},
      // Noted and reported at the end, then reset.
      {"error at end", [](SequenceTrigger& s) { s.showErrorAtEnd = s.showErrorOnScreen = true, s.resetOnError = false; },
       {0, 2, 1}, false, 1, 0},
      // Noted, never reported: it stays at its end, and later completions are ignored.
      {"error kept", [](SequenceTrigger& s) { s.showErrorAtEnd = true, s.resetOnError = false; }, {0, 2, 1, 2, 0}, false, 0, 3},
      // Reset by the wrong step, which then counts as step 1.
      // Reset by the wrong step, which then counts as step 1; the noted error stays, so the
      // sequence stops at its end without completing.
      {"reset and count", [](SequenceTrigger& s) { s.showErrorAtEnd = true; }, {1, 1, 2}, false, 0, 3},
  };
  for (const SequenceCase& c : cases) {
    SCOPED_TRACE(c.name);
    controller->errorCount = 0;
    GameWindow::showErrorOnScreenCenter = false;
    std::vector<BaseTrigger*> abc = {Trigger("A"), Trigger("B"), Trigger("C")};
    int steps = 0;
    auto* s = Make<SequenceTrigger>([&](SequenceTrigger& s) {
      for (BaseTrigger* t : abc) s.baseTriggers.push_back(t);
      s.OnUpdateIndexAction = [&] { ++steps; };
      c.options(s);
    });
    // The expected trigger must be complete when the sequence hears of it: hold each one
    // complete until the next.
    for (int i : c.order) {
      for (BaseTrigger* t : abc) t->Complete = false;
      abc[i]->SetComplete();
    }
    EXPECT_EQ(s->Complete, c.complete);
    EXPECT_EQ(controller->errorCount, c.errors);
    EXPECT_EQ(s->index, c.complete ? 3 : c.index);
    EXPECT_GE(steps, s->index);
  }
}

TEST_F(LogicTest, ASequenceRestartsTheLevelAndShowsItsProgress) {
  BaseTrigger* a = Trigger("A");
  BaseTrigger* b = Trigger("B");
  GameObject* one = Object("one");
  GameObject* two = Object("two");
  auto* s = Make<SequenceTrigger>([&](SequenceTrigger& s) {
    s.baseTriggers = {a, b};
    s.objectsToShowOnProgress = {one, two};
    s.restartOnError = true;
  });
  a->SetComplete();
  EXPECT_TRUE(one->activeSelf());
  s->Reset();
  EXPECT_FALSE(one->activeSelf());
  EXPECT_FALSE(two->activeSelf());
  a->Complete = false;
  b->SetComplete();
  EXPECT_TRUE(level->restarting);
  EXPECT_EQ(controller->errorCount, 1);
}

TEST_F(LogicTest, CounterWithinAndPastItsInterval) {
  BaseTrigger* target = Trigger("target");
  auto* c = Make<TriggerCounter>([&](TriggerCounter& c) { c.target = target, c.counter = 3, c.maxInterval = 1; });
  std::vector<int> counts;
  for (float at : {10.0f, 10.5f, 12.0f, 12.9f, 13.8f}) {
    Time::time = at;
    Pulse(target);
    counts.push_back(c->_currentCounter);
  }
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 2, 3}));
  EXPECT_TRUE(c->Complete);
  EXPECT_FLOAT_EQ(c->progress, 1);
}

TEST_F(LogicTest, ACounterWithATapStartsOverWhenTheTapIsLetGo) {
  BaseTrigger* target = Trigger("target");
  Tap* tap = Object("button")->AddComponent<Tap>();
  auto* c = Make<TriggerCounter>([&](TriggerCounter& c) { c.target = target, c.tap = tap, c.counter = 2; });
  Pulse(target);
  EXPECT_EQ(c->_currentCounter, 1);
  Step();  // the tap is not pressed
  EXPECT_EQ(c->_currentCounter, 0);
  EXPECT_FLOAT_EQ(c->progress, 0);
}

TEST_F(LogicTest, SmoothCounterNeedsFramesNetOfTheLostOnes) {
  BaseTrigger* held = Trigger("held");
  auto* c = Make<SmoothTriggerCounter>([&](SmoothTriggerCounter& c) { c.waitForTrigger = held, c.maxCounter = 30; });
  held->SetComplete();
  Step(20);
  held->Reset();
  Step(5);
  EXPECT_EQ(c->_currentCounter, 15);
  held->SetComplete();
  Step(14);
  EXPECT_FALSE(c->Complete);
  Step();
  EXPECT_TRUE(c->Complete);
}

TEST_F(LogicTest, StatesCompareAndResetOnMismatch) {
  BaseTrigger* a = Trigger("a");
  BaseTrigger* b = Trigger("b");
  BaseTrigger* ok = Trigger("ok");
  auto* s = Make<TriggerStates>([&](TriggerStates& s) { s.triggers = {a, b}, s.states = {true, false}, s.okTrigger = ok; });
  a->SetComplete();
  b->SetComplete();
  Pulse(ok);
  EXPECT_EQ(controller->errorCount, 1);
  EXPECT_FALSE(a->Complete);
  EXPECT_FALSE(b->Complete);
  a->SetComplete();
  Pulse(ok);
  EXPECT_TRUE(s->Complete);

  BaseTrigger* c = Trigger("c");
  Make<TriggerResetter>([&](TriggerResetter& r) { r.waitForTrigger = ok, r.triggersToReset = {a, c}; });
  c->SetComplete();
  Pulse(ok);
  EXPECT_FALSE(a->Complete);
  EXPECT_FALSE(c->Complete);
}

TEST_F(LogicTest, TimerLabelRoundsHalvesToEven) {
  BaseTrigger* start = Trigger("start");
  TextLabel* label = Object("label")->AddComponent<TextLabel>();
  auto* t = Make<Timer>([&](Timer& t) { t.target = start, t.text = label, t.targetTime = 3; });
  Step(30);
  EXPECT_FALSE(t->_isActive);
  start->SetComplete();
  // After each frame of 1/60 s: the label by the time run, sampled around the halves.
  std::vector<std::pair<int, std::string>> seen;
  for (int frame = 1; !t->Complete && frame < 400; ++frame) {
    Step();
    if (seen.empty() || seen.back().second != label->text) seen.emplace_back(frame, label->text);
  }
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0], (std::pair<int, std::string>{1, "0"}));
  EXPECT_EQ(seen[1].second, "1");
  EXPECT_NEAR(seen[1].first, 31, 1);  // just past 0.5 s
  EXPECT_EQ(seen[2].second, "2");
  EXPECT_NEAR(seen[2].first, 90, 1);  // 1.5 s, a half that goes to 2
  EXPECT_EQ(seen[3].second, "3");
  EXPECT_NEAR(seen[3].first, 151, 1);  // 2.5 s goes down to 2, so 3 only after it
  EXPECT_TRUE(t->Complete);
  EXPECT_NEAR(t->_currentTime, 3, kDt);
}

TEST_F(LogicTest, XorWithOnlyOneChecksAfterItsDelay) {
  BaseTrigger* a = Trigger("a");
  BaseTrigger* b = Trigger("b");
  auto* x = Make<XorComplete>([&](XorComplete& x) { x.targets = {a, b}, x.onlyOne = true, x.checkDelay = 0.5f; });
  a->SetComplete();
  Step(29);
  EXPECT_FALSE(x->Complete);
  Step(2);
  EXPECT_TRUE(x->Complete);
  b->SetComplete();  // a completion while complete resets it
  EXPECT_FALSE(x->Complete);
  Step(40);
  EXPECT_FALSE(x->Complete);
  // Two completing within the delay: two are complete when it runs out.
  a->Reset();  // counted at the start of its reset: two complete, so a reset
  b->Reset();  // one complete (b itself) at the start of its reset: complete
  EXPECT_TRUE(x->Complete);
  x->Reset();
  a->SetComplete();
  Step(10);
  b->SetComplete();
  Step(40);
  EXPECT_FALSE(x->Complete);

  BaseTrigger* c = Trigger("c");
  auto* any = Make<XorComplete>([&](XorComplete& x) { x.targets = {c}; });
  Pulse(c);
  EXPECT_TRUE(any->Complete);
}

TEST_F(LogicTest, StartTriggerCompletesTheFrameAfterItStarts) {
  GameObject* o = Object("start");
  auto* s = o->AddComponent<StartTrigger>();
  Step();
  EXPECT_FALSE(s->Complete);
  Step();
  EXPECT_TRUE(s->Complete);
}
