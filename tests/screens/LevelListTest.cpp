// The level list and the recycling scroll list under it: rows of three with a closing entry,
// each entry's looks and button, the row shown first, and a list that keeps only the rows on
// screen alive however far it scrolls.

#include "engine/input/Button.h"
#include "engine/render/Canvas.h"
#include "engine/render/GraphicRaycaster.h"
#include "engine/render/RectTransform.h"
#include "screens/CollectionScroller.h"
#include "tests/screens/GameScreenFixture.h"

using namespace screens_test;

namespace {
/// Rows of one height, counted as they are asked for.
class Rows : public ScrollListDelegate {
 public:
  int count = 1000;
  float height = 300;
  Ref<ScrollCellView> cell;
  int asked = 0;
  int GetNumberOfCells(ScrollList&) override { return count; }
  float GetCellViewSize(ScrollList&, int) override { return height; }
  // The tests keep the template cell inactive, so the view is switched on here before it goes back
  // to the list. Asking the list for the view, rather than cloning the cell, is what lets the list
  // hand back one that has scrolled off.
  ScrollCellView* GetCellView(ScrollList& list, int, int) override {
    ++asked;
    ScrollCellView* view = list.GetCellView(cell.get());
    view->gameObject()->SetActive(true);
    return view;
  }
};

class LevelListTest : public GameScreenTest {
 protected:
  void SetUp() override {
    GameScreenTest::SetUp();
    StartGame();
    // An overlay canvas of the screen's pixels, with pointer hits on its graphics.
    GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    EventSystem::Get().AddRaycaster(std::make_unique<GraphicRaycaster>());
    panel = GameObject::CreateWith<RectTransform>("LevelList", canvas->transform());
    // The panel stays closed while it is wired, so the widget has its scroller before a test opens
    // it with SetActive(true).
    panel->SetActive(false);
    listObject = GameObject::CreateWith<RectTransform>("List", panel->transform());
    // At 300 a row, a height of 1500 shows exactly five rows when the scroll position is on a row
    // boundary.
    static_cast<RectTransform*>(listObject->transform())->SetSizeDelta({960, 1500});
    list = listObject->AddComponent<ScrollList>();
    widget = panel->AddComponent<LevelListWidget>();
    widget->scroller = list;

    GameObject* templates = GameObject::Create("Templates", screen->transform());
    // Only the parent is switched off. The entry and row keep their own active flag, which
    // Entries() looks at in the rows on show.
    templates->SetActive(false);
    GameObject* entryObject = GameObject::CreateWith<RectTransform>("Entry", templates->transform());
    entry = entryObject->AddComponent<LevelCollectionItem>();
    entry->levelNumberText = Make<TextLabel>("Number", entryObject->transform());
    entry->timerText = Make<TextLabel>("Timer", entryObject->transform());
    entry->errorText = Make<TextLabel>("ErrorText", entryObject->transform());
    entry->levelComplete = Object("Complete", entryObject->transform());
    entry->activeObject = Object("Unlocked", entryObject->transform());
    entry->deActiveObject = Object("Locked", entryObject->transform());
    entry->current = Object("Current", entryObject->transform());
    entry->error = Object("Error", entryObject->transform());
    GameObject* rowObject = GameObject::CreateWith<RectTransform>("Row", templates->transform());
    LevelGroupItem* row = rowObject->AddComponent<LevelGroupItem>();
    row->levelCollectionItemPrefab = entry;

    scroller = listObject->AddComponent<CollectionScroller>();
    scroller->scroller = list;
    scroller->LevelGroupItemPrefab = row;
  }
  // Replaces the level order with 1 to `count`, so a level's number equals its position and the
  // tests can use one for the other. Call it before LoadData(), which builds the rows.
  void UseLevels(int count) {
    auto& order = GameSettings::Instance()->levelOrders;
    order.clear();
    for (int n = 1; n <= count; ++n) order.push_back(n);
  }
  // A row that is not there, or data of another kind, throws here and fails the test instead of
  // being read as something else.
  const LevelGroupCollectionData& Row(size_t k) {
    return dynamic_cast<const LevelGroupCollectionData&>(*scroller->_data.at(k));
  }
  /// The entries the list shows now, by position.
  std::map<int, LevelCollectionItem*> Entries() {
    // Collects the active entries from the cells that are alive now, so positions scrolled off
    // screen are missing. Indexing the result with a missing position adds a null pointer, so
    // callers must stick to rows on show. Call it again after a reload, since a view may then
    // stand for another position.
    std::map<int, LevelCollectionItem*> out;
    for (auto& [index, view] : list->ActiveCells())
      for (int k = 0; k < view->transform()->childCount(); ++k)
        if (auto* e = view->transform()->GetChild(k)->gameObject()->GetComponent<LevelCollectionItem>();
            e && e->gameObject()->activeSelf())
          out[e->_level] = e;
    return out;
  }
  // `completed` counts finished positions and `lastLoaded` picks the one marked as current. With
  // (2, 3), positions 1 and 2 are complete, 3 is unlocked and current, and 4 is locked. Call it
  // before LoadData() for the entries to show it.
  void SetProgress(int completed, int lastLoaded) {
    Profile().levelCompleteCount.SetValue(completed);
    Profile().lastLoadedLevel.SetValue(lastLoaded);
    Profile().Save();
  }

