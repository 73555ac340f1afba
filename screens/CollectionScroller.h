#pragma once
// The level list: every position of the play order in rows of three, and one closing
// "Coming soon!" entry. One sits in the game screen and one in the menu.
//
// - CollectionScroller: feeds the recycling scroll list; LoadData rebuilds it from the profile.
// - LevelGroupItem: a row view of three entries, made from its entry template the first time.
// - ComingSoonCollectionItem: a row view of its own for a coming-soon row; nothing makes one.
// - LevelCollectionItem: one entry: its position, time, looks, and the button that loads it.
// - LevelListWidget: the list panel; opened, it jumps the list to the current position's row.

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "screens/ScrollList.h"

class TextLabel;

class BaseCollectionData {
 public:
  virtual ~BaseCollectionData() = default;
};

struct LevelCollectionData {
  int levelNumber = 0;  // the position, from 1
  bool isComplete = false;
  float time = 0;       // seconds of the recorded completion
  std::string error;    // text id of a skip reason; empty when none
};

class LevelGroupCollectionData : public BaseCollectionData {
 public:
  std::vector<LevelCollectionData> levelCollectionDatas;  // up to 3
};

class ComingSoonCollectionData : public BaseCollectionData {};

/// A row view of the level list.
class BaseCollectionItem : public ScrollCellView {
 public:
  virtual void SetData(const BaseCollectionData* data) {}
};

/// One entry of the level list: complete, unlocked, locked, current or skipped with an error.
class LevelCollectionItem : public Behaviour {
 public:
  Ref<TextLabel> levelNumberText;
  Ref<TextLabel> timerText;
  Ref<GameObject> levelComplete;
  Ref<GameObject> activeObject;
  Ref<GameObject> deActiveObject;
  Ref<GameObject> current;
  Ref<GameObject> error;
  Ref<TextLabel> errorText;
  int _level = 0;

  void OnEnable() override;
  /// Null hides every child of the entry.
  void SetData(const LevelCollectionData* data);
  void OnLoadLevelButtonClicked();
  void CloseLevelListWidget();

  static void Describe(Fields<LevelCollectionItem> f);
};

/// A row of the level list: three entries under it.
class LevelGroupItem : public BaseCollectionItem {
 public:
  Ref<LevelCollectionItem> levelCollectionItemPrefab;

  void SetData(const BaseCollectionData* data) override;

  static void Describe(Fields<LevelGroupItem> f) {
    f("levelCollectionItemPrefab", &LevelGroupItem::levelCollectionItemPrefab);
  }
};

/// The view of a coming-soon row; it shows what it was authored with.
class ComingSoonCollectionItem : public BaseCollectionItem {
 public:
  void SetData(const LevelGroupCollectionData*) {}
};

/// The data delegate of the level list.
class CollectionScroller : public Behaviour, public ScrollListDelegate {
 public:
  std::vector<std::shared_ptr<BaseCollectionData>> _data;
  Ref<ScrollList> scroller;
  Ref<LevelGroupItem> LevelGroupItemPrefab;
  Ref<BaseCollectionItem> ComingSoonPrefab;
  int levelSize = 300;  // height of a row

  void OnDestroy() override;

  virtual void LoadData();
  void AddData();
  int GetNumberOfCells(ScrollList& scroller) override;
  float GetCellViewSize(ScrollList& scroller, int dataIndex) override;
  ScrollCellView* GetCellView(ScrollList& scroller, int dataIndex, int cellIndex) override;

  static void Describe(Fields<CollectionScroller> f);
};

/// The level list panel.
class LevelListWidget : public Behaviour {
 public:
  Ref<ScrollList> scroller;
  Ref<GameObject> buttonSettings;  // not used by code

  void OnEnable() override;
  /// The row shown first for position `position` of `levels`.
  static int RowToShow(int position, int levels);

  static void Describe(Fields<LevelListWidget> f) {
    f("scroller", &LevelListWidget::scroller)("buttonSettings", &LevelListWidget::buttonSettings);
  }
};
