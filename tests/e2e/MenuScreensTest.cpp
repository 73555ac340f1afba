// The screens around the levels as a player reaches them, booted with the real scenes and played
// by scripted fingers: the menu from the game screen, the level list scrolled and a level started
// from it, the settings from the menu, the language stepped to Japanese, and back.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextLabel.h"
#include "foundation/LocaleService.h"
#include "game/BaseLevel.h"
#include "game/GameController.h"
#include "platform/DataFolder.h"
#include "platform/Platform.h"
#include "screens/CollectionScroller.h"
#include "screens/GameWindow.h"
#include "screens/MenuWindow.h"
#include "screens/SettingsWindow.h"
#include "screens/WindowManager.h"
#include "storage/UserDBManager.h"
#include "tests/support/TempFolder.h"

using Core::Services::LocaleService;

namespace {
class MenuScreensTest : public testing::Test {
 protected:
  void SetUp() override {
    DataFolder::Set(folder.path());
    AddSystems(world);
    world.AddSystem(std::make_unique<RenderSystem>(nullptr, false));
    Boot(world, Options{});
    input = world.GetSystem<InputSystem>();
    for (int i = 0; i < 120 && !(GameController::instance && GameController::instance->currentLevel); ++i) Frame();
    ASSERT_TRUE(GameController::instance && GameController::instance->currentLevel);
    Frames(30);
  }
  void TearDown() override { world.Quit(); }
  void Frame() { world.Frame(1.0f / 60.0f); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Fingers in canvas units from the centre of the 1080 x 1920 screen.
  static Vector2 Pixels(float x, float y) { return {540 + x, 960 + y}; }
  void Tap(float x, float y) {
    input->PointerDown(0, Pixels(x, y));
    Frames(2);
    input->PointerUp(0);
    Frames(3);
  }
  void Drag(float x, float fromY, float toY) {
    input->PointerDown(0, Pixels(x, fromY));
    Frame();
    for (int i = 1; i <= 12; ++i) {
      input->PointerMove(0, Pixels(x, fromY + (toY - fromY) * static_cast<float>(i) / 12));
      Frame();
    }
    input->PointerUp(0);
    Frames(60);
  }
  static bool Open(const Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static std::string TextAt(const GameObject* root, const std::string& path) {
    const Transform* t = root->transform();
    size_t start = 0;
    while (t && start <= path.size()) {
      const size_t slash = path.find('/', start);
      const std::string name = path.substr(start, slash - start);
      const Transform* next = nullptr;
      for (int k = 0; k < t->childCount(); ++k)
        if (t->GetChild(k)->gameObject()->name == name) next = t->GetChild(k);
      t = next;
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    const TextLabel* label = t ? t->gameObject()->GetComponent<TextLabel>() : nullptr;
    return label ? label->text : "<no label at " + path + ">";
  }

  TempFolder folder;
  DesktopControls device = Platform::InstallDesktop(false);
  World world;
  InputSystem* input = nullptr;
};
}  // namespace

TEST_F(MenuScreensTest, APlayerStartsALevelFromTheMenuListAndSwitchesTheLanguageToJapanese) {
  UserRecord& user = UserDBManager::user->Current();
  user.levelCompleteCount.SetValue(40);  // a player far into the game: every entry unlocked
  user.Save();

  auto* game = WindowManager::GetWindowInstance<GameWindow>();
  auto* menu = WindowManager::GetWindowInstance<MenuWindow>();
  auto* settings = WindowManager::GetWindowInstance<SettingsWindow>();
  ASSERT_TRUE(game && menu && settings);

  Tap(-290, 850);  // the top panel's menu button
  ASSERT_TRUE(Open(menu));
  EXPECT_FALSE(Open(game));

  Tap(-390, -670);  // the level list
  GameObject* levels = menu->levelListWidget.get();
  ASSERT_TRUE(levels->activeInHierarchy());
  auto* list = levels->GetComponentInChildren<ScrollList>();
  Drag(0, -500, 300);
  EXPECT_GT(list->ScrollPosition(), 600) << "the list scrolled";

  // An entry on screen now, tapped where it is drawn.
  LevelCollectionItem* entry = nullptr;
  for (auto& [row, view] : list->ActiveCells())
    if (row >= 3 && !entry) entry = view->GetComponentInChildren<LevelCollectionItem>();
  ASSERT_NE(entry, nullptr);
  const Vector3 at = Camera::main()->WorldToScreenPoint(entry->transform()->position());
  const int level = entry->_level;
  Tap(at.x - 540, at.y - 960);
  Frames(40);  // the level loads and the white shroud fades
  EXPECT_EQ(GameController::instance->_levelIndex, level);
  EXPECT_TRUE(Open(game)) << "the level plays on the game screen";
  EXPECT_FALSE(Open(menu));

  Tap(-290, 850);
  ASSERT_TRUE(Open(menu));
  Tap(-440, 850);  // the menu's settings button
  ASSERT_TRUE(Open(settings));
  for (int press = 0; press < 9 && LocaleService::Instance().CurrentLanguage() != "Japanese"; ++press) Tap(220, 30);
  EXPECT_EQ(LocaleService::Instance().CurrentLanguage(), "Japanese");

  GameObject* s = settings->gameObject();
  EXPECT_EQ(TextAt(s, "TopBar/Title"), "設定");
  EXPECT_EQ(TextAt(s, "Card/Language/Button/Label"), "日本語");
  EXPECT_EQ(TextAt(s, "Card/Music/Label"), "音楽");

  Tap(-440, 850);  // back to the menu
  ASSERT_TRUE(Open(menu));
  GameObject* m = menu->gameObject();
  EXPECT_EQ(TextAt(m, "Home/Play/Label"), "プレイ");
  EXPECT_EQ(TextAt(m, "Home/RankCard/RankName"), LocaleService::Instance().GetString("iq_level_name_1"));

  // Recorded in the profile: the language, and the level picked from the list.
  EXPECT_EQ(UserDBManager::user->Current().language.value_or(""), "Japanese");
  EXPECT_EQ(UserDBManager::user->Current().lastLoadedLevel.GetValue(), level) << "the level picked from the list";
}
