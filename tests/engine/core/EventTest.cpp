/*
 * Pins down how Event keeps, calls and drops its handlers, and how a Ref notices that its target
 * is gone. Listener writes its id and the argument into the fixture's log, so one comparison shows
 * which handlers ran, how often and in what order. Destroy takes effect only at the end of a
 * frame, so the lifetime tests call Step before they expect a handler or a Ref to be dead.
 */
#include <stdexcept>

#include "tests/support/WorldFixture.h"

namespace {
using Log = std::vector<std::string>;

class Listener : public Behaviour {
 public:
  Log* log = nullptr;
  std::string id;
  void OnFire(int v) { log->push_back(id + std::to_string(v)); }
};

class EventTest : public WorldFixture {
 protected:
  Listener* MakeListener(const std::string& id) {
    auto* l = GameObject::Create(id)->AddComponent<Listener>();
    l->log = &log;
    l->id = id;
    return l;
  }
  Log log;
  Event<int> ev;
};
}  // namespace

TEST_F(EventTest, CallsInOrderAllowsDuplicatesAndRemovesTheLastMatch) {
  Listener* a = MakeListener("a");
  Listener* b = MakeListener("b");
  ev.Add(a, &Listener::OnFire);
  ev.Add(b, &Listener::OnFire);
  ev.Add(a, &Listener::OnFire);
  auto token = ev.Add([&](int v) { log.push_back("fn" + std::to_string(v)); });
  ev.Invoke(1);
  EXPECT_EQ(log, (Log{"a1", "b1", "a1", "fn1"}));

  log.clear();
  // From the list a, b, a, fn this takes the second a; the token then takes fn, which leaves a, b.
  EXPECT_TRUE(ev.Remove(a, &Listener::OnFire));
  EXPECT_TRUE(ev.Remove(token));
  EXPECT_FALSE(ev.Remove(token));
  ev.Invoke(2);
  EXPECT_EQ(log, (Log{"a2", "b2"}));  // the first subscription of a stays
}

TEST_F(EventTest, HandlersChangingTheListWhileInvokedTakeEffectNextTime) {
  Event<>::Token self = 0;
  Event<> e;
  // The handler captures self by reference, so at Invoke it sees the token that Add returned after
  // the lambda was built.
  self = e.Add([&] {
    log.push_back("first");
    e.Remove(self);
    e.Add([&] { log.push_back("added"); });
  });
  e.Add([&] { log.push_back("second"); });
  e.Invoke();
  EXPECT_EQ(log, (Log{"first", "second"}));
  log.clear();
  e.Invoke();
  EXPECT_EQ(log, (Log{"second", "added"}));
}

TEST_F(EventTest, ReentrantInvokeSeesTheListAsItIsThen) {
  Event<int> e;
  e.Add([&](int depth) {
    log.push_back("h" + std::to_string(depth));
    // Depth 1 makes no further call, which ends the recursion.
    if (depth == 0) e.Invoke(1);
  });
  e.Invoke(0);
  EXPECT_EQ(log, (Log{"h0", "h1"}));
}

TEST_F(EventTest, HandlersOfFreedTargetsAreSkippedAndDropped) {
  Listener* a = MakeListener("a");
  Listener* b = MakeListener("b");
  ev.Add(a, &Listener::OnFire);
  ev.Add(b, &Listener::OnFire);
  // The lambda never touches a; passing a as its target is what ties it to a's lifetime.
  ev.Add(a, [&](int v) { log.push_back("lambda of a"); });
  Object::Destroy(a->gameObject());
  ev.Invoke(1);  // destroyed this frame, still alive
  EXPECT_EQ(log, (Log{"a1", "b1", "lambda of a"}));
  Step();
  log.clear();
  ev.Invoke(2);
  EXPECT_EQ(log, (Log{"b2"}));
  EXPECT_EQ(ev.Count(), 1u);
}

TEST_F(EventTest, AThrowingHandlerDoesNotStopTheOthers) {
  LogCapture capture;
  Listener* a = MakeListener("a");
  ev.Add(a, [](int) { throw std::runtime_error("bad handler"); });
  ev.Add(a, &Listener::OnFire);
  ev.Invoke(3);
  EXPECT_EQ(log, (Log{"a3"}));
  EXPECT_EQ(capture.Lines(LogLevel::Error), (Log{"Exception in event handler of 'a': bad handler"}));
}

TEST_F(EventTest, RefsReadNullOnceTheTargetIsFreed) {
  GameObject* o = GameObject::Create("o");
  Listener* l = o->AddComponent<Listener>();
  Ref<GameObject> object = o;
  Ref<Behaviour> asBase = l;  // by base class
  Ref<Listener> copy;
  copy = Ref<Listener>(l);
  EXPECT_EQ(asBase.get(), l);
  EXPECT_TRUE(copy == l);
  Object::Destroy(o);
  EXPECT_TRUE(object);
  Step();
  EXPECT_FALSE(object);
  EXPECT_FALSE(asBase);
  EXPECT_TRUE(copy == nullptr);
  Ref<Listener> late = copy;  // copying a dead ref stays dead
  EXPECT_FALSE(late);
}
