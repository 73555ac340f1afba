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
                      std::vector<std::string> values = {}, const std::string& format = "") {
    GameObject* o = GameObject::CreateWith<RectTransform>("label");
    o->SetActive(false);  // fields first, as a template would set them
    o->AddComponent<TextLabel>()->text = authored;
    auto* item = o->AddComponent<LocalizedItem>();
    item->stringId = id;
    item->values = std::move(values);
    item->format = format;
    o->SetActive(true);
    return item;
  }
};
}  // namespace

TEST_F(LocalizedItemTest, LooksUpFormatsAndFallsBack) {
  LocaleService::Instance().SetString("quirk_empty_text", "");
  struct Case {
    std::string id;
    std::vector<std::string> values;
    std::string format, shown;
  };
  const Case cases[] = {
      {"", {}, "", "authored"},
      {"quirk_empty_text", {}, "", "[localize this]"},
      {"no_such_id", {}, "", "[Error=no_such_id]"},
      {"level_passed", {"5"}, "{0}!!", "Level 5 passed!!!"},
  };
  for (const auto& c : cases) EXPECT_EQ(Item(c.id, "authored", c.values, c.format)->textField->text, c.shown) << c.id;
}

TEST_F(LocalizedItemTest, FollowsLanguageChangesOnlyWhileEnabled) {
  LocalizedItem* on = Item("level_title_1");
  LocalizedItem* off = Item("level_title_1");
  off->SetEnabled(false);
  LocaleService::Instance().SetLanguage("German", nullptr);
  std::string german = LocaleService::Instance().GetString("level_title_1");
  EXPECT_EQ(on->textField->text, german);
  EXPECT_NE(off->textField->text, german);
  off->SetEnabled(true);  // not refreshed on enable
  EXPECT_NE(off->textField->text, german);
  LocaleService::Instance().SetLanguage("English", nullptr);
}

TEST_F(LocalizedItemTest, LinkedLabelsShareTheSmallestFittedSize) {
  std::vector<LocalizedItem*> items;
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
  items[0]->SetEnabled(false);
  items[0]->SetEnabled(true);  // sets the group up
  Step(2);
  float smallest = items[1]->textField->fontSize;
  EXPECT_LT(smallest, 60);
  for (auto* item : items) EXPECT_FLOAT_EQ(item->textField->fontSizeMax, smallest);
}