  GameObject* panel = nullptr;
  GameObject* listObject = nullptr;
  ScrollList* list = nullptr;
  LevelListWidget* widget = nullptr;
  LevelCollectionItem* entry = nullptr;
  CollectionScroller* scroller = nullptr;
};
}  // namespace

TEST_F(LevelListTest, RowsOfThreeEndWithTheComingSoonEntry) {
  // The closing entry takes a place of its own: 8 levels make 9 entries, three full rows; 9 make
  // 10, so a fourth row holds one; 1 makes 2, a single row of two.
  struct Case {
    int levels;
    size_t rows;
    size_t lastRowEntries;
  } cases[] = {{8, 3, 3}, {9, 4, 1}, {1, 1, 2}};
  for (const auto& c : cases) {
    UseLevels(c.levels);
    scroller->LoadData();
    ASSERT_EQ(scroller->_data.size(), c.rows) << c.levels;
    EXPECT_EQ(Row(c.rows - 1).levelCollectionDatas.size(), c.lastRowEntries) << c.levels;
    // The closing entry carries the number after the last level, for example 9 when there are 8.
    EXPECT_EQ(Row(c.rows - 1).levelCollectionDatas.back().levelNumber, c.levels + 1) << c.levels;
    EXPECT_EQ(scroller->GetCellViewSize(*list, 0), 300);
  }
}

TEST_F(LevelListTest, EntriesShowTimeLocksCurrentAndSkipErrors) {
  // 75.4 seconds must read 01:15: one minute and 15 seconds, with the fraction dropped.
  UserDBManager::userCompleteLevel->SetCompleteLevel(1, 75.4f, "");
  // A level with an error id in place of a time is a skipped one. The id is looked up in the
  // locale service, so its text is set before the rows are loaded.
  UserDBManager::userCompleteLevel->SetCompleteLevel(2, 0, "need_accelerometer");
  Core::Services::LocaleService::Instance().SetString("need_accelerometer", "No motion sensor");
  SetProgress(2, 3);
  scroller->LoadData();
  auto entries = Entries();
  // Eight levels and the closing entry make nine. Stopping here keeps the lookups below from
  // dereferencing a null entry.
  ASSERT_GE(entries.size(), 9u);
  // The panel is still closed in this test, so an object's own flag is checked, not whether it is
  // active together with its parents.
  auto shown = [](const Ref<GameObject>& o) { return o->activeSelf(); };

  EXPECT_EQ(entries[1]->timerText->text, "01:15");
  EXPECT_TRUE(shown(entries[1]->levelComplete));
  EXPECT_TRUE(shown(entries[2]->levelComplete)) << "a skipped level counts as complete";
  EXPECT_TRUE(shown(entries[2]->error));
  EXPECT_EQ(entries[2]->errorText->text, "No motion sensor");
  EXPECT_TRUE(shown(entries[3]->activeObject)) << "the next position is unlocked";
  EXPECT_TRUE(shown(entries[3]->current));
  EXPECT_FALSE(shown(entries[3]->levelComplete));
  EXPECT_TRUE(shown(entries[4]->deActiveObject)) << "the one after is locked";
  EXPECT_FALSE(shown(entries[4]->current));
  EXPECT_EQ(entries[9]->levelNumberText->text, "Coming soon!");
  EXPECT_TRUE(shown(entries[9]->deActiveObject));
}

