/*
 * Checks when a coroutine hosted by a component resumes and what ends it early. Host logs a word
 * followed by the frame number, so "next2" means resumed in frame 2, and its Update and LateUpdate
 * entries show where in the frame that was. StartRoutine runs a routine up to its first wait
 * before it returns; from then on Step moves it forward. Besides returning, a routine can end by a
 * throw, by StopRoutine, with its host's object, or through a RoutineGuard, and
 * world.routines().Count() tells whether one is left.
 */
#include <stdexcept>

#include "tests/support/WorldFixture.h"

namespace {
using Log = std::vector<std::string>;

class Host : public Behaviour {
 public:
  Log log;
  void Update() override { log.push_back("Update" + std::to_string(Time::frameCount)); }
  void LateUpdate() override { log.push_back("LateUpdate" + std::to_string(Time::frameCount)); }
  void Mark(const std::string& what) { log.push_back(what + std::to_string(Time::frameCount)); }

  Routine Waits() {
    Mark("begin");
    // NextFrame resumes between Update and LateUpdate, EndOfFrame after LateUpdate. Waiting for
    // NextFrame from the end of frame 2 therefore leads to frame 3.
    co_await NextFrame{};
    Mark("next");
    co_await EndOfFrame{};
    Mark("end");
    co_await NextFrame{};
    Mark("after");
  }
  Routine Ticker(std::string name, int times) {
    for (int i = 0; i < times; ++i) {
      Mark(name);
      co_await NextFrame{};
    }
  }
  Routine Timed(float seconds) {
    co_await Seconds{seconds};
    Mark("seconds");
  }
  Routine Real(float seconds) {
    co_await RealSeconds{seconds};
    Mark("real");
  }
  // Only the pointer is kept, so the flag has to outlive the routine. Both waits read the same
  // flag: it must turn true to pass the first and false to pass the second.
  Routine Conditional(bool* flag) {
    co_await Until{[flag] { return *flag; }};
    Mark("until");
    co_await While{[flag] { return *flag; }};
    Mark("while");
  }
  Routine Child() {
    Mark("child");
    co_await NextFrame{};
    Mark("child done");
  }
  Routine Parent() {
    co_await Child();
    Mark("parent");
  }
  Routine Forever() {
    for (;;) {
      Mark("tick");
      co_await NextFrame{};
    }
  }
  RoutineHandle self;
  Routine StopsItself() {
    co_await NextFrame{};  // the handle exists only once StartRoutine has returned
    Mark("one");
    // Stopping a routine from its own body doesn't cut it off at this line. It runs on to the next
    // co_await and isn't resumed from there.
    StopRoutine(self);
    Mark("still running");
    co_await NextFrame{};
    Mark("never");
  }
  Routine Fails() {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
  }
};

class RoutineTest : public WorldFixture {
 protected:
  // Base classes are constructed before members, so the fixture's world already exists when the
  // host is created in it.
  Host* host = GameObject::Create("host")->AddComponent<Host>();
  // Leaves out the entries that start with either prefix; rfind with position 0 matches at the
  // start only. The tests use it to drop the frame calls and keep what the routines logged.
  Log Filtered(const std::string& prefixA, const std::string& prefixB = "~") {
    Log out;
    for (auto& s : host->log)
      if (s.rfind(prefixA, 0) != 0 && s.rfind(prefixB, 0) != 0) out.push_back(s);
    return out;
  }
};
}  // namespace

TEST_F(RoutineTest, RunsAtOnceThenResumesAtItsSteps) {
  Step();  // frame 1
  host->StartRoutine(host->Waits());
  EXPECT_EQ(host->log.back(), "begin1");
  Step(2);
  EXPECT_EQ(host->log, (Log{"Update1", "LateUpdate1", "begin1", "Update2", "next2", "LateUpdate2", "end2", "Update3",
                            "after3", "LateUpdate3"}));
}

TEST_F(RoutineTest, ResumeInTheOrderTheWaitsWereMade) {
  host->StartRoutine(host->Ticker("a", 2));
  host->StartRoutine(host->Ticker("b", 2));
  Step();
  // The first entries come from StartRoutine itself, before any Step, hence frame 0.
  EXPECT_EQ(Filtered("Update", "LateUpdate"), (Log{"a0", "b0", "a1", "b1"}));
}

