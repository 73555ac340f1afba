// The screens around the levels as a player reaches them, booted with the real scenes and played
// by scripted fingers: the menu from the game screen, the level list scrolled and a level started
// from it, the settings from the menu, the language stepped to Japanese, and back; the game
// screen's own level list.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextLabel.h"
#include "foundation/GameSettings.h"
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
#include "tests/support/GameOutput.h"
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
  // Scrolls the open `list` down past its first rows and taps an entry on screen where it is
  // drawn; its position, or 0 when there was none.
  int ScrollAndPickAnEntry(ScrollList* list) {
    Drag(0, -500, 300);
    Frames(120);  // the glide after the lift settles: a finger on a gliding list only stops it
    EXPECT_GT(list->ScrollPosition(), 600) << "the list scrolled";
    // An entry wholly inside the list's window, away from its edges, where a finger can tap it.
    Vector3 corners[4];
    static_cast<RectTransform*>(list->transform())->GetWorldCorners(corners);
    const float top = std::max(corners[0].y, corners[2].y), bottom = std::min(corners[0].y, corners[2].y);
    const float margin = (top - bottom) * 0.2f;
    LevelCollectionItem* entry = nullptr;
    for (auto& [row, view] : list->ActiveCells()) {
      auto* candidate = view->GetComponentInChildren<LevelCollectionItem>();
      const float y = candidate ? candidate->transform()->position().y : top;
      if (row >= 3 && !entry && y < top - margin && y > bottom + margin) entry = candidate;
    }
    if (!entry) return 0;
    const int level = entry->_level;
    const Vector3 at = Camera::main()->WorldToScreenPoint(entry->transform()->position());
    Tap(at.x - 540, at.y - 960);
    Frames(40);  // the level loads and the white shroud fades
    return level;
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
  // The device stand-ins write (the analytics lines among them) into the data folder that is set
  // when they are installed: this test's own.
  bool dataFolderSet = (DataFolder::Set(folder.path()), true);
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
  const int level = ScrollAndPickAnEntry(list);
  ASSERT_GT(level, 0) << "an entry on screen";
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
  // Captions that were hidden while the language changed show it too.
  EXPECT_EQ(TextAt(m, "Home/Buttons/Levels/Label"), LocaleService::Instance().GetString("menu_levels"));
  EXPECT_NE(TextAt(m, "Home/Buttons/Levels/Label"), "Levels");
  EXPECT_EQ(TextAt(m, "Home/RankCard/RankName"), LocaleService::Instance().GetString("iq_level_name_1"));

  // Recorded in the profile: the language, and the level picked from the list.
  EXPECT_EQ(UserDBManager::user->Current().language.value_or(""), "Japanese");
  EXPECT_EQ(UserDBManager::user->Current().lastLoadedLevel.GetValue(), level) << "the level picked from the list";
}

// The game screen's own level list: opened from the top panel over the level, scrolled, closed
// and opened again, and a level started from it; what the run recorded in the profile file and
// the analytics lines.
TEST_F(MenuScreensTest, APlayerStartsALevelFromTheGameScreensList) {
  UserRecord& user = UserDBManager::user->Current();
  user.levelCompleteCount.SetValue(40);
  user.Save();
  auto* game = WindowManager::GetWindowInstance<GameWindow>();
  ASSERT_TRUE(game);
  GameObject* panel = game->levelListWidget.get();
  ASSERT_TRUE(panel && !panel->activeSelf());
  auto* list = panel->GetComponentInChildren<ScrollList>(true);
  ASSERT_NE(list, nullptr);
  auto levelShown = [&] { return game->levelContainer->GetChild(0)->gameObject()->activeSelf(); };

  Tap(0, -200);  // the first level's button, then the complete panel's next-level button there
  Frames(250);
  Tap(0, -200);
  Frames(40);
  ASSERT_EQ(GameController::instance->_levelIndex, 2);
  const std::string second = GameController::instance->LevelName();

  Tap(-184, 850);  // the top panel's level list button
  ASSERT_TRUE(panel->activeInHierarchy());
  EXPECT_FALSE(levelShown()) << "the level's first part is hidden under the list";
  EXPECT_EQ(list->ScrollPosition(), 0) << "position 2 is on the first row";
  std::map<int, LevelCollectionItem*> entries;
  for (auto& [row, view] : list->ActiveCells())
    for (auto* e : view->GetComponentsInChildren<LevelCollectionItem>()) entries[e->_level] = e;
  ASSERT_TRUE(entries.count(1) && entries.count(2));
  EXPECT_TRUE(entries[1]->levelComplete->activeSelf()) << "the win is in the list";
  EXPECT_TRUE(entries[1]->timerText->gameObject()->activeSelf());
  EXPECT_TRUE(entries[2]->current->activeSelf());

  Tap(440, 850);  // the list's close button
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(levelShown());
  EXPECT_EQ(GameController::instance->_levelIndex, 2) << "closing loads nothing";

  Tap(-184, 850);
  ASSERT_TRUE(panel->activeInHierarchy());
  const int level = ScrollAndPickAnEntry(list);
  ASSERT_GT(level, 0) << "an entry on screen";
  EXPECT_EQ(GameController::instance->_levelIndex, level);
  const std::string picked = GameController::instance->LevelName();
  EXPECT_FALSE(panel->activeSelf()) << "the list closes as the level begins to load";
  EXPECT_TRUE(levelShown());

  Tap(-184, 850);  // opened again, it shows the row of the level being played
  ASSERT_TRUE(panel->activeInHierarchy());
  ASSERT_LT(level, static_cast<int>(GameSettings::Instance()->levelOrders.size()) - 7) << "far from the end";
  ASSERT_FALSE(list->ActiveCells().empty());
  EXPECT_EQ(list->ActiveCells().begin()->first, (level - 1) / 3);
  Tap(440, 850);

  const auto db = folder.path() / "user.db";
  EXPECT_EQ(Rows(db, "SELECT value FROM User WHERE id = 1 AND field = 'lastLoadedLevel'"),
            (std::vector<std::string>{std::to_string(level)}));
  EXPECT_EQ(Rows(db, "SELECT COUNT(DISTINCT id) FROM UserCompleteLevel WHERE field = 'time'"),
            (std::vector<std::string>{"1"}))
      << "only the level that was won";
  std::vector<std::string> starts;
  for (const auto& line : Lines(folder.path() / "analytics" / "YandexMetricaProvider.jsonl"))
    if (line.value("event", "") == "level_start")
      starts.push_back(line["params"].value("level_name", "") + " " + line["params"].value("start_type", ""));
  EXPECT_EQ(starts, (std::vector<std::string>{"level_1 new_game", second + " repeat_game", picked + " repeat_game"}));
  const std::vector<std::string> events = LevelEvents(folder.path());
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), "level_start:" + picked + ":") << "the level left for the list reports no finish";
}
