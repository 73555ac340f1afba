// Every level of the play order and every screen as the game shows them, on the screen shapes
// phones have: booted with the real scenes, each level's first frame is laid out and every level
// object must lie inside the safe area, below the top bar unless it is a full-screen backdrop;
// its title must fit below the bar in every language with no level object over its text; no
// text may leave the safe area, and no two texts of one screen may overlap (of a text under a
// mask, only what the mask shows counts). Failures name the
// shape, the level (or screen), the object or text and by how many pixels it is out.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "app/App.h"
#include "engine/core/Core.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderTarget.h"
#include "engine/render/TextLabel.h"
#include "foundation/CanvasHelper.h"
#include "foundation/GameSettings.h"
#include "foundation/LocaleService.h"
#include "game/BaseLevel.h"
#include "game/GameController.h"
#include "platform/DataFolder.h"
#include "platform/Platform.h"
#include "screens/GameWindow.h"
#include "storage/UserDBManager.h"
#include "tests/support/TempFolder.h"

using Core::Services::LocaleService;

namespace {
struct PhoneShape {
  const char* name;
  int width, height;
  Vector4 insets;  // the notch and rounded corners: left, top, right, bottom pixels
};
// 9:16, 9:20 with a notch, a 3:4 tablet (letterboxed) and a small 9:16 phone.
const PhoneShape kShapes[] = {
    {"1080x1920", 1080, 1920, {}},
    {"1080x2400_notch", 1080, 2400, {0, 130, 0, 70}},
    {"1536x2048", 1536, 2048, {}},
    {"720x1280", 720, 1280, {}},
};

constexpr float kSlack = 0.5f;  // pixels of rounding allowed

bool Under(const GameObject* o, const Transform* container) {
  for (const Transform* t = o->transform(); t; t = t->parent())
    if (t == container) return true;
  return false;
}

Rect Bounds(const Affine2D& toScreen, Rect r) {
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (Vector2 c : {r.min(), Vector2{r.xMin(), r.yMax()}, r.max(), Vector2{r.xMax(), r.yMin()}}) {
    const Vector2 p = toScreen * c;
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

Affine2D ToScreen(const Graphic* g) {
  return g->canvas()->WorldToScreen() * Affine2D::LocalToWorld(*g->transform());
}

// The screen rect that a graphic's rect covers, pixels from the bottom left.
Rect ScreenRect(const Graphic* g) { return Bounds(ToScreen(g), g->rectTransform()->rect()); }

// The screen rect of a label's visible characters; empty when it shows none.
Rect InkRect(TextLabel* label) {
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const CharacterInfo& c : label->textInfo().characterInfo) {
    if (!c.isVisible) continue;
    x0 = std::min(x0, c.bottomLeft.x), y0 = std::min(y0, c.bottomLeft.y);
    x1 = std::max(x1, c.topRight.x), y1 = std::max(y1, c.topRight.y);
  }
  if (x1 < x0) return {};
  return Bounds(ToScreen(label), Rect::MinMaxRect(x0, y0, x1, y1));
}

std::string Describe(const Rect& r) {
  std::ostringstream s;
  s << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
  return s.str();
}

// How far `r` reaches out of `area`, pixels, edge by edge; empty when it stays inside.
std::string Outside(const Rect& r, const Rect& area) {
  std::ostringstream s;
  if (r.xMin() < area.xMin() - kSlack) s << " left by " << area.xMin() - r.xMin();
  if (r.yMin() < area.yMin() - kSlack) s << " bottom by " << area.yMin() - r.yMin();
  if (r.xMax() > area.xMax() + kSlack) s << " right by " << r.xMax() - area.xMax();
  if (r.yMax() > area.yMax() + kSlack) s << " top by " << r.yMax() - area.yMax();
  return s.str();
}

// The overlap of two rects as "W x H"; empty when they do not overlap by more than the slack.
bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float kEdge = 1.0f;
  return inner.xMin() >= outer.xMin() - kEdge && inner.xMax() <= outer.xMax() + kEdge &&
         inner.yMin() >= outer.yMin() - kEdge && inner.yMax() <= outer.yMax() + kEdge;
}

std::string Overlap(const Rect& a, const Rect& b) {
  const float w = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
  const float h = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
  if (w <= 1.0f || h <= 1.0f) return {};
  std::ostringstream s;
  s << w << " x " << h << " pixels";
  return s.str();
}

struct ShownText {
  TextLabel* label;
  Rect ink;
};

class LevelLayoutTest : public testing::TestWithParam<PhoneShape> {
 protected:
  void SetUp() override {
    Screen::Reset();
    CanvasHelper::Forget();
    Screen::safeAreaInsets = GetParam().insets;
    Screen::SetFrame({GetParam().width, GetParam().height});
    DataFolder::Set(folder.path());
    AddSystems(world);
    // The frames are laid out, not drawn: the checks read the draw list.
    world.AddSystem(std::make_unique<RenderSystem>(SdlRenderTarget::CreateOffscreen(GetParam().width, GetParam().height),
                                                   false));
    Boot(world, Options{});
    for (int i = 0; i < 120 && !(GameController::instance && GameController::instance->currentLevel); ++i) Frame();
    ASSERT_TRUE(GameController::instance && GameController::instance->currentLevel);
    for (int i = 0; i < 30; ++i) Frame();  // the white shroud fades, the start-up settles
    window = GameController::instance->gameWindow.get();
    ASSERT_NE(window, nullptr);
    auto* panel = dynamic_cast<RectTransform*>(window->topPanelGraphicRaycaster->transform());
    ASSERT_TRUE(panel);
    Vector3 corners[4];
    panel->GetWorldCorners(corners);
    topBarBottom = (CanvasOf(panel->gameObject())->WorldToScreen() * Vector2(corners[0])).y;
    safe = Screen::safeArea();
  }
  void TearDown() override {
    world.Quit();
    CanvasHelper::Forget();
    Screen::Reset();
  }
  void Frame() { world.Frame(1.0f / 60.0f); }

