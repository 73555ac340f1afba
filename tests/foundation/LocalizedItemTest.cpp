/*
 * Covers how a LocalizedItem fills the TextLabel on its own object: lookup by id, values and an
 * outer format, loading from a template, language changes and a font size shared between labels.
 * The Item helper builds an object while it is inactive and then activates it, so the text comes
 * from complete fields. All tests use the shared LocaleService, which SetUp switches to English.
 */
#include "app/Registration.h"
#include "engine/data/Template.h"
#include "engine/render/RectTransform.h"
#include "foundation/LocaleService.h"
#include "foundation/LocalizedItem.h"
#include "tests/support/WorldFixture.h"

using Core::Services::LocaleService;

namespace {
class LocalizedItemTest : public WorldFixture {
 protected:
  void SetUp() override { LocaleService::Instance().SetLanguage("English", nullptr); }
  LocalizedItem* Item(const std::string& id, const std::string& authored = "authored",
                      std::vector<LocalizedValue> values = {}, const std::string& format = "") {
    GameObject* o = GameObject::CreateWith<RectTransform>("label");
    o->SetActive(false);  // fields first, as a template would set them
    o->AddComponent<TextLabel>()->text = authored;
    auto* item = o->AddComponent<LocalizedItem>();
    item->stringId = id;
    item->values = std::move(values);
    item->format = format;
    // Activation makes the item read its fields and write the label, so it must come after all of
    // them are set.
    o->SetActive(true);
    return item;
  }
};
}  // namespace

TEST_F(LocalizedItemTest, LooksUpFormatsAndFallsBack) {
  LocaleService::Instance().SetString("quirk_empty_text", "");
  LocaleService::Instance().SetString("quirk_numbered", "Level {0:00}, {1:0.0} s, {2}");
  struct Case {
    std::string id;
    std::vector<LocalizedValue> values;
    std::string format, shown;
  };
  // Values go into the looked-up text first, and the result becomes item 0 of the outer format:
  // "Level 5 passed!" put into "{0}!!" ends in three exclamation marks. An empty id leaves the
  // authored text alone, while an empty text shows a placeholder.
  const Case cases[] = {
      {"", {}, "", "authored"},
      {"quirk_empty_text", {}, "", "[localize this]"},
      {"no_such_id", {}, "", "[Error=no_such_id]"},
      {"level_passed", {"5"}, "{0}!!", "Level 5 passed!!!"},
      {"level_passed", {5}, "{0}!!", "Level 5 passed!!!"},
      {"quirk_numbered", {5, 2.25, "go"}, "", "Level 05, 2.3 s, go"},  // numbers take numeric formats
      {"quirk_numbered", {"5", "2.25", 7}, "", "Level 5, 2.25 s, 7"},   // texts are shown as written
  };
  for (const auto& c : cases) EXPECT_EQ(Item(c.id, "authored", c.values, c.format)->textField->text, c.shown) << c.id;
}

TEST_F(LocalizedItemTest, TemplatesGiveValuesAsTextsOrNumbers) {
  // The templates below name their component types as strings, so the types must be registered
  // before parsing.
  RegisterAllComponents();
  std::string error;
  auto level = ParseTemplate("Level.json", R"({"format": 1, "root": {"name": "label", "components": [
      {"type": "TextLabel"},
      {"type": "LocalizedItem", "fields": {"stringId": "x", "values": [5, 2.5, "five", 9007199254740993]}}]}})",
                             error);
  ASSERT_TRUE(level) << error;
  auto* item = level->root()->GetComponent<LocalizedItem>();
  // 9007199254740993 is 2^53 + 1, which a double cannot hold. Getting it back exactly shows that
  // whole numbers do not pass through one.
  EXPECT_EQ(item->values, (std::vector<LocalizedValue>{int64_t{5}, 2.5, "five", int64_t{9007199254740993}}));
  EXPECT_FALSE(ParseTemplate("Level.json", R"({"format": 1, "root": {"name": "label", "components": [
      {"type": "LocalizedItem", "fields": {"values": [true]}}]}})",
                             error));
  EXPECT_EQ(error, "Level.json: /root/components/0/fields/values/0: expected a text or a number");
}

// A disabled label does not listen; it catches up when it is enabled again, so a screen hidden
// while the player changed the language shows the new language when it opens (it used to keep
// the old texts until the next start of the game). A label that missed no change keeps what code
// wrote over it.
TEST_F(LocalizedItemTest, FollowsLanguageChangesWhileEnabledAndCatchesUpWhenEnabledAgain) {
  LocalizedItem* on = Item("level_title_1");
  LocalizedItem* off = Item("level_title_1");
  LocalizedItem* overwritten = Item("level_title_1");
  off->SetEnabled(false);
  LocaleService::Instance().SetLanguage("German", nullptr);
  std::string german = LocaleService::Instance().GetString("level_title_1");
  EXPECT_EQ(on->textField->text, german);
  EXPECT_NE(off->textField->text, german) << "not while disabled";
  off->SetEnabled(true);
  EXPECT_EQ(off->textField->text, german) << "refreshed when enabled again";

  // Written after the switch to German, so the off and on below spans no language change and must
  // leave this text in place.
  overwritten->textField->SetText("set by code");
  overwritten->gameObject()->SetActive(false);
  overwritten->gameObject()->SetActive(true);
  EXPECT_EQ(overwritten->textField->text, "set by code") << "no language change was missed";
  LocaleService::Instance().SetLanguage("English", nullptr);
}

TEST_F(LocalizedItemTest, LinkedLabelsShareTheSmallestFittedSize) {
  std::vector<LocalizedItem*> items;
  // With wrapping off and the same box for all three, the longest caption needs the smallest font
  // and sets the size for the group.
  for (const char* text : {"Go", "A much longer caption here", "Medium text"}) {
    GameObject* o = GameObject::CreateWith<RectTransform>(text);
    static_cast<RectTransform*>(o->transform())->SetSizeDelta({300, 80});
    auto* label = o->AddComponent<TextLabel>();
    label->text = text;
    label->enableAutoSizing = true;
    label->fontSizeMin = 10;
    label->fontSizeMax = 60;
    label->enableWordWrapping = false;
    items.push_back(o->AddComponent<LocalizedItem>());
  }
  items[0]->linkedFontSizeItems = {items[1], items[2]};
  // The item was already enabled when it was added, before its links were set, so it is switched
  // off and on to make it use them.
  items[0]->SetEnabled(false);
  items[0]->SetEnabled(true);  // sets the group up
  Step(2);
  float smallest = items[1]->textField->fontSize;
  // Proves that fitting took place; otherwise all three maxima could still be the initial 60 and
  // the comparison below would pass for nothing.
  EXPECT_LT(smallest, 60);
  for (auto* item : items) EXPECT_FLOAT_EQ(item->textField->fontSizeMax, smallest);
}
