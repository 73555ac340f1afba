/*
 * Builds the level list in rows of three and shows each entry according to the player's progress.
 * LoadData fills _data before reloading the ScrollList, and the delegate methods answer from that
 * vector by index. GetCellView passes a row to its cell view, and LevelGroupItem deals the row's
 * entries out to its children. Each entry combines its own data with the level count, the
 * completed count and the last loaded level, which are read afresh when needed. A tap on an open
 * entry closes the panel and loads that level.
 */
#include "screens/CollectionScroller.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/data/Template.h"
#include "engine/render/TextLabel.h"
#include "foundation/DateTimeExtensions.h"
#include "foundation/GameSettings.h"
#include "foundation/LocaleService.h"
#include "game/GameController.h"
#include "screens/ScreenSounds.h"
#include "screens/ShowHide.h"
#include "storage/UserDBManager.h"

using Core::Services::LocaleService;

namespace {
// Without settings the count is 0, so AddData builds just the "Coming soon!" entry.
int LevelCount() {
  GameSettings* settings = GameSettings::Instance();
  return settings ? static_cast<int>(settings->levelOrders.size()) : 0;
}
// With no user loaded nothing counts as completed, which leaves only level 1 open.
int CompletedCount() { return UserDBManager::user ? UserDBManager::user->Current().levelCompleteCount.GetValue() : 0; }
int LastLoadedLevel() { return UserDBManager::user ? UserDBManager::user->Current().lastLoadedLevel.GetValue() : 0; }
}  // namespace

// ---- one entry ----

void LevelCollectionItem::OnEnable() {
  // Refreshes only the current marker; the other parts keep what the last SetData gave them.
  SetShown(current, CompletedCount() + 1 >= _level && LastLoadedLevel() == _level);
}

void LevelCollectionItem::SetData(const LevelCollectionData* data) {
  // Null data hides the children and leaves _level as it was.
  for (int k = 0; k < transform()->childCount(); ++k) transform()->GetChild(k)->gameObject()->SetActive(data != nullptr);
  if (!data) return;
  _level = data->levelNumber;
  const int levels = LevelCount();
  const int completed = CompletedCount();
  // The entry past the last level has no timer, result or error. It looks active only once all
  // levels are completed.
  if (_level > levels) {
    if (TextLabel* t = levelNumberText.get()) t->SetText("Coming soon!");
    SetShown(timerText, false);
    SetShown(levelComplete, false);
    SetShown(error, false);
    SetShown(current, false);
    SetShown(activeObject, completed >= levels);
    SetShown(deActiveObject, completed < levels);
    return;
  }
  // With 4 levels completed, level 5 is open (4 + 1 < 5 is false) and level 6 is locked.
  const bool locked = completed + 1 < _level;
  if (TextLabel* t = levelNumberText.get()) t->SetText(std::to_string(_level));
  if (TextLabel* t = timerText.get()) t->SetText(DateTimeExtensions::TimeSpanToString(static_cast<int>(std::lround(data->time))));
  SetShown(timerText, data->isComplete && !locked);
  SetShown(levelComplete, data->isComplete && !locked);
  // Exactly one of levelComplete, activeObject and deActiveObject is switched on: finished, open
  // or locked.
  SetShown(activeObject, !data->isComplete && !locked);
  SetShown(deActiveObject, locked);
  SetShown(current, !locked && LastLoadedLevel() == _level);
  SetShown(error, !data->error.empty());
  // The stored error is a text key, translated here; an empty one clears the label so that a
  // reused entry keeps no old message.
  if (TextLabel* t = errorText.get()) t->SetText(data->error.empty() ? "" : LocaleService::Instance().GetString(data->error));
}

void LevelCollectionItem::OnLoadLevelButtonClicked() {
  const int levels = LevelCount();
  const int completed = CompletedCount();
  // Progress is tested again at the tap, so the answer doesn't depend on what SetData last
  // displayed.
  const bool unlocked = _level > 0 && completed + 1 >= _level && _level <= levels;
  // With 10 levels all completed, the "Coming soon!" entry 11 can be tapped too and passes 11 to
  // LoadLevel.
  const bool allDone = completed >= levels && _level > levels;
  if (!unlocked && !allDone) {
    PlayScreenSound(SoundTypes::ErrorElement);
    return;
  }
  CloseLevelListWidget();
  PlayTap();
  if (GameController* c = GameController::instance.get()) c->LoadLevel(_level);
}

void LevelCollectionItem::CloseLevelListWidget() {
  // Climbs to the nearest ancestor holding a LevelListWidget and hides that one; if there is none,
  // nothing is closed.
  for (Transform* t = transform()->parent(); t; t = t->parent())
    if (t->gameObject()->GetComponent<LevelListWidget>()) {
      t->gameObject()->SetActive(false);
      return;
    }
}

void LevelCollectionItem::Describe(Fields<LevelCollectionItem> f) {
  f("levelNumberText", &LevelCollectionItem::levelNumberText)("timerText", &LevelCollectionItem::timerText);
  f("levelComplete", &LevelCollectionItem::levelComplete)("activeObject", &LevelCollectionItem::activeObject);
  f("deActiveObject", &LevelCollectionItem::deActiveObject)("current", &LevelCollectionItem::current);
  f("error", &LevelCollectionItem::error)("errorText", &LevelCollectionItem::errorText);
  f.method("OnLoadLevelButtonClicked", &LevelCollectionItem::OnLoadLevelButtonClicked);
}

// ---- a row of three ----

