/*
 * Checks the order and timing of the calls a World makes on its components: waking, starting,
 * frame calls, disabling and destruction. Recorder components add entries such as "a.Awake" to a
 * log, Step runs whole frames, and Take returns what was logged since the last Take. Waking and
 * enabling happen inside the call that causes them, while Start, the frame calls and the effects
 * of Destroy and LoadScene need a Step. What an expectation lists therefore depends on where Take
 * and Step stand between the actions.
 */
#include <functional>
#include <stdexcept>

#include "tests/support/WorldFixture.h"

namespace {
using Log = std::vector<std::string>;

class LifecycleTest : public WorldFixture {
 protected:
  // Entries left in the log before the test body starts would otherwise show up in its first Take.
  void SetUp() override { CallLog().clear(); }
  // Swapping with an empty log reads and clears in one go, so an expectation covers just the calls
  // since the previous Take. A bare Take() throws away the entries that a test doesn't care about.
  Log Take() {
    Log out;
    out.swap(CallLog());
    return out;
  }
};

// Runs an action once, from inside its Update.
class OnUpdate : public Behaviour {
 public:
  std::function<void()> action;
  void Update() override {
    // The member is emptied before the call, so later frames do nothing, and the action may even
    // set a new one. The local copy keeps the running function alive meanwhile.
    if (auto a = std::exchange(action, nullptr)) a();
  }
};

class DisablesItself : public Recorder {
 public:
  // The base call comes first so that OnEnable is logged before the OnDisable that
  // SetEnabled(false) triggers from inside this method.
  void OnEnable() override {
    Recorder::OnEnable();
    SetEnabled(false);
  }
};

class NoFrameCalls : public Behaviour {};

class Throws : public Behaviour {
 public:
  void Update() override { throw std::runtime_error("boom"); }
};
}  // namespace