TEST_F(LevelListTest, ALockedEntryLoadsNothingAnUnlockedOneLoadsItsLevelAndClosesTheList) {
  // Level 1 is loaded while 3 is the highest one unlocked, so a click that loads something shows
  // up as a changed level index.
  SetProgress(2, 1);
  panel->SetActive(true);
  scroller->LoadData();
  auto entries = Entries();
  entries[4]->OnLoadLevelButtonClicked();
  // The two frames give a load time to happen; checked at once, a wrongly started one could go
  // unnoticed.
  Frames(2);
  EXPECT_EQ(controller->_levelIndex, 1);
  EXPECT_TRUE(panel->activeSelf());
  entries[9]->OnLoadLevelButtonClicked();  // coming soon, with levels still to play
  Frames(2);
  EXPECT_EQ(controller->_levelIndex, 1);
  entries[3]->OnLoadLevelButtonClicked();
  Frames(2);
  EXPECT_EQ(controller->_levelIndex, 3);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(LevelListTest, OpeningTheListJumpsToTheCurrentPositionsRow) {
  // Away from the end the row is the position's own, counted from 0: (10 - 1) / 3 = 3. Near the
  // end it is held back: position 30 of 30 lies in row 9 but 7 is expected, and 5 of 5 lies in row
  // 1 but 0 is expected.
  struct Case {
    int position, levels, row;
  } cases[] = {{1, 8, 0}, {10, 30, 3}, {30, 30, 7}, {5, 5, 0}};
  for (const auto& c : cases) EXPECT_EQ(LevelListWidget::RowToShow(c.position, c.levels), c.row) << c.position;

  UseLevels(30);
  scroller->LoadData();
  // The level is loaded before the panel opens, because opening is what makes the list jump.
  // Position 10 is in row 3, which starts at 3 * 300 = 900.
  controller->LoadLevel(10);
  Frames(2);
  panel->SetActive(true);
  EXPECT_EQ(list->ActiveCells().begin()->first, 3);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 900);
}

TEST_F(LevelListTest, AThousandRowsKeepOnlyTheVisibleCellsAlive) {
  GameObject* cellObject = GameObject::CreateWith<RectTransform>("Cell", screen->transform());
  cellObject->SetActive(false);
  Rows rows;
  rows.cell = cellObject->AddComponent<ScrollCellView>();
  // The list now takes its rows from the counting delegate instead of the level data, and
  // ReloadData() below builds the cells from it.
  list->delegate = &rows;
  panel->SetActive(true);
  list->ReloadData(0);
  EXPECT_EQ(list->ActiveCells().size(), 5u) << "1500 high: rows 0 to 4";
  // A step of 137 does not divide 300, so the view stops at many different offsets within a row.
  // The scroll range is 1000 * 300 - 1500 = 298500, which makes 2179 stops.
  for (float p = 0; p <= list->ScrollSize(); p += 137) {
    list->SetScrollPosition(p);
    // Between row boundaries a sixth row shows: at 137 the view spans 137 to 1637 and touches rows
    // 0 to 5.
    ASSERT_LE(list->ActiveCells().size(), 6u) << p;
  }
  EXPECT_LE(list->CreatedCellCount(), 7) << "views are reused, not made per row";
  // Asking once as each row comes in takes about 1000 requests. Asking for even one view at each
  // of the 2179 stops would break this limit.
  EXPECT_LT(rows.asked, 2000);

  list->JumpToDataIndex(500);
  EXPECT_EQ(list->ActiveCells().begin()->first, 500);
  auto* top = static_cast<RectTransform*>(list->ActiveCells().begin()->second->transform());
  // Row 500 starts 150000 into the content, yet its cell sits at 0: cells are placed relative to
  // the view, not to the whole content.
  EXPECT_FLOAT_EQ(top->anchoredPosition().y, 0);
  // Row 999 starts at 299700, beyond the furthest scroll position of 298500, so it cannot reach
  // the top and ends up as the last row on show.
  list->JumpToDataIndex(999);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), list->ScrollSize()) << "the end stops the jump";
  EXPECT_EQ(list->ActiveCells().rbegin()->first, 999);
  // `rows` is a local and dies with the test body, while the list lives on until the fixture is
  // torn down. The pointer must not outlast it.
  list->delegate = nullptr;
}

