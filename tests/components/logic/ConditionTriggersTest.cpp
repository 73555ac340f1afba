/*
 * Checks triggers that complete on a condition in the scene: an object lying in an error zone, a
 * word found in a label, or a scale driven by the volume buttons. Make configures each component
 * while its object is inactive and then runs one frame, so expectations about timing count that
 * frame as the first. Zones are judged by the controller's errorCount and their completes flags,
 * text search by the highlight's box, and volume through the platform recorders.
 */
#include "components/input/Tap.h"
#include "components/input/TapAndMove.h"
#include "components/logic/ConditionTriggers.h"
#include "engine/core/Debug.h"
#include "engine/render/RectTransform.h"
#include "engine/render/TextLabel.h"
#include "platform/Platform.h"
#include "screens/GameWindow.h"
#include "tests/support/LevelFixture.h"

namespace {
class ConditionTest : public LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    // This is a static setting shared by all tests, so it is set again before each one.
    GameWindow::showErrorOnScreenCenter = false;
  }
  template <class T>
  T* Make(GameObject* o, const std::function<void(T&)>& setup) {
    o->SetActive(false);
    T* t = o->AddComponent<T>();
    setup(*t);
    o->SetActive(true);
    Step();
    return t;
  }
  GameObject* Draggable(const char* name, Vector3 at) {
    GameObject* o = Object(name, at);
    o->AddComponent<TapAndMove>();
    o->AddComponent<Tap>();
    return o;
  }
};
}  // namespace

TEST_F(ConditionTest, AnErrorZoneCountsOnceAndReArmsWhenTheObjectLiesStill) {
  GameObject* a = Draggable("a", {5, 0, 0});
  GameObject* b = Draggable("b", {-5, 0, 0});
  auto* zone = Make<ErrorReciverOr>(Object("zone"), [&](ErrorReciverOr& z) { z.radius = 1, z.targets = {a, b}, z.waitForError = 0.5f; });
  // There is one flag per target, in the order of targets: index 0 is a and index 1 is b.
  ASSERT_EQ(zone->completes.size(), 2u);
  int resets = 0;
  bool rearmed = false;
  zone->onReset.Add([&] {
    ++resets;
    // The flag is read inside the callback because the zone must already be re-armed when it
    // announces the reset. Moving a out here matters too: left inside, it could be counted again
    // in place of b.
    rearmed = !zone->completes[0];
    a->transform()->SetPosition({5, 0, 0});  // taken out as the zone re-arms
  });
  LogCapture log;

  // The zone sits at the origin with radius 1, so 0.5 is inside and counts in the next frame.
  a->transform()->SetPosition({0.5f, 0, 0});
  Step();
  EXPECT_EQ(controller->errorCount, 1);
  EXPECT_TRUE(zone->completes[0]);
  b->transform()->SetPosition({0, 0.5f, 0});  // while a's cycle runs: nothing
  for (int i = 1; i <= 5; ++i) {              // a still moving: no wait yet
    a->transform()->SetPosition({0.5f - 0.05f * i, 0, 0});
    Step();
  }
  EXPECT_FALSE(log.Contains("Wait for error a"));
  // This is the first frame in which a has not moved, so the wait begins here.
  Step();
  EXPECT_TRUE(log.Contains("Wait for error a"));
  EXPECT_EQ(controller->errorCount, 1);
  // The wait of 0.5 s is 30 frames at 60 a second; one more covers rounding in the summed time.
  Step(31);
  EXPECT_EQ(resets, 1);
  EXPECT_TRUE(rearmed);
  EXPECT_FALSE(zone->Complete);
  Step();  // re-armed: b, still in the zone, counts now
  EXPECT_EQ(controller->errorCount, 2);
  EXPECT_TRUE(zone->completes[1]);
}

TEST_F(ConditionTest, WithDeactivationOnlyALetGoObjectCounts) {
  GameObject* a = Draggable("a", {5, 0, 0});
  auto* zone = Make<ErrorReciverOr>(Object("zone"), [&](ErrorReciverOr& z) {
    z.radius = 1, z.targets = {a}, z.needDeactiveTargetForComplete = true;
  });
  auto* drag = a->GetComponent<TapAndMove>();
  // The drag state is written straight into the component, so no finger is needed. Three frames
  // inside the zone while tracking must not count.
  drag->isTracking = true;  // dragged through the zone
  a->transform()->SetPosition({0, 0, 0});
  Step(3);
  EXPECT_EQ(controller->errorCount, 0);
  drag->isTracking = false;  // let go inside it
  drag->freeFrame = 1;
  Step();
  EXPECT_EQ(controller->errorCount, 1);
  EXPECT_TRUE(zone->completes[0]);
}

namespace {
// A label with characters of several scripts over two lines.
struct FindCase {
  const char* text;
  const char* word;
  int line;  // the line the word is on
};
}  // namespace