TEST_F(RoutineTest, SecondsFollowScaledTimeAndRealSecondsDoNot) {
  Time::timeScale = 0.5f;
  host->StartRoutine(host->Timed(0.5f));
  host->StartRoutine(host->Real(0.5f));
  // 30 frames are half a real second but only 0.25 s of scaled time, so the scaled wait needs 60
  // frames.
  Step(30);
  EXPECT_EQ(Filtered("Update", "LateUpdate"), (Log{"real30"}));
  Step(30);
  EXPECT_EQ(Filtered("Update", "LateUpdate"), (Log{"real30", "seconds60"}));
}

TEST_F(RoutineTest, UntilAndWhileAreTestedFromTheNextFrame) {
  bool flag = true;
  host->StartRoutine(host->Conditional(&flag));
  // The flag is already true, yet the routine still waits, since the condition isn't tested at the
  // co_await itself.
  EXPECT_TRUE(Filtered("Update", "LateUpdate").empty());
  Step();
  EXPECT_EQ(Filtered("Update", "LateUpdate"), (Log{"until1"}));
  // While holds the routine as long as the flag is true, through frames 2 to 4; the change is seen
  // in frame 5.
  Step(3);
  EXPECT_EQ(Filtered("Update", "LateUpdate"), (Log{"until1"}));
  flag = false;
  Step();
  EXPECT_EQ(Filtered("Update", "LateUpdate"), (Log{"until1", "while5"}));
}

TEST_F(RoutineTest, AwaitingAnotherRoutineResumesWhenItReturns) {
  host->StartRoutine(host->Parent());
  Step();
  // The child returns in frame 1 and its parent goes on in that same frame, without another wait.
  EXPECT_EQ(Filtered("Update", "LateUpdate"), (Log{"child0", "child done1", "parent1"}));
}

TEST_F(RoutineTest, DeactivatingTheObjectStopsItsRoutinesDisablingDoesNot) {
  RoutineHandle h = host->StartRoutine(host->Forever());
  host->SetEnabled(false);
  Step();
  EXPECT_TRUE(h.running());
  EXPECT_EQ(Filtered("Update", "LateUpdate"), (Log{"tick0", "tick1"}));
  host->gameObject()->SetActive(false);
  EXPECT_FALSE(h.running());
  // Activating the object again doesn't bring a stopped routine back; it would have to be started
  // anew.
  host->gameObject()->SetActive(true);
  Step(2);
  EXPECT_EQ(Filtered("Update", "LateUpdate"), (Log{"tick0", "tick1"}));
  EXPECT_EQ(world.routines().Count(), 0u);
}

TEST_F(RoutineTest, DestroyingTheHostEndsItsRoutinesAndStartingOnAnInactiveObjectIsRefused) {
  RoutineHandle h = host->StartRoutine(host->Forever());
  Object::Destroy(host->gameObject());
  Step();
  EXPECT_FALSE(h.running());
  EXPECT_EQ(world.routines().Count(), 0u);

  LogCapture log;
  auto* sleeper = GameObject::Create("sleeper");
  auto* idle = sleeper->AddComponent<Host>();
  sleeper->SetActive(false);
  // A refused start logs an error and returns a handle that tests false.
  EXPECT_FALSE(idle->StartRoutine(idle->Forever()));
  EXPECT_TRUE(log.Contains("Routine couldn't be started because the game object 'sleeper' is inactive"));
}

TEST_F(RoutineTest, StoppingFromInsideEndsAtTheNextWait) {
  // The handle is stored after the first part of the routine has run, which is why StopsItself
  // waits a frame before it uses self.
  host->self = host->StartRoutine(host->StopsItself());
  Step(2);
  EXPECT_EQ(Filtered("Update", "LateUpdate"), (Log{"one1", "still running1"}));
  EXPECT_EQ(world.routines().Count(), 0u);
}

TEST_F(RoutineTest, AThrowEndsTheRoutineAndIsLogged) {
  LogCapture log;
  RoutineHandle h = host->StartRoutine(host->Fails());
  Step();
  EXPECT_FALSE(h.running());
  EXPECT_EQ(log.Lines(LogLevel::Error), (Log{"Exception in routine of 'host': routine failed"}));
}

namespace {
class Owner : public Behaviour {
 public:
  int resumed = 0;
  Routine WaitsOnSharedFlag(std::shared_ptr<bool> flag) {
    auto isSet = [flag] { return *flag; };  // owns a capture: named before the co_await
    co_await Until{isSet};
    ++resumed;
    // The raw pointer stays valid because the parameter flag lives in the coroutine's frame until
    // the routine ends.
    bool* raw = flag.get();
    co_await While{[raw] { return *raw; }};  // captures a pointer only: fine in place
    ++resumed;
  }
};
}  // namespace

