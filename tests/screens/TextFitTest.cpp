// Every text of every language, laid out in the label that shows it at that label's real size
// and font: nothing may overflow its rectangle. Which label shows which id is read from the
// game scene (each LocalizedItem's id; the labels the game screen fills in code, below) and from
// the level templates (each level's title, moved into the game screen as the level does it; a
// title whose level has no template yet uses the fallback level's). New screens, levels and
// texts are checked without editing this test.

#include <nlohmann/json.hpp>

#include <charconv>
#include <filesystem>
#include <map>

#include "app/Registration.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/RectTransform.h"
#include "engine/render/TextLabel.h"
#include "foundation/Format.h"
#include "foundation/GameSettings.h"
#include "foundation/LocaleService.h"
#include "foundation/LocalizedItem.h"
#include "game/BaseLevel.h"
#include "platform/Platform.h"
#include "screens/GameWindow.h"
#include "screens/HintWidget.h"
#include "tests/support/WorldFixture.h"

using Core::Services::LocaleService;

namespace {
std::string LevelPath(int number) { return Format("Levels/Level{0:0000}", number); }

// For "<prefix>N<rest>", the number N and what follows it; -1 when `id` is not of that form.
int LevelNumberOf(std::string_view id, std::string_view prefix, std::string_view& rest) {
  if (!id.starts_with(prefix)) return -1;
  id.remove_prefix(prefix.size());
  int number = -1;
  auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), number);
  if (ec != std::errc() || end == id.data()) return -1;
  rest = id.substr(size_t(end - id.data()));
  return number;
}

// What one language's file holds, by id.
std::map<std::string, std::string> TextsOf(const std::string& code) {
  std::map<std::string, std::string> texts;
  auto asset = Resources::Load<TextAsset>("Localization/text_" + code);
  if (!asset) return texts;
  for (const auto& entry : nlohmann::json::parse(asset->text, nullptr, false))
    if (entry.is_object() && entry.contains("id") && entry["id"].is_string() && entry.contains("text") &&
        entry["text"].is_string())
      texts[entry["id"].get<std::string>()] = entry["text"].get<std::string>();
  return texts;
}

// The canvases that phones give the game, in canvas units: 9:16 phones and a letterboxed tablet
// (1080 x 1920), and a 9:20 phone whose notch and gesture bar take 200 units of its 2400.
struct CanvasShape {
  const char* name;
  Vector2 size;
  float safeBottom, safeTop;  // canvas units the safe area leaves out
};
const CanvasShape kCanvases[] = {{"Canvas9x16", {1080, 1920}, 0, 0}, {"Canvas9x20Notch", {1080, 2400}, 70, 130}};

class TextFitTest : public WorldFixture, public testing::WithParamInterface<CanvasShape> {
 protected:
  void SetUp() override {
    Platform::InstallRecorders();
    RegisterAllComponents();
    // Everything is cloned under an inactive screen: nothing wakes, the rects lay out.
    const CanvasShape& shape = GetParam();
    screen_ = GameObject::CreateWith<RectTransform>("Screen");
    screen_->SetActive(false);
    static_cast<RectTransform*>(screen_->transform())->SetSizeDelta(shape.size);
    auto scene = Resources::Load<Template>("Scenes/Game");
    ASSERT_TRUE(scene);
    for (size_t i = 0; i < scene->rootCount(); ++i) {
      GameObject* root = Instantiate(scene->root(i), screen_->transform());
      auto* rt = dynamic_cast<RectTransform*>(root->transform());
      if (rt) {
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
      }
      if (!window_) window_ = root->GetComponentInChildren<GameWindow>(true);
    }
    ASSERT_TRUE(window_ && window_->levelContainer);
    // The safe area, as the game screen's CanvasHelper anchors it.
    if (auto* safe = dynamic_cast<RectTransform*>(window_->transform()->Find("SafeArea"))) {
      safe->SetAnchorMin({0, shape.safeBottom / shape.size.y});
      safe->SetAnchorMax({1, 1 - shape.safeTop / shape.size.y});
    }
  }
  void TearDown() override {
    LocaleService::Forget();
    Platform::Reset();
  }

  // The level whose template shows level number `number`'s texts (the fallback level's when the
  // level has no template yet), cloned with its title moved into the game screen.
  BaseLevel* Level(int number) {
    auto& level = levels_[number];
    if (level) return level;
    auto original = Resources::Load<Template>(LevelPath(number));
    if (!original) return level = number == 0 ? nullptr : Level(0);
    GameObject* clone = Instantiate(*original, screen_->transform());
    level = clone->GetComponent<BaseLevel>();
    if (level) {
      auto* title = dynamic_cast<RectTransform*>(clone->transform()->Find("Title"));
      if (title) {
        level->MoveTitle(title, window_->levelContainer.get());
        titles_[level] = title->GetComponent<TextLabel>();
      }
    }
    return level;
  }