  // The texts drawn now under `root` (everything when null), with their ink on screen.
  std::vector<ShownText> Texts(const DrawList& list, const Transform* root) {
    std::vector<ShownText> texts;
    for (const DrawItem& item : list.items()) {
      auto* label = dynamic_cast<TextLabel*>(item.graphic);
      if (!label || item.alpha <= 0.01f || label->color.a <= 0.01f) continue;
      if (root && !Under(label->gameObject(), root)) continue;
      Rect ink = InkRect(label);
      // A mask (a scroll list's rect) shows only what lies inside it: a row half scrolled out
      // shows the rest of its texts on the next scroll, not past the list.
      if (item.clipped)
        ink = Rect::MinMaxRect(std::max(ink.xMin(), item.clip.xMin()), std::max(ink.yMin(), item.clip.yMin()),
                               std::min(ink.xMax(), item.clip.xMax()), std::min(ink.yMax(), item.clip.yMax()));
      if (ink.width > 0 && ink.height > 0) texts.push_back({label, ink});
    }
    return texts;
  }

  // No text out of the safe area, no two texts overlapping.
  void CheckTexts(const std::vector<ShownText>& texts, const std::string& where) {
    for (size_t i = 0; i < texts.size(); ++i) {
      const ShownText& a = texts[i];
      const std::string out = Outside(a.ink, safe);
      EXPECT_TRUE(out.empty()) << where << ": the text of " << a.label->gameObject()->name << " '" << a.label->text
                               << "' " << Describe(a.ink) << " leaves the safe area" << out;
      for (size_t j = 0; j < i; ++j) {
        // A text wholly inside another is laid over it on purpose (a word sitting in a sentence's
        // blank, a found number marked in a row of digits); a partial overlap is a collision.
        if (Inside(a.ink, texts[j].ink) || Inside(texts[j].ink, a.ink)) continue;
        const std::string overlap = Overlap(a.ink, texts[j].ink);
        EXPECT_TRUE(overlap.empty()) << where << ": the texts of " << a.label->gameObject()->name << " '"
                                     << a.label->text << "' and " << texts[j].label->gameObject()->name << " '"
                                     << texts[j].label->text << "' overlap by " << overlap;
      }
    }
  }

  TextLabel* Title() {
    for (int i = 0; i < window->levelContainer->childCount(); ++i)
      if (auto* t = window->levelContainer->GetChild(i)->GetComponent<TextLabel>()) return t;
    return nullptr;
  }