// Let go after a flick, the list glides on: it moves every frame by less than the frame before
// until it stops. A flick toward an end stops at that end; a finger on a gliding list stops it.
TEST_F(LevelListTest, LetGoTheListGlidesSlowingFrameByFrameAndStopsAtTheEnds) {
  GameObject* cellObject = GameObject::CreateWith<RectTransform>("Cell", screen->transform());
  cellObject->SetActive(false);
  Rows rows;
  // Forty rows give a scroll range of 40 * 300 - 1500 = 10500, so a glide from 3000 has room to
  // stop by itself before the end.
  rows.count = 40;
  rows.cell = cellObject->AddComponent<ScrollCellView>();
  listObject->AddComponent<Image>();  // what the finger presses
  list->delegate = &rows;
  panel->SetActive(true);
  list->ReloadData(0);
  Vector3 corners[4];
  static_cast<RectTransform*>(listObject->transform())->GetWorldCorners(corners);
  // Corners 0 and 2 are diagonal, so their average is the centre. On an overlay canvas world units
  // are screen pixels, and the point serves as a pointer position as it is.
  const Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
  // Six frames of `perFrame` pixels up the screen (negative: down), then the finger lifts where it
  // stopped. Returns how far the list moved in the finger's last frame.
  auto flick = [&](float perFrame) {
    input->PointerDown(0, middle);
    Frames(1);
    float lastMove = 0;
    for (int i = 1; i <= 6; ++i) {
      const float before = list->ScrollPosition();
      // The offset is taken from the starting point, not from the last frame: at 40 a frame the
      // sixth move puts the finger 240 pixels away.
      input->PointerMove(0, middle + Vector2{0, perFrame * static_cast<float>(i)});
      Frames(1);
      lastMove = list->ScrollPosition() - before;
    }
    input->PointerUp(0);
    Frames(1);
    return lastMove;
  };

  list->SetScrollPosition(3000);
  const float lastMove = flick(40);
  std::vector<float> steps;
  // `last` is read before the frame runs, so each step is the movement of one frame. The 600
  // frames cover the glide and a long rest after it.
  for (float last = list->ScrollPosition(); steps.size() < 600; last = list->ScrollPosition()) {
    Frames(1);
    steps.push_back(list->ScrollPosition() - last);
  }
  ASSERT_GT(steps[0], 20) << "it glides on after the finger lifts";
  // The lift itself moves nothing; it must not cut the speed the finger had (about a third, once).
  EXPECT_GT(steps[0], 0.75f * lastMove) << "the glide starts near the finger's speed";
  // Counts the frames before the first one without forward movement. A list that never stopped
  // would give 600 and fail the next check.
  size_t moving = 0;
  while (moving < steps.size() && steps[moving] > 0) ++moving;
  ASSERT_LT(moving, 400u) << "it stops";
  for (size_t k = 1; k < moving; ++k) EXPECT_LT(steps[k], steps[k - 1]) << "frame " << k;
  for (size_t k = moving; k < steps.size(); ++k) ASSERT_EQ(steps[k], 0) << "frame " << k << " after it stopped";
  // The finger covers 6 * 40 = 240, so the glide alone has to add more than 300.
  EXPECT_GT(list->ScrollPosition(), 3000 + 240 + 300) << "the glide went on well past the drag";

  struct End {
    const char* what;
    // Both starts are 150 from their end, less than the 240 the finger travels, so the end is met
    // during the drag and the remaining speed must not carry the list past it.
    float from, perFrame, stop;
  } ends[] = {{"the bottom", list->ScrollSize() - 150, 40, list->ScrollSize()}, {"the top", 150, -40, 0}};
  for (const auto& e : ends) {
    list->SetScrollPosition(e.from);
    flick(e.perFrame);
    Frames(30);
    EXPECT_EQ(list->ScrollPosition(), e.stop) << e.what;
    Frames(30);
    EXPECT_EQ(list->ScrollPosition(), e.stop) << e.what << " stays";
  }

  list->SetScrollPosition(3000);
  flick(40);
  Frames(5);
  input->PointerDown(0, middle);
  Frames(2);
  // Read while the finger is still down, so the frames after the lift show that letting go does
  // not bring the old glide back.
  const float held = list->ScrollPosition();
  input->PointerUp(0);
  Frames(30);
  EXPECT_EQ(list->ScrollPosition(), held) << "a finger on the gliding list stops it";
  list->delegate = nullptr;
}

// The game screen reloads its list after a win and after a skip: the entries show the new
// completion and unlock the next position without the list being reopened.
TEST_F(LevelListTest, AWinAndASkipRedrawTheGameScreensList) {
  panel->transform()->SetParent(screen->transform());
  screen->levelListWidget = panel;
  // Nothing is complete yet, so position 2 starts out locked and the win on level 1 is what opens
  // it.
  SetProgress(0, 1);
  scroller->LoadData();
  panel->SetActive(true);
  auto entries = Entries();
  EXPECT_TRUE(entries[2]->deActiveObject->activeSelf());

  controller->currentLevel->finalTrigger->SetComplete();
  Frames(2);
  // The entries are collected again, since the reload may have given the rows other views.
  entries = Entries();
  EXPECT_TRUE(entries[1]->levelComplete->activeSelf()) << "the win";
  EXPECT_TRUE(entries[2]->activeObject->activeSelf()) << "unlocked by the win";

  controller->LoadLevel(2);
  Frames(2);
  // No frame runs between this call and the checks, so the list has to be redrawn within the call
  // itself.
  screen->OnSkipLevelAfterAd();
  entries = Entries();
  EXPECT_FALSE(entries[2]->levelComplete->activeSelf()) << "a skip is no completion";
  EXPECT_TRUE(entries[3]->activeObject->activeSelf()) << "unlocked by the skip";
  EXPECT_FALSE(entries[3]->deActiveObject->activeSelf());
}