TEST_F(LifecycleTest, ObjectCreatedBeforeTheFirstFrame) {
  auto* a = GameObject::Create("a");
  a->AddComponent<Recorder>();
  EXPECT_EQ(Take(), (Log{"a.Awake", "a.OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (Log{"a.Start", "a.Update", "a.LateUpdate"}));
  // Destroy comes before the Step, yet the object still gets its full frame; OnDisable and
  // OnDestroy follow after LateUpdate.
  Object::Destroy(a);
  Step();
  EXPECT_EQ(Take(), (Log{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringAFrameStartsInTheNextStartPass) {
  // The new object wakes at once, but the Start pass of this frame is already over when Update
  // runs. It gets no Update or LateUpdate either until Start has run in the next frame.
  GameObject::Create("host")->AddComponent<OnUpdate>()->action = [] {
    GameObject::Create("late")->AddComponent<Recorder>();
  };
  Step();
  EXPECT_EQ(Take(), (Log{"late.Awake", "late.OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (Log{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentsAddedInsideStartStartInTheSamePass) {
  struct Spawner : Behaviour {
    // The Start pass is still running here, so it also reaches the child, which then takes part in
    // Update and LateUpdate of the same frame.
    void Start() override { GameObject::Create("child")->AddComponent<Recorder>(); }
  };
  GameObject::Create("spawner")->AddComponent<Spawner>();
  Take();
  Step();
  EXPECT_EQ(Take(), (Log{"child.Awake", "child.OnEnable", "child.Start", "child.Update", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, NestedInactiveObjectsWakeWhenTheirWholeChainIsActive) {
  auto* parent = GameObject::Create("parent");
  parent->SetActive(false);
  auto* child = GameObject::Create("child", parent->transform());
  auto* grandchild = GameObject::Create("grandchild", child->transform());
  grandchild->SetActive(false);
  parent->AddComponent<Recorder>();
  child->AddComponent<Recorder>();
  grandchild->AddComponent<Recorder>();
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(child->activeInHierarchy());

  // Waking goes down from the parent and stops at the grandchild, whose own active flag is still
  // off.
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Log{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));
  EXPECT_FALSE(grandchild->activeInHierarchy());

  // The chain above is active by now, so this wakes the grandchild alone, inside the call.
  grandchild->SetActive(true);
  parent->SetActive(false);
  EXPECT_EQ(Take(), (Log{"grandchild.Awake", "grandchild.OnEnable", "parent.OnDisable", "child.OnDisable",
                         "grandchild.OnDisable"}));
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Log{"parent.OnEnable", "child.OnEnable", "grandchild.OnEnable"}));  // Awake only once
}

TEST_F(LifecycleTest, DisablingItselfInsideOnEnableSkipsStartUntilEnabledAgain) {
  auto* c = GameObject::Create("c")->AddComponent<DisablesItself>();
  EXPECT_EQ(Take(), (Log{"c.Awake", "c.OnEnable", "c.OnDisable"}));
  Step();
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(c->isActiveAndEnabled());
  // Awake isn't repeated, as it ran when the component was added.
  c->SetEnabled(true);  // disables itself once more
  EXPECT_EQ(Take(), (Log{"c.OnEnable", "c.OnDisable"}));
}

TEST_F(LifecycleTest, DisabledComponentsAndInactiveObjectsGetNoFrameCalls) {
  auto* a = GameObject::Create("a")->AddComponent<Recorder>();
  auto* b = GameObject::Create("b");
  b->AddComponent<Recorder>();
  Step();
  Take();
  a->SetEnabled(false);
  b->SetActive(false);
  Take();
  Step();
  EXPECT_TRUE(Take().empty());
  a->SetEnabled(true);
  Step();
  EXPECT_EQ(Take(), (Log{"a.OnEnable", "a.Update", "a.LateUpdate"}));  // Start ran already
}

TEST_F(LifecycleTest, OnlyClassesThatOverrideAFrameCallAreListedForIt) {
  const ComponentType& quiet = ComponentType::Of<NoFrameCalls>();
  EXPECT_FALSE(quiet.hasUpdate || quiet.hasLateUpdate || quiet.hasFixedUpdate);
  const ComponentType& rec = ComponentType::Of<Recorder>();
  EXPECT_TRUE(rec.hasUpdate && rec.hasLateUpdate);
  EXPECT_FALSE(rec.hasFixedUpdate);
  struct Derived : Recorder {};  // inherits the override
  EXPECT_TRUE(ComponentType::Of<Derived>().hasUpdate);
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameChildrenFirst) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", parent->transform());
  parent->AddComponent<Recorder>();
  child->AddComponent<Recorder>();
  Ref<GameObject> parentRef = parent;
  Ref<Recorder> childRecorder = child->GetComponent<Recorder>();
  Step();
  Take();

  auto* killer = GameObject::Create("killer")->AddComponent<OnUpdate>();
  // The killer was created last, so its Update comes after those of parent and child. Both still
  // get LateUpdate, and only then are they taken down, the child completely before the parent.
  killer->action = [&] {
    Object::Destroy(parent);
    EXPECT_TRUE(parentRef);  // still alive and usable in this frame
    EXPECT_EQ(parentRef->name, "parent");
  };
  Step();
  EXPECT_EQ(Take(), (Log{"parent.Update", "child.Update", "parent.LateUpdate", "child.LateUpdate", "child.OnDisable",
                         "child.OnDestroy", "parent.OnDisable", "parent.OnDestroy"}));
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRecorder);
  EXPECT_EQ(childRecorder.get(), nullptr);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsItsObject) {
  auto* o = GameObject::Create("o");
  Ref<Recorder> r = o->AddComponent<Recorder>();
  o->AddComponent<NoFrameCalls>();
  Object::Destroy(r.get());
  Object::Destroy(r.get());  // twice is once
  Step();
  EXPECT_FALSE(r);
  EXPECT_EQ(o->components().size(), 2u);  // transform and the quiet one
  EXPECT_EQ(Take(), (Log{"o.Awake", "o.OnEnable", "o.Start", "o.Update", "o.LateUpdate", "o.OnDisable", "o.OnDestroy"}));
}

TEST_F(LifecycleTest, OnDestroyOnlyForComponentsThatWoke) {
  auto* sleeping = GameObject::Create("sleeping");
  sleeping->SetActive(false);
  sleeping->AddComponent<Recorder>();
  // The recorder never woke under its inactive object, so it is freed without OnDisable or
  // OnDestroy.
  Object::Destroy(sleeping);
  Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, AThrowIsLoggedWithTheObjectAndTheFrameGoesOn) {
  LogCapture log;
  GameObject::Create("bad")->AddComponent<Throws>();
  GameObject::Create("good")->AddComponent<Recorder>();
  Step();
  // The update of "good" comes after the throwing one, so its full set of calls shows that the
  // exception stopped neither the pass nor the frame.
  EXPECT_EQ(log.Lines(LogLevel::Error), (Log{"Exception in Update of 'bad': boom"}));
  EXPECT_EQ(Take(), (Log{"good.Awake", "good.OnEnable", "good.Start", "good.Update", "good.LateUpdate"}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
  struct Counter : Behaviour {
    int fixed = 0;
    float dtSeen = 0;
    void FixedUpdate() override {
      ++fixed;
      // Inside FixedUpdate, deltaTime reads as the fixed step and not as the length of the frame.
      dtSeen = Time::deltaTime;
    }
  };
  auto* c = GameObject::Create("c")->AddComponent<Counter>();
  // 60 frames make one second of game time, which holds 50 steps of 0.02 s. At half speed the next
  // 60 frames add 0.5 s and so 25 steps, giving 75; at scale 0 no game time passes and the count
  // stays.
  Step(60);
  EXPECT_EQ(c->fixed, 50);
  EXPECT_FLOAT_EQ(c->dtSeen, 0.02f);
  Time::timeScale = 0.5f;
  Step(60);
  EXPECT_EQ(c->fixed, 75);
  Time::timeScale = 0.0f;
  Step(10);
  EXPECT_EQ(c->fixed, 75);
}

TEST_F(LifecycleTest, ApplicationEventsOnRealTransitionsOnly) {
  struct Listener : Behaviour {
    std::vector<std::string> got;
    void OnApplicationPause(bool p) override { got.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { got.push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { got.push_back("quit"); }
  };
  auto* l = GameObject::Create("l")->AddComponent<Listener>();
  l->SetEnabled(false);  // still told: the object is active
  // The world starts out unpaused, so this changes nothing and sends nothing. The repeated pause
  // and the second Quit are swallowed in the same way.
  world.SetApplicationPaused(false);
  world.SetApplicationPaused(true);
  world.SetApplicationPaused(true);
  world.SetApplicationFocused(false);
  world.SetApplicationPaused(false);
  world.Quit();
  world.Quit();
  EXPECT_EQ(l->got, (Log{"pause", "blur", "resume", "quit"}));
}

TEST_F(LifecycleTest, SceneLoadKeepsOnlyTheKeptRoots) {
  auto* kept = GameObject::Create("kept");
  kept->AddComponent<Recorder>();
  DontDestroyOnLoad(kept);
  auto* gone = GameObject::Create("gone");
  gone->AddComponent<Recorder>();
  Ref<GameObject> goneRef = gone;
  // No scene is built with index -1 here, so the later check for 1 proves that the builder ran and
  // was given the requested index.
  int built = -1;
  world.sceneBuilder = [&](World& w, int index) {
    built = index;
    GameObject::Create("fresh");
  };
  Step();
  Take();
  // The load is only requested here: both objects still get Update and LateUpdate in the next
  // Step, and the old scene is cleared at its end.
  world.LoadScene(1);
  EXPECT_TRUE(goneRef);  // not before the end of the frame
  Step();
  EXPECT_FALSE(goneRef);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(world.activeScene().buildIndex(), 1);
  ASSERT_EQ(world.activeScene().roots().size(), 1u);
  EXPECT_EQ(world.activeScene().roots()[0]->name, "fresh");
  // Kept roots live in a scene of their own, which is why the active scene has "fresh" as its
  // single root.
  EXPECT_EQ(kept->scene(), &world.keptScene());
  EXPECT_EQ(Take(), (Log{"kept.Update", "gone.Update", "kept.LateUpdate", "gone.LateUpdate", "gone.OnDisable",
                         "gone.OnDestroy"}));
}

TEST_F(LifecycleTest, WorldTeardownDestroysEverything) {
  {
    // While it exists, inner is the current world, so Create puts x there. Leaving the block
    // destroys it, which disables and destroys x without a Step and makes the fixture's world
    // current again.
    World inner;
    GameObject::Create("x")->AddComponent<Recorder>();
    Take();
  }
  EXPECT_EQ(Take(), (Log{"x.OnDisable", "x.OnDestroy"}));
  EXPECT_EQ(&World::Current(), &world);
}
