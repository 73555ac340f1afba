/*
 * Builds small scenes of labels, triggers and text components, then checks what the labels show
 * after triggers fire or frames pass. Components are added and wired first, and only then does a
 * Step or an activation let them run, because they read their fields at that point. The colour
 * tests go round a full cycle of recolouring and restoring. The replacement test runs one body
 * over a table of sentences in several scripts and compares glyph positions, so it depends on
 * characters being counted rather than bytes.
 */
#include "components/effects/TextEffects.h"

#include "engine/core/Debug.h"
#include "engine/render/FontMaterial.h"
#include "engine/render/RectTransform.h"
#include "engine/render/TextLabel.h"
#include "foundation/LocaleService.h"
#include "screens/GameWindow.h"
#include "screens/MenuWindow.h"
#include "tests/support/LevelFixture.h"

namespace {
class TextEffectsTest : public LevelFixture {
 protected:
  BaseTrigger* Watched() { return Object("watched")->AddComponent<BaseTrigger>(); }
  TextLabel* Label(const char* name, Transform* parent, const std::string& text, Vector2 size = {900, 120}) {
    GameObject* o = GameObject::CreateWith<RectTransform>(name, parent);
    o->GetComponent<RectTransform>()->SetSizeDelta(size);
    auto* label = o->AddComponent<TextLabel>();
    label->text = text;
    label->fontSize = 60;
    return label;
  }
  // Leaves the trigger incomplete again, so the same one can fire repeatedly within a test.
  static void Pulse(BaseTrigger* t) {
    t->SetComplete();
    t->Reset();
  }
};
}  // namespace

TEST_F(TextEffectsTest, TextChangerCyclesThroughItsTextsFromTheFirst) {
  BaseTrigger* a = Watched();
  BaseTrigger* b = Watched();
  TextLabel* label = Label("label", level->transform(), "authored");
  auto* changer = Object("changer")->AddComponent<TextChanger>();
  changer->texts = {"level_title_1", "level_title_2", "button_next_level"}, changer->waitForTriggers = {a, b}, changer->textField = label;
  auto* counter = Object("counter")->AddComponent<TextCounter>();
  counter->waitForTrigger = a, counter->text = Label("count", level->transform(), "0 taps");
  auto* empty = Object("empty")->AddComponent<TextChanger>();
  empty->waitForTriggers = {a};  // no texts: nothing to show, nothing to divide by
  Step();
  EXPECT_EQ(counter->text->text, "0 taps");
  const auto& locale = Core::Services::LocaleService::Instance();
  // Guards the comparison below: a key that resolved to an empty string could otherwise match a
  // label that was merely blanked.
  ASSERT_FALSE(locale.GetString("level_title_1").empty());
  std::vector<std::string> shown;
  // Both triggers advance one shared index, so five pulses over three texts show entries 0, 1, 2,
  // 0, 1. The counter listens to a alone, which fires on pulses 1, 3 and 5, hence the 3.
  for (BaseTrigger* t : {a, b, a, b, a}) {
    Pulse(t);
    shown.push_back(label->text);
  }
  const std::string first = locale.GetString("level_title_1"), second = locale.GetString("level_title_2");
  EXPECT_EQ(shown, (std::vector<std::string>{first, second, locale.GetString("button_next_level"), first, second}));
  EXPECT_EQ(counter->Value(), 3);
  EXPECT_EQ(counter->text->text, "3");
}

TEST_F(TextEffectsTest, ColorChangerRestoresTheColoursAndMaterialsTheTextsHad) {
  GameObject* managerObject = GameObject::Create("Managers");
  auto* manager = managerObject->AddComponent<WindowManager>();
  manager->SetEnabled(false);
  GameObject* window = GameObject::Create("GameWindow");
  // Kept inactive until the menu data and the manager's window list are in place.
  window->SetActive(false);
  auto* screen = window->AddComponent<GameWindow>();
  screen->SetEnabled(false);
  TextLabel* keys = Label("Keys", window->transform(), "12");
  constexpr Color kGold{1, 0.8f, 0.2f, 1};
  keys->color = kGold;
  auto bold = FontMaterial::Create("Bold");
  keys->fontMaterial = bold;
  // The changer is never handed this label. It has to reach it through the registered window,
  // which is why the manager is set up at all.
  window->AddComponent<MenuData>()->keys = keys->gameObject();
  manager->windows = {screen};
  WindowManager::Init(manager);
  window->SetActive(true);

  constexpr Color kOwn{0.1f, 0.5f, 0.9f, 1};
  TextLabel* own = Label("own", level->transform(), "keys?");
  own->color = kOwn;
  auto red = FontMaterial::Create("Red");
  // The second round starts from what the first one restored, so a colour or material left behind
  // by the first would fail the checks of the second.
  for (bool withTrigger : {false, true}) {
    BaseTrigger* trick = Watched();
    GameObject* o = Object("recolour");
    // Activation is what makes the changer act, so the object sleeps while its fields are filled
    // in.
    o->SetActive(false);
    auto* changer = o->AddComponent<TextColorChanger>();
    changer->text = own, changer->targetColor = Color::red(), changer->menuMaterialPreset = red;
    if (withTrigger) changer->waitForTrigger = trick;
    o->SetActive(true);
    // With no trigger the recolouring happens during activation itself; with one, the menu text
    // stays gold until the trigger completes.
    EXPECT_EQ(keys->color, withTrigger ? kGold : Color::red());
    if (withTrigger) trick->SetComplete();
    EXPECT_EQ(keys->color, Color::red());
    EXPECT_EQ(keys->fontMaterial, red);
    EXPECT_EQ(own->color, Color::red());
    o->SetActive(false);  // as when the level goes
    // The two labels began with different colours, so each must get back its own and not one
    // shared remembered value.
    EXPECT_EQ(keys->color, kGold);
    EXPECT_EQ(keys->fontMaterial, bold);
    EXPECT_EQ(own->color, kOwn);
  }
}