TEST_F(ConditionTest, FindTextBoxesTheWordOnAMultiLineLabel) {
  const FindCase cases[] = {
      {"The quick brown fox\njumps over the lazy dog", "lazy", 1},
      {"Быстрая лиса\nпрыгает через собаку", "лиса", 0},
      {"<b>猫が</b>いる\n犬もいる", "犬", 1},
      {"Θέλω ένα μήλο\nκαι ένα αχλάδι", "αχλάδι", 1},
  };
  for (const FindCase& c : cases) {
    SCOPED_TRACE(c.text);
    GameObject* searched = GameObject::CreateWith<RectTransform>("searched", level->transform());
    static_cast<RectTransform*>(searched->transform())->SetSizeDelta({900, 400});
    auto* label = searched->AddComponent<TextLabel>();
    label->text = c.text;
    label->fontSize = 60;
    GameObject* mark = GameObject::CreateWith<RectTransform>("mark", searched->transform());
    auto* highlight = mark->AddComponent<TextLabel>();
    // The highlight's own text is the word to search for. It starts hidden, and finding the word
    // shows it.
    highlight->text = c.word;
    mark->SetActive(false);
    // Make has already run the component's first frame, in which it must not complete yet; the
    // search result is expected one Step later.
    auto* find = Make<FindText>(Object("find"), [&](FindText& f) { f.textToFind = highlight, f.searchedText = label; });
    EXPECT_FALSE(find->Complete);  // one frame after it starts
    Step();
    ASSERT_TRUE(find->Complete);
    EXPECT_TRUE(mark->activeSelf());

    // The word's characters, found by where they start in the text.
    const std::string text = c.text;
    // These are byte offsets, and the character indices are compared with them directly, so
    // letters of several bytes and markup both count. In the third case the word starts at byte
    // 20: 3 for the opening tag, 6 for two letters, 4 for the closing tag, 6 for two more letters
    // and 1 for the line break.
    const size_t at = text.find(c.word), end = at + std::string(c.word).size();
    // The limits start inverted so that the first matching character replaces them. If no
    // character matched, the expected width would be hugely negative and the check would fail.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const CharacterInfo& ch : label->textInfo().characterInfo) {
      if (ch.index < static_cast<int>(at) || ch.index >= static_cast<int>(end)) continue;
      EXPECT_EQ(ch.lineNumber, c.line);
      minX = std::min(minX, ch.bottomLeft.x), maxX = std::max(maxX, ch.topRight.x);
      minY = std::min(minY, ch.bottomLeft.y), maxY = std::max(maxY, ch.topRight.y);
    }
    const auto* rect = static_cast<RectTransform*>(mark->transform());
    // The mark is a child of the searched object, so its local position can be compared with the
    // character corners. The box is centred on the word and 1.2 times its size: a word 100 wide
    // gets a box 120 wide.
    EXPECT_NEAR(rect->localPosition().x, (minX + maxX) / 2, 0.01f);
    EXPECT_NEAR(rect->localPosition().y, (minY + maxY) / 2, 0.01f);
    EXPECT_NEAR(rect->rect().width, (maxX - minX) * 1.2f, 0.01f);
    EXPECT_NEAR(rect->rect().height, (maxY - minY) * 1.2f, 0.01f);
    Object::Destroy(searched);
    Step();
  }
}

TEST_F(ConditionTest, FindTextWithAWordThatIsNotThere) {
  GameObject* searched = GameObject::CreateWith<RectTransform>("searched", level->transform());
  auto* label = searched->AddComponent<TextLabel>();
  label->text = "nothing here";
  auto* highlight = GameObject::CreateWith<RectTransform>("mark", searched->transform())->AddComponent<TextLabel>();
  highlight->text = "Here";  // ordinal: the case counts
  highlight->gameObject()->SetActive(false);
  auto* find = Make<FindText>(Object("find"), [&](FindText& f) { f.textToFind = highlight, f.searchedText = label; });
  // Two frames are as many as a successful search takes in the test above, so the missing match is
  // not just a late one.
  Step(2);
  EXPECT_FALSE(find->Complete);
  EXPECT_FALSE(highlight->gameObject()->activeSelf());
}

TEST_F(ConditionTest, ScaleFollowsTheVolumeButtons) {
  // The recorders stand in for the device's volume, letting the test both press the buttons and
  // read what the component sets.
  PlatformRecorders recorders = Platform::InstallRecorders();
  struct Case {
    float target;
    int volume;
    std::vector<int> presses;  // +1 up, -1 down, one a frame
    std::vector<bool> complete;
  };
  // Four presses up reach a target of 1 and two reach 0.5, so each is worth a quarter. Completion
  // follows the current value: a third press goes to 0.75, past 0.5, and clears it again.
  const Case cases[] = {
      {1, 8, {1, 1, 1, 1, -1}, {false, false, false, true, false}},
      {0.5f, 8, {1, 1, 1}, {false, true, false}},
      // At the maximum: lowered first, so volume-up still counts.
      {0.5f, 15, {1, 1}, {false, true}},
  };
  for (const Case& c : cases) {
    recorders.volume.SetVolume(c.volume);
    GameObject* o = Object("speaker");
    auto* s = Make<ScaleOnAudio>(o, [&](ScaleOnAudio& s) {
      s.targetValue = c.target, s.startScale = {1, 1, 1}, s.endScale = {3, 3, 1};
    });
    // The level is read after the component has started, since it may have lowered the volume to
    // leave room for a press up.
    const int settled = recorders.volume.GetVolume();
    EXPECT_LT(settled, 15);
    std::vector<bool> seen;
    for (int press : c.presses) {
      // A press is imitated as a change from the current volume. Because the component restores
      // the level, the next press is again a change of one.
      recorders.volume.SetVolume(recorders.volume.GetVolume() + press);
      Step();
      seen.push_back(s->Complete);
      EXPECT_EQ(recorders.volume.GetVolume(), settled);  // put back after each press
    }
    EXPECT_EQ(seen, c.complete);
    Object::Destroy(o);
    Step();
  }
  // The recorders are removed so that they do not carry over into other tests.
  Platform::Reset();
}
