// Every level of the play order as the game shows it: booted with the real scenes, each level's
// first frame is drawn off screen and every level object must lie on the screen, below the top
// bar unless it is a full-screen backdrop, with its title fitting below the bar in every language.

#include <gtest/gtest.h>

#include <cmath>

#include "app/App.h"
#include "engine/core/Core.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphic.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderTarget.h"
#include "engine/render/Canvas.h"
#include "engine/render/TextLabel.h"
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
constexpr float kTopBar = 220;  // canvas units (screen pixels at 1080 x 1920)

bool Under(const GameObject* o, const Transform* container) {
  for (const Transform* t = o->transform(); t; t = t->parent())
    if (t == container) return true;
  return false;
}

// The screen rect that a graphic's rect covers, pixels from the bottom left.
Rect ScreenRect(const DrawItem& item) {
  const Rect r = item.graphic->rectTransform()->rect();
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (Vector2 c : {r.min(), Vector2{r.xMin(), r.yMax()}, r.max(), Vector2{r.xMax(), r.yMin()}}) {
    const Vector2 p = item.localToScreen * c;
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

class LevelLayoutTest : public testing::Test {
 protected:
  void SetUp() override {
    DataFolder::Set(folder.path());
    AddSystems(world);
    world.AddSystem(std::make_unique<RenderSystem>(SdlRenderTarget::CreateOffscreen(1080, 1920), true));
    Boot(world, Options{});
    for (int i = 0; i < 120 && !(GameController::instance && GameController::instance->currentLevel); ++i) Frame();
    ASSERT_TRUE(GameController::instance && GameController::instance->currentLevel);
    for (int i = 0; i < 30; ++i) Frame();  // the white shroud fades, the start-up settles
  }
  void TearDown() override { world.Quit(); }
  void Frame() { world.Frame(1.0f / 60.0f); }

  TempFolder folder;
  DesktopControls device = Platform::InstallDesktop(false);
  World world;
};

TEST_F(LevelLayoutTest, EveryLevelDrawsOnTheScreenBelowTheTopBarWithItsTitleFittingInEveryLanguage) {
  GameController* controller = GameController::instance.get();
  GameWindow* window = controller->gameWindow.get();
  ASSERT_NE(window, nullptr);
  const int count = static_cast<int>(GameSettings::Instance()->levelOrders.size());
  for (int position = 1; position <= count + 1; ++position) {  // the last: the fallback level
    controller->LoadLevel(position);
    Frame();  // the level's first frame, drawn
    const std::string level = controller->currentLevel ? controller->currentLevel->gameObject()->name : "none";
    SCOPED_TRACE(level);
    const DrawList list = DrawList::Build(world);
    int drawn = 0;
    for (const DrawItem& item : list.items()) {
      if (!item.graphic || !item.graphic->rectTransform()) continue;
      GameObject* o = item.graphic->gameObject();
      if (!Under(o, controller->levelContainer.get()) && !Under(o, window->levelContainer.get())) continue;
      // A level may raise a piece above the screen on purpose, on a canvas of its own (a bulb
      // hidden in the top bar); the rules are for the rest.
      if (Canvas* own = item.canvas; own && own->overrideSorting && Under(own->gameObject(), controller->levelContainer.get()))
        continue;
      ++drawn;
      const Rect r = ScreenRect(item);
      EXPECT_TRUE(r.xMin() >= -0.5f && r.yMin() >= -0.5f && r.xMax() <= 1080.5f && r.yMax() <= 1920.5f)
          << o->name << " is drawn off the screen";
      const bool backdrop = r.width >= 1079 && r.height >= 1919;
      EXPECT_TRUE(backdrop || r.yMax() <= 1920 - kTopBar + 0.5f) << o->name << " reaches into the top bar";
    }
    EXPECT_GT(drawn, 1);

    // The title sits below the bar and fits its rect in every language.
    TextLabel* title = nullptr;
    for (int i = 0; i < window->levelContainer->childCount() && !title; ++i)
      title = window->levelContainer->GetChild(i)->GetComponent<TextLabel>();
    ASSERT_NE(title, nullptr);
    const std::string language = LocaleService::Instance().CurrentLanguage();
    for (const auto& supported : LocaleService::SupportedLanguages()) {
      LocaleService::Instance().SetLanguage(supported.name);
      controller->LoadLevel(position);
      Frame();
      title = nullptr;
      for (int i = 0; i < window->levelContainer->childCount() && !title; ++i)
        title = window->levelContainer->GetChild(i)->GetComponent<TextLabel>();
      ASSERT_NE(title, nullptr) << supported.name;
      EXPECT_TRUE(title->textInfo().fits) << supported.name << ": '" << title->text << "' does not fit";
      DrawItem item;
      item.graphic = title;
      item.localToScreen = title->canvas()->WorldToScreen() * Affine2D::LocalToWorld(*title->transform());
      EXPECT_LE(ScreenRect(item).yMax(), 1920 - kTopBar + 0.5f) << supported.name;
    }
    LocaleService::Instance().SetLanguage(language);
  }
}
}  // namespace