TEST_F(TextEffectsTest, ColorChangerWithoutAGameScreenLogsAndRecoloursItsOwnText) {
  // Has to exist before the activation below, since the message is logged while the object wakes.
  LogCapture log;
  TextLabel* own = Label("own", level->transform(), "keys?");
  GameObject* o = Object("recolour");
  o->SetActive(false);
  auto* changer = o->AddComponent<TextColorChanger>();
  changer->text = own, changer->targetColor = Color::green();
  o->SetActive(true);
  EXPECT_TRUE(log.Contains("Text color changer failed to find GameWindow"));
  EXPECT_EQ(own->color, Color::green());
  // With no screen found there are no menu texts to remember, yet the component's own label is
  // still recoloured.
  EXPECT_TRUE(changer->_menuTexts.empty());
}

namespace {
struct ReplaceCase {
  const char* name;
  const char* sentence;
  const char* word;
  const char* replacement;
  const char* after;  // null: not found
  // Counted in characters: "Снег " puts the Cyrillic word at 5, though those characters take 9
  // bytes in UTF-8.
  int at;             // character index of the first occurrence
};
// The Repeated row expects both occurrences to be replaced, while the word label is placed over
// the first one only. An empty search word counts as not found.
const ReplaceCase kReplaceCases[] = {
    {"Latin", "Snow is hot", "hot", "cold", "Snow is cold", 8},
    {"Repeated", "hot tea, hot soup", "hot", "___", "___ tea, ___ soup", 0},
    {"Cyrillic", "Снег горячий", "горячий", "холодный", "Снег холодный", 5},
    {"Cjk", "雪是热的，热！", "热", "冷", "雪是冷的，冷！", 2},
    {"Missing", "Snow is hot", "cold", "warm", nullptr, 0},
    {"Empty", "Snow is hot", "", "warm", nullptr, 0},
};
class ReplaceTextTest : public TextEffectsTest, public testing::WithParamInterface<ReplaceCase> {};
}  // namespace

TEST_P(ReplaceTextTest, CutsTheWordOutOfTheSentence) {
  const ReplaceCase& c = GetParam();
  // Because it starts before the replacer, it cannot rely on a position being ready at its own
  // start; the marker must still land on the word within the first Step.
  auto* positioner = Object("positioner")->AddComponent<ReplaceTextPositioner>();  // starts first
  TextLabel* sentence = Label("sentence", level->transform(), c.sentence);
  // A child of the sentence, so its local position can be compared with the sentence's character
  // coordinates.
  TextLabel* word = Label("word", sentence->transform(), c.word, {300, 120});
  // Blue and hidden to begin with, so the later black and active states can only come from the
  // replacer.
  word->color = Color::blue();
  word->gameObject()->SetActive(false);
  TextLabel* replacement = Label("replacement", level->transform(), c.replacement);
  auto* replace = sentence->gameObject()->AddComponent<ReplaceText>();
  replace->textToFind = word, replace->textToReplace = replacement;
  GameObject* marker = Object("marker");
  positioner->replaceText = replace, positioner->objectToPlace = marker;
  Step();
  EXPECT_EQ(sentence->text, c.sentence);  // one frame later
  EXPECT_EQ(word->text, c.word);
  if (!c.after) {
    EXPECT_FALSE(replace->Complete);
    // Runs past the frame in which a found word would have been swapped, to show that nothing is
    // merely delayed.
    Step(2);
    EXPECT_EQ(sentence->text, c.sentence);
    EXPECT_FALSE(word->gameObject()->activeSelf());
    return;
  }
  EXPECT_TRUE(replace->Complete);
  EXPECT_TRUE(word->gameObject()->activeSelf());
  EXPECT_EQ(word->color, Color::black());
  const TextInfo& info = sentence->textInfo();
  const CharacterInfo& first = info.characterInfo[size_t(c.at)];
  const Vector3 local = word->transform()->localPosition();
  // The first glyph need not sit at the label's origin. Adding its offset checks that the glyphs
  // coincide, not just the rectangles.
  const Vector2 own = word->textInfo().characterInfo[0].bottomLeft;
  EXPECT_NEAR(local.x + own.x, first.bottomLeft.x, 1e-3);
  EXPECT_NEAR(local.y + own.y, first.bottomLeft.y, 1e-3);
  EXPECT_EQ(local.z, 0);
  const int n = static_cast<int>(word->textInfo().characterInfo.size());
  // Spans from the left edge of the first matched character to the right edge of the last. For
  // "hot" at 8 with n = 3 the last index is 8 + 3 - 1 = 10.
  const float width = info.characterInfo[size_t(c.at + n - 1)].topRight.x - first.bottomLeft.x;
  // The label was created 300 wide, so this also proves it was resized to the measured word plus
  // 30 percent.
  EXPECT_NEAR(word->rectTransform()->sizeDelta().x, 1.3f * width, 1e-2);
  EXPECT_EQ(replace->TextToFindStartPosition(), word->transform()->position());
  EXPECT_EQ(marker->transform()->position(), word->transform()->position());
  // The swap waits for this second frame, after the word has been measured and placed against the
  // untouched sentence.
  Step();
  EXPECT_EQ(sentence->text, c.after);
  EXPECT_FALSE(sentence->raycastTarget);
}

// The row names become test name suffixes, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Words, ReplaceTextTest, testing::ValuesIn(kReplaceCases),
                         [](const auto& info) { return std::string(info.param.name); });