  struct Shown {
    TextLabel* label;
    std::string text;  // as the label gets it
    bool levelTitle;   // styled with the language's font, as the level styles its title
    BaseLevel* level;
  };

  // The labels that show `id` (with `text`, the language's text for it).
  std::vector<Shown> LabelsFor(const std::string& id, const std::string& text) {
    std::vector<Shown> out;
    for (LocalizedItem* item : screen_->GetComponentsInChildren<LocalizedItem>(true))
      if (item->stringId == id && item->GetComponent<TextLabel>())
        out.push_back({item->GetComponent<TextLabel>(), item->ApplyFormat(text), false, nullptr});

    // The labels the game screen fills in code.
    std::string_view rest;
    if (int n = LevelNumberOf(id, "level_title_", rest); n >= 0 && rest.empty()) {
      BaseLevel* level = Level(n);
      if (level && titles_[level]) out.push_back({titles_[level], text, true, level});
    } else if (n = LevelNumberOf(id, "level_hint_", rest); n >= 0) {
      const bool second = rest.starts_with("_second");
      if (second) rest.remove_prefix(7);
      if (!rest.empty() && rest != "_android") return out;
      BaseLevel* level = Level(n);
      HintWidget* popup = level && level->hintSprite ? window_->bigPicHintWidget.get() : window_->hintWidget.get();
      TextLabel* label = popup ? (second ? popup->hintText2.get() : popup->hintText.get()) : nullptr;
      if (label) out.push_back({label, text, false, nullptr});
    } else if (id == "level_passed" && window_->currentWinLevelText) {
      out.push_back({window_->currentWinLevelText.get(), Format(text, 888), false, nullptr});  // the widest position
    }
    return out;
  }

  GameObject* screen_ = nullptr;
  GameWindow* window_ = nullptr;
  std::map<int, BaseLevel*> levels_;
  std::map<BaseLevel*, TextLabel*> titles_;
};
}  // namespace

TEST_P(TextFitTest, EveryTextOfEveryLanguageFitsTheLabelsThatShowIt) {
  LocaleService& locale = LocaleService::Instance();
  int checked = 0;
  for (const auto& language : LocaleService::SupportedLanguages()) {
    locale.SetLanguage(language.name);
    for (const auto& [id, text] : TextsOf(language.code)) {
      for (const Shown& shown : LabelsFor(id, locale.GetString(id))) {
        TextLabel* label = shown.label;
        if (shown.levelTitle) GameSettings::ApplyFontStyle(label, shown.level->outlinefont, false);
        label->SetText(shown.text);
        const TextInfo& info = label->textInfo();
        const Rect rect = label->rectTransform()->rect();
        ++checked;
        EXPECT_TRUE(info.fits) << language.name << " " << id << " in " << label->gameObject()->name << " ("
                               << rect.width << " x " << rect.height << "): \"" << shown.text << "\" takes "
                               << info.textSize.x << " x " << info.textSize.y << " at size " << info.fontSize;
      }
    }
  }
  // The scene and the templates were read: titles, hints and screen texts of 18 languages.
  EXPECT_GT(checked, 18 * 60);
}

TEST_P(TextFitTest, LevelTitlesSitClearOfTheTopPanel) {
  ASSERT_TRUE(window_->topPanelGraphicRaycaster);
  auto* panel = dynamic_cast<RectTransform*>(window_->topPanelGraphicRaycaster->transform());
  ASSERT_TRUE(panel);
  Vector3 panelCorners[4], titleCorners[4];
  panel->GetWorldCorners(panelCorners);
  int levels = 0;
  for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(QUIRK_ASSETS_DIR) / "Levels")) {
    std::string_view rest;
    const std::string name = file.path().filename().string();
    const int number = LevelNumberOf(name, "Level", rest);
    if (number < 0 || rest != ".json") continue;
    ++levels;
    BaseLevel* level = Level(number);
    ASSERT_TRUE(level && titles_[level]) << LevelPath(number);
    titles_[level]->rectTransform()->GetWorldCorners(titleCorners);
    EXPECT_LE(titleCorners[1].y, panelCorners[0].y + 1e-4f) << LevelPath(number) << ": the title's top is under the panel";
  }
  EXPECT_GT(levels, 1);
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, TextFitTest, testing::ValuesIn(kCanvases),
                         [](const testing::TestParamInfo<CanvasShape>& info) { return std::string(info.param.name); });