  TempFolder folder;
  DesktopControls device = Platform::InstallDesktop(false);
  World world;
  GameWindow* window = nullptr;
  float topBarBottom = 0;
  Rect safe;
};

TEST_P(LevelLayoutTest, EveryLevelLiesInTheSafeAreaBelowTheTopBarWithItsTitleClearInEveryLanguage) {
  GameController* controller = GameController::instance.get();
  const std::string shape = GetParam().name;
  const int count = static_cast<int>(GameSettings::Instance()->levelOrders.size());
  const std::string language = LocaleService::Instance().CurrentLanguage();
  for (int position = 1; position <= count + 1; ++position) {  // the last: the fallback level
    LocaleService::Instance().SetLanguage(language);
    controller->LoadLevel(position);
    Frame();  // the level's first frame
    const std::string level =
        shape + " " + (controller->currentLevel ? controller->currentLevel->gameObject()->name : "none");
    const DrawList list = DrawList::Build(world);
    std::vector<std::pair<std::string, Rect>> objects;  // what could cover the title (by name: each load makes them anew)
    for (const DrawItem& item : list.items()) {
      if (!item.graphic || !item.graphic->rectTransform() || item.alpha <= 0.01f) continue;
      GameObject* o = item.graphic->gameObject();
      if (!Under(o, controller->levelContainer.get())) continue;
      // A level may raise a piece above the screen on purpose, on a canvas of its own (a bulb
      // hidden in the top bar); the rules are for the rest.
      if (Canvas* own = item.canvas; own && own->overrideSorting && Under(own->gameObject(), controller->levelContainer.get()))
        continue;
      Rect r = ScreenRect(item.graphic);
      // A mask shows only what lies inside it (a tray scrolled part way off the screen).
      if (item.clipped) {
        r = Rect::MinMaxRect(std::max(r.xMin(), item.clip.xMin()), std::max(r.yMin(), item.clip.yMin()),
                             std::min(r.xMax(), item.clip.xMax()), std::min(r.yMax(), item.clip.yMax()));
        if (r.width <= 0 || r.height <= 0) continue;
      }
      const bool backdrop = r.width >= safe.width - 1 && r.height >= safe.height - 1;
      if (backdrop) continue;
      objects.emplace_back(o->name, r);
      const std::string out = Outside(r, safe);
      EXPECT_TRUE(out.empty()) << level << ": " << o->name << " " << Describe(r) << " leaves the safe area" << out;
      EXPECT_LE(r.yMax(), topBarBottom + kSlack)
          << level << ": " << o->name << " reaches into the top bar by " << r.yMax() - topBarBottom << " pixels";
    }
    EXPECT_GT(objects.size(), 0u) << level << " draws nothing";
    // Texts once the level has settled: the control panel and its answer buttons slide and pop
    // in over the first frames, as a player sees them two thirds of a second in.
    for (int i = 0; i < 40; ++i) Frame();
    CheckTexts(Texts(DrawList::Build(world), nullptr), level);

    // The title, in every language: it fits its rect, below the bar, and no object covers it.
    for (const auto& supported : LocaleService::SupportedLanguages()) {
      LocaleService::Instance().SetLanguage(supported.name);
      controller->LoadLevel(position);
      Frame();
      TextLabel* title = Title();
      ASSERT_NE(title, nullptr) << level << " " << supported.name;
      const std::string where = level + " in " + supported.name;
      EXPECT_TRUE(title->textInfo().fits) << where << ": the title '" << title->text << "' does not fit";
      const Rect ink = InkRect(title);
      EXPECT_LE(ScreenRect(title).yMax(), topBarBottom + kSlack)
          << where << ": the title reaches into the top bar by " << ScreenRect(title).yMax() - topBarBottom;
      const std::string out = Outside(ink, safe);
      EXPECT_TRUE(out.empty()) << where << ": the title '" << title->text << "' leaves the safe area" << out;
      for (const auto& [object, rect] : objects) {
        const std::string overlap = Overlap(ink, rect);
        EXPECT_TRUE(overlap.empty()) << where << ": " << object << " " << Describe(rect)
                                     << " covers the title '" << title->text << "' " << Describe(ink) << " by "
                                     << overlap;
      }
    }
  }
  LocaleService::Instance().SetLanguage(language);
}

TEST_P(LevelLayoutTest, EveryScreenKeepsItsTextsInTheSafeAreaAndApartInEveryLanguage) {
  const std::string shape = GetParam().name;
  std::vector<GameObject*> screens;
  for (const char* name : {"CompletePanel", "RateUs", "HintPopup", "PictureHintPopup", "GetMoreKeysPopup",
                           "NeedMoreKeysPopup", "SkipPopup", "AdNotReadyPopup", "LevelList"}) {
    Transform* t = window->transform()->Find(name);
    ASSERT_NE(t, nullptr) << name;
    screens.push_back(t->gameObject());
  }
  const std::string language = LocaleService::Instance().CurrentLanguage();
  for (const auto& supported : LocaleService::SupportedLanguages()) {
    LocaleService::Instance().SetLanguage(supported.name);
    Frame();
    CheckTexts(Texts(DrawList::Build(world), window->transform()->Find("SafeArea/TopPanel")),
               shape + " top bar in " + supported.name);
    for (GameObject* screen : screens) {
      const bool was = screen->activeSelf();
      screen->SetActive(true);
      Frame();
      CheckTexts(Texts(DrawList::Build(world), screen->transform()), shape + " " + screen->name + " in " + supported.name);
      screen->SetActive(was);
    }
  }
  LocaleService::Instance().SetLanguage(language);
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, LevelLayoutTest, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<PhoneShape>& info) { return std::string(info.param.name); });
}  // namespace
