#pragma once
// The IQ rank: the player's rank grows with the number of distinct levels won (the rows of the
// completed-level table), through the ranks of IQLevelSettings.
//
// - AbstractScrollablePresenter: hands a presenter-driven list its rows.
// - AbstractScrollableItem: a row view of a presenter-driven list.
// - IQCollectionScroller: feeds a scroll list from its presenter (the rank list, the shop list).
// - IQLevelPresenter: the player's rank and the rank list's rows.
// - IQLevelCollectionItem: one rank of the rank list, reached or not.
// - IQLevelListWidget: the rank list panel.
// - IQBar: one segment per won level, a pulse of its end circle at each full block.
// - IQLevelPopup: the rank badge and its new-rank popup, driven by scene bindings.

#include <vector>

#include "engine/data/Fields.h"
#include "engine/core/Routine.h"
#include "foundation/IQLevelSettings.h"
#include "screens/ScrollList.h"

class Image;
class TextLabel;
class Button;
class ParticleSystem;

/// Hands a presenter-driven list its rows.
class AbstractScrollablePresenter : public Behaviour {
 public:
  /// The rows; they belong to the settings they come from and live for the run.
  virtual std::vector<AbstractScrollableItemData*> LoadData() { return {}; }
};

/// A row view of a presenter-driven list.
class AbstractScrollableItem : public ScrollCellView {
 public:
  virtual void SetData(AbstractScrollableItemData* data) {}
};

/// The data delegate of a presenter-driven list.
class IQCollectionScroller : public Behaviour, public ScrollListDelegate {
 public:
  std::vector<AbstractScrollableItemData*> _data;
  Ref<ScrollList> scroller;
  Ref<AbstractScrollableItem> viewPrefab;
  Ref<AbstractScrollablePresenter> presenter;
  int levelSize = 300;  // height of every row

  void OnDestroy() override;

  void LoadData();
  void AddData();
  int GetNumberOfCells(ScrollList& scroller) override;
  float GetCellViewSize(ScrollList& scroller, int dataIndex) override;
  ScrollCellView* GetCellView(ScrollList& scroller, int dataIndex, int cellIndex) override;

  static void Describe(Fields<IQCollectionScroller> f) {
    f("scroller", &IQCollectionScroller::scroller)("viewPrefab", &IQCollectionScroller::viewPrefab);
    f("presenter", &IQCollectionScroller::presenter)("levelSize", &IQCollectionScroller::levelSize);
  }
};

/// The player's rank and the rows of the rank list.
class IQLevelPresenter : public AbstractScrollablePresenter {
 public:
  /// The rank entries of the settings (the list itself); empty without the settings.
  static std::vector<IQLevelData>& LevelData();
  static std::string LevelsToNextIQLevel();
  /// The number of distinct levels won.
  static int CompletedLevels();
  /// The rank index for `completed` won levels over `ranks`: rank j is reached at completed + 1
  /// >= its requirement; rank 0 is the floor.
  static int RankFor(int completed, const std::vector<IQLevelData>& ranks);

  int GetPlayerIQLevel() const { return RankFor(CompletedLevels(), LevelData()); }
  /// Gives every entry its index and the settings' common text ids, and returns them as rows.
  std::vector<AbstractScrollableItemData*> LoadData() override;
  /// Whether some rank is reached exactly at the current count.
  bool CheckIQLevelIncrease() const;
};

/// One rank of the rank list.
class IQLevelCollectionItem : public AbstractScrollableItem {
 public:
  Ref<TextLabel> levelNumberText;
  Ref<TextLabel> levelNameText;
  Ref<TextLabel> levelDescription;
  Ref<TextLabel> levelRequirement;
  Ref<Image> activeIcon;
  Ref<Image> inactiveIcon;
  Ref<GameObject> inactiveObject;
  Ref<GameObject> activeObject;
  Ref<Button> itemButton;  // not used by code
  int _level = 0;
  int _requirementLevel = 0;

  void OnEnable() override;
  void SetData(AbstractScrollableItemData* data) override;

  static void Describe(Fields<IQLevelCollectionItem> f);
};

/// The rank list panel; opening it does nothing of its own.
class IQLevelListWidget : public Behaviour {
 public:
  Ref<ScrollList> scroller;
  static void Describe(Fields<IQLevelListWidget> f) { f("scroller", &IQLevelListWidget::scroller); }
};

/// The rank progress bar: one segment per won level, the end circle pulsing at each full block.
class IQBar : public Behaviour {
 public:
  Ref<TextLabel> beginText;
  Ref<TextLabel> endText;
  Ref<Transform> endCircleTransform;
  std::vector<Ref<Image>> fillImages;
  float fillTime = 0.5f;
  float animateScale = 1.5f;
  float animateTime = 0.5f;
  int _currentLevelIndex = 0;
  int _lastCompleteCount = 0;

  void Start() override;
  void UpdateBeginEnd();
  void OnLevelComplete();
  Routine CompleteCurrentLevel();

  static void Describe(Fields<IQBar> f);
};

/// The rank badge and the new-rank popup; the scene calls its operations.
class IQLevelPopup : public Behaviour {
 public:
  Ref<Image> iqLevelImage;
  Ref<TextLabel> iqLevelNumber;
  Ref<GameObject> popUp;
  Ref<Image> popUpImage;
  Ref<TextLabel> popUpLevelText;
  Ref<TextLabel> popUpNewLevelNumber;
  Ref<TextLabel> nextLevelRequired;
  Ref<ParticleSystem> winnerParticleSystem;
  bool _popUpEnabled = false;
  int _currentLevelIdx = 0;

  void OnEnable() override;
  void ChangeResultData(const IQLevelPresenter& presenter);
  Routine ShowPopup();
  void StartPopup() { StartRoutine(ShowPopup()); }
  void DisablePopup() { _popUpEnabled = false; }

  static void Describe(Fields<IQLevelPopup> f);
};