void LevelGroupItem::SetData(const BaseCollectionData* data) {
  const auto* row = dynamic_cast<const LevelGroupCollectionData*>(data);
  // The three entries are created on the first call only; later calls refill the same children.
  if (transform()->childCount() == 0)
    if (LevelCollectionItem* original = levelCollectionItemPrefab.get())
      for (int k = 0; k < 3; ++k) Instantiate(original, transform())->gameObject()->SetActive(true);
  // Null data, or data of another row type, counts as zero entries and hides all children.
  const size_t entries = row ? row->levelCollectionDatas.size() : 0;
  for (int k = 0; k < transform()->childCount(); ++k) {
    GameObject* child = transform()->GetChild(k)->gameObject();
    auto* entry = child->GetComponent<LevelCollectionItem>();
    const bool filled = static_cast<size_t>(k) < entries;
    child->SetActive(filled);
    // A last row with fewer than three entries passes null to the children left over.
    if (entry) entry->SetData(filled ? &row->levelCollectionDatas[static_cast<size_t>(k)] : nullptr);
  }
}

// ---- the delegate ----

void CollectionScroller::OnDestroy() {
  // The pointer is cleared only while it still names this object, so a delegate set by someone
  // else survives.
  if (ScrollList* list = scroller.get(); list && list->delegate == this) list->delegate = nullptr;
}

void CollectionScroller::LoadData() {
  ScrollList* list = scroller.get();
  // The delegate must be in place before ReloadData, and _data must be complete by then.
  if (list) list->delegate = this;
  _data.clear();
  AddData();
  if (list) list->ReloadData(0);
}

void CollectionScroller::AddData() {
  GameSettings* settings = GameSettings::Instance();
  const int levels = LevelCount();
  auto row = std::make_shared<LevelGroupCollectionData>();
  // The loop runs one past the last level to add the "Coming soon!" entry: 7 levels make 8
  // entries, in rows of 3, 3 and 2.
  for (int k = 0; k <= levels; ++k) {
    if (row->levelCollectionDatas.size() == 3) {
      _data.push_back(row);
      row = std::make_shared<LevelGroupCollectionData>();
    }
    LevelCollectionData entry;
    // k < levels keeps the extra entry from indexing past levelOrders, and also protects
    // `settings`, since a null one makes levels 0.
    if (k < levels && UserDBManager::userCompleteLevel)
      if (auto* done = UserDBManager::userCompleteLevel->GetObjectById<UserCompleteLevelRecord>(settings->levelOrders[static_cast<size_t>(k)])) {
        entry.time = done->time;
        entry.error = done->error.value_or("");
      }
    entry.levelNumber = k + 1;
    // A record with an error counts as complete even when its time is 0.
    entry.isComplete = entry.time > 0 || !entry.error.empty();
    row->levelCollectionDatas.push_back(entry);
  }
  // A full row is pushed only when the next entry arrives, so the last row, full or not, is added
  // here.
  if (!row->levelCollectionDatas.empty()) _data.push_back(row);
}

int CollectionScroller::GetNumberOfCells(ScrollList&) { return static_cast<int>(_data.size()); }

float CollectionScroller::GetCellViewSize(ScrollList&, int dataIndex) {
  // A bad index or another row type gets the fixed size 100 instead of levelSize.
  const bool entries = dataIndex >= 0 && dataIndex < static_cast<int>(_data.size()) &&
                       dynamic_cast<LevelGroupCollectionData*>(_data[static_cast<size_t>(dataIndex)].get());
  return entries ? static_cast<float>(levelSize) : 100.0f;
}

ScrollCellView* CollectionScroller::GetCellView(ScrollList& list, int dataIndex, int) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) return nullptr;
  BaseCollectionData* data = _data[static_cast<size_t>(dataIndex)].get();
  BaseCollectionItem* view = nullptr;
  if (dynamic_cast<LevelGroupCollectionData*>(data)) {
    // The cast gives null when the list supplies no view of this kind, and null is then returned
    // to the list.
    view = dynamic_cast<BaseCollectionItem*>(list.GetCellView(LevelGroupItemPrefab.get()));
    if (view) {
      view->gameObject()->name = "[Level] " + std::to_string(dataIndex);
      view->SetData(data);
    }
  } else if (dynamic_cast<ComingSoonCollectionData*>(data)) {
    view = dynamic_cast<BaseCollectionItem*>(list.GetCellView(ComingSoonPrefab.get()));
    if (view) view->SetData(nullptr);
  }
  if (view) view->gameObject()->SetActive(true);
  return view;
}

void CollectionScroller::Describe(Fields<CollectionScroller> f) {
  f("scroller", &CollectionScroller::scroller)("LevelGroupItemPrefab", &CollectionScroller::LevelGroupItemPrefab);
  f("ComingSoonPrefab", &CollectionScroller::ComingSoonPrefab)("levelSize", &CollectionScroller::levelSize);
}

// ---- the panel ----

int LevelListWidget::RowToShow(int position, int levels) { return std::max((std::min(position, levels - 7) - 1) / 3, 0); }

void LevelListWidget::OnEnable() {
  ScrollList* list = scroller.get();
  GameController* c = GameController::instance.get();
  if (!list || !c) return;
  // With 30 levels, position 20 gives row (20 - 1) / 3 = 6, while 29 is capped at 23 and gives row
  // 7. In a short list the cap can fall below zero, and the result is raised to row 0.
  list->JumpToDataIndex(RowToShow(c->_levelIndex, LevelCount()));
}
