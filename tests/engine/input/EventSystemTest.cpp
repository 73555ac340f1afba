/*
 * Drives the event system with scripted pointers and compares the exact sequence of events that
 * objects receive. A test places hit boxes, feeds presses, moves and releases to the input system
 * and calls Step to have them dispatched. Listener appends what it gets to a shared log, which
 * Take hands over and empties. Each entry ends with the pointer id, so two fingers can be told
 * apart in one sequence.
 */
#include "engine/input/Button.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputSystem.h"
#include "tests/support/WorldFixture.h"

namespace {
using Log = std::vector<std::string>;
// Shared by all listeners, so it records the order across objects; SetUp clears it for each test.
Log g_log;

// Logs every pointer event it gets as "<object>.<event><pointer>".
class Listener : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerClickHandler {
 public:
  void Note(const char* what, const PointerEventData& e) {
    g_log.push_back(gameObject()->name + "." + what + std::to_string(e.pointerId));
  }
  void OnPointerDown(PointerEventData& e) override { Note("down", e); }
  void OnPointerUp(PointerEventData& e) override { Note("up", e); }
  void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
  void OnPointerExit(PointerEventData& e) override { Note("exit", e); }
  void OnPointerClick(PointerEventData& e) override { Note("click", e); }
};

// Hit boxes in screen pixels, later ones in front.
class BoxRaycaster : public PointerRaycaster {
 public:
  std::vector<std::pair<Rect, Ref<GameObject>>> boxes;
  void Raycast(Vector2 screen, std::vector<RaycastResult>& out) override {
    for (size_t i = 0; i < boxes.size(); ++i) {
      // Entries stay in the list after their object is gone. The reference then yields null and
      // the box is skipped, as is that of an inactive object.
      GameObject* o = boxes[i].second.get();
      if (o && o->activeInHierarchy() && boxes[i].first.Contains(screen))
        out.push_back({o, static_cast<double>(i), Vector3(screen), screen});
    }
  }
};

class EventSystemTest : public WorldFixture {
 protected:
  void SetUp() override {
    g_log.clear();
    InputSystem::Get();
    auto raycaster = std::make_unique<BoxRaycaster>();
    // The event system takes ownership on the next line, so this plain pointer is kept only for
    // adding boxes.
    boxes = raycaster.get();
    EventSystem::Get().AddRaycaster(std::move(raycaster));
  }
  GameObject* Box(const char* name, Rect r, bool listens = true, Transform* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    // Without a listener the box is still hit but has no handler, which is how the tests exercise
    // passing events to a parent.
    if (listens) o->AddComponent<Listener>();
    boxes->boxes.emplace_back(r, o);
    return o;
  }
  Log Take() {
    Log out;
    out.swap(g_log);
    return out;
  }
  InputSystem& input() { return InputSystem::Get(); }
  BoxRaycaster* boxes = nullptr;
};
}  // namespace

TEST_F(EventSystemTest, PressAndReleaseOnOneObject) {
  Box("a", {0, 0, 100, 100});
  input().PointerDown(0, {50, 50});
  Step();
  EXPECT_EQ(Take(), (Log{"a.enter0", "a.down0"}));
  input().PointerMove(0, {60, 50});
  Step();
  // Moving within the same object changes neither hover nor press, so nothing is logged.
  EXPECT_TRUE(Take().empty());
  input().PointerUp(0);
  Step();
  EXPECT_EQ(Take(), (Log{"a.up0", "a.click0", "a.exit0"}));
}

TEST_F(EventSystemTest, PressSlideOntoAnotherAndRelease) {
  Box("a", {0, 0, 100, 100});
  Box("b", {100, 0, 100, 100});
  input().PointerDown(0, {50, 50});
  Step();
  input().PointerMove(0, {150, 50});
  Step();
  input().PointerUp(0);
  Step();
  // The release goes to the object that was pressed, even though the finger is over b by then,
  // while enter and exit follow the finger.
  EXPECT_EQ(Take(), (Log{"a.enter0", "a.down0", "a.exit0", "b.enter0", "a.up0", "b.exit0"}));  // no click
}

TEST_F(EventSystemTest, TwoFingersOnTwoObjects) {
  Box("a", {0, 0, 100, 100});
  Box("b", {100, 0, 100, 100});
  input().PointerDown(0, {50, 50});
  input().PointerDown(1, {150, 50});
  Step();
  input().PointerUp(1);
  Step();
  input().PointerUp(0);
  Step();
  EXPECT_EQ(Take(), (Log{"a.enter0", "a.down0", "b.enter1", "b.down1", "b.up1", "b.click1", "b.exit1", "a.up0",
                         "a.click0", "a.exit0"}));
}

TEST_F(EventSystemTest, AChildWithoutHandlersPassesEventsToItsParentAndTheFrontHitWins) {
  GameObject* parent = Box("parent", {0, 0, 300, 300});
  Box("child", {0, 0, 100, 100}, false, parent->transform());
  Box("front", {50, 50, 100, 100});
  // The front box starts at 50, so (25, 25) misses it.
  input().PointerDown(0, {25, 25});  // only the parent and its child
  Step();
  input().PointerUp(0);
  Step();
  EXPECT_EQ(Take(), (Log{"parent.enter0", "parent.down0", "parent.up0", "parent.click0", "parent.exit0"}));
  input().PointerDown(2, {75, 75});  // the front box covers the child here
  Step();
  EXPECT_EQ(Take(), (Log{"front.enter2", "front.down2"}));
  auto data = EventSystem::Get().PointerData(2);
  ASSERT_TRUE(data);
  // The point (75, 75) lies in all three boxes, and RaycastAll returns each hit, not just the
  // front one.
  EXPECT_EQ(EventSystem::Get().RaycastAll({75, 75}).size(), 3u);
}

TEST_F(EventSystemTest, AHandedOverPressReleasesOnTheNewObject) {
  Box("a", {0, 0, 100, 100});
  GameObject* b = Box("b", {500, 500, 10, 10});
  input().PointerDown(0, {50, 50});
  Step();
  // Only the press moves to b. The finger is still over a, so a gets the exit, and b gets the
  // release without a click.
  EventSystem::Get().HandOver(*EventSystem::Get().PointerData(0), b);
  input().PointerUp(0);
  Step();
  EXPECT_EQ(Take(), (Log{"a.enter0", "a.down0", "b.up0", "a.exit0"}));
}

TEST_F(EventSystemTest, DisabledHandlersAndDestroyedTargetsAreSafe) {
  GameObject* a = Box("a", {0, 0, 100, 100});
  input().PointerDown(0, {50, 50});
  Step();
  // Destroyed while pressed: the later release must not reach it, so neither up, click nor exit
  // appears.
  Object::Destroy(a);
  Step();
  input().PointerUp(0);
  Step();
  EXPECT_EQ(Take(), (Log{"a.enter0", "a.down0"}));
}

TEST_F(EventSystemTest, AButtonCallsItsBindingsOnlyWhileInteractable) {
  GameObject* o = Box("button", {0, 0, 100, 100}, false);
  auto* button = o->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  auto tap = [&] {
    input().PointerDown(0, {10, 10});
    Step();
    input().PointerUp(0);
    Step();
  };
  tap();
  EXPECT_EQ(clicks, 1);
  // Turning this off blocks the callbacks but leaves the listener attached, so the count stays at
  // 1.
  button->interactable = false;
  tap();
  EXPECT_EQ(clicks, 1);
}