TEST_F(RoutineTest, WaitConditionsMayOwnWhatTheyCapture) {
  auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
  auto flag = std::make_shared<bool>(false);
  owner->StartRoutine(owner->WaitsOnSharedFlag(flag));
  Step();
  *flag = true;
  Step();
  EXPECT_EQ(owner->resumed, 1);
  *flag = false;
  Step();
  EXPECT_EQ(owner->resumed, 2);
  // The finished routine has released its parameter and both captured copies, so the test holds
  // the only owner.
  EXPECT_EQ(flag.use_count(), 1);
}

namespace {
// A routine hosted here that works on a Target elsewhere, as the game's long-lived hosts do.
class Target : public Behaviour {
 public:
  int ready = 0;  // read by a wait condition
};

class Keeper : public Behaviour {
 public:
  Log log;
  Routine Watches(Target* target) {
    // The guard has to come before the loop: it is checked on resuming, ahead of the code that
    // reads target, which would otherwise touch a freed object.
    co_await RoutineGuard{target};
    for (;;) {
      log.push_back("frame" + std::to_string(Time::frameCount) + " ready" + std::to_string(target->ready));
      co_await NextFrame{};
    }
  }
  Routine WaitsFor(Target* target) {
    co_await RoutineGuard{target};
    co_await Until{[target] { return target->ready > 0; }};  // never tested once it is gone
    log.push_back("until");
  }
  Routine NamesGone(Ref<Target> target) {
    log.push_back("before");
    co_await RoutineGuard{this, target};
    log.push_back("after");
  }
  // Has no guard of its own and reads target after each wait, so it relies on the guard that
  // Parent sets before awaiting it.
  Routine Child(Target* target) {
    for (;;) {
      log.push_back("child" + std::to_string(target->ready));
      co_await NextFrame{};
    }
  }
  Routine Parent(Target* target) {
    co_await RoutineGuard{target};
    co_await Child(target);
    log.push_back("parent");
  }
};
}  // namespace

TEST_F(RoutineTest, AGuardEndsTheRoutineAtTheFirstResumeAfterANamedObjectIsFreed) {
  auto* keeper = GameObject::Create("keeper")->AddComponent<Keeper>();
  auto* target = GameObject::Create("target")->AddComponent<Target>();
  RoutineHandle watch = keeper->StartRoutine(keeper->Watches(target));
  RoutineHandle wait = keeper->StartRoutine(keeper->WaitsFor(target));
  // Taken while the target is alive, so that it later serves as a Ref whose object has been freed.
  Ref<Target> kept = target;
  Step();
  Object::Destroy(target->gameObject());  // usable to the end of the next frame, then freed
  // Frame 2 still finds the target alive and logs; it is freed at the end of that frame, and the
  // resume in frame 3 ends both routines.
  Step(3);
  EXPECT_EQ(keeper->log, (Log{"frame0 ready0", "frame1 ready0", "frame2 ready0"}));
  EXPECT_FALSE(watch.running());
  EXPECT_FALSE(wait.running());
  EXPECT_EQ(world.routines().Count(), 0u);
  EXPECT_TRUE(keeper->enabled()) << "the host is untouched";

  // Named when already gone, a null pointer or an empty Ref ends the routine right there.
  keeper->log.clear();
  // Both refs read null, one after its object was freed and one from the start. NamesGone logs
  // "before" and ends at its guard inside StartRoutine, so the handle isn't running.
  for (const Ref<Target>& gone : {kept, Ref<Target>()}) EXPECT_FALSE(keeper->StartRoutine(keeper->NamesGone(gone)).running());
  EXPECT_EQ(keeper->log, (Log{"before", "before"}));
}

TEST_F(RoutineTest, AnAwaitedRoutineEndsWithTheGuardOfItsParent) {
  auto* keeper = GameObject::Create("keeper")->AddComponent<Keeper>();
  auto* target = GameObject::Create("target")->AddComponent<Target>();
  keeper->StartRoutine(keeper->Parent(target));
  Step();
  Object::Destroy(target->gameObject());
  Step(3);
  // One entry comes from the start and one each from frames 1 and 2. In frame 3 the parent's guard
  // ends the child before it can read the freed target.
  EXPECT_EQ(keeper->log, (Log{"child0", "child0", "child0"}));  // and no "parent"
  EXPECT_EQ(world.routines().Count(), 0u);
}
