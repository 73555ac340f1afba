#pragma once
// The recycling scroll list under the level, rank and shop lists: a vertical list that asks its
// data delegate for the number of rows, each row's height and each row's view, and keeps alive
// only the views of the rows that cross its own rect. A view that scrolls out is deactivated and
// kept for the next row that asks for the same template.
//
// Rows are laid from the top of the list's rect down, `spacing` apart, each view stretched across
// the list's width. A finger (or the mouse) that goes down on the list and moves more than
// `dragThreshold` pixels drags it; the press no longer clicks the row's button. Let go, the list
// glides on with the finger's speed, slowing by `decelerationRate` per second, and stops at either
// end.

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

class ScrollList;

/// A row view the scroll list may reuse; the template it was made from is its kind.
class ScrollCellView : public Behaviour {
 public:
  int dataIndex = -1;
  Ref<GameObject> cellTemplate;  // the template this view was made from (set by the list)
};

/// What a scroll list asks of the component that feeds it.
class ScrollListDelegate {
 public:
  virtual ~ScrollListDelegate() = default;
  virtual int GetNumberOfCells(ScrollList& scroller) = 0;
  virtual float GetCellViewSize(ScrollList& scroller, int dataIndex) = 0;
  /// The view of row `dataIndex`, taken with ScrollList::GetCellView; null shows nothing there.
  virtual ScrollCellView* GetCellView(ScrollList& scroller, int dataIndex, int cellIndex) = 0;
};

class ScrollList : public Behaviour {
 public:
  float spacing = 0;                 // between rows, list units
  float dragThreshold = 12;          // screen pixels before a press becomes a drag
  float decelerationRate = 0.135f;   // share of the glide speed left after one second
  float maxGlideSpeed = 12000;       // list units per second

  ScrollListDelegate* delegate = nullptr;  // set by the feeding component, which outlives its views

  void Update() override;
  void OnDisable() override;

  /// Asks the delegate again for everything and puts the scroll at `scrollPositionFactor` (0 the
  /// top, 1 the bottom).
  void ReloadData(float scrollPositionFactor = 0);
  /// Puts the top of row `dataIndex` at the top of the list, or as near as the ends allow.
  void JumpToDataIndex(int dataIndex);
  /// A reused view made from `cellTemplate`, or a new one; inactive, under the list.
  ScrollCellView* GetCellView(ScrollCellView* cellTemplate);

  float ScrollPosition() const { return _scrollPosition; }
  void SetScrollPosition(float position);
  float ScrollSize() const;  // how far the list scrolls
  float ViewportHeight() const;
  int NumberOfCells() const { return static_cast<int>(_offsets.size()) - 1; }
  /// The views on the list now, by row.
  const std::map<int, Ref<ScrollCellView>>& ActiveCells() const { return _active; }
  /// Every view the list has made, shown or kept.
  int CreatedCellCount() const { return _created; }

  static void Describe(Fields<ScrollList> f) {
    f("spacing", &ScrollList::spacing)("dragThreshold", &ScrollList::dragThreshold);
    f("decelerationRate", &ScrollList::decelerationRate)("maxGlideSpeed", &ScrollList::maxGlideSpeed);
  }

 private:
  void RefreshActiveCells();
  void Recycle(int dataIndex);
  void RecycleAll();
  void FollowFinger();
  bool UnderList(GameObject* hit) const;
  float ScreenToListUnits(float pixels) const;

  std::vector<float> _offsets{0};  // top of each row, then the end of the last
  float _scrollPosition = 0;
  float _velocity = 0;  // list units per second, positive scrolling down the rows
  std::map<int, Ref<ScrollCellView>> _active;
  std::vector<Ref<ScrollCellView>> _pool;
  int _created = 0;
  int _finger = -1;  // the finger on the list, -1 for none
  bool _dragging = false;
  float _pressY = 0;
};
