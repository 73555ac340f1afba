#pragma once
// Two twin puzzles on one hidden board of 24 cells seen through a 2 x 2 window. The board is two
// row rings of 8 cells and two column rings of 6 that cross in the window; a swipe on a window
// cell turns that cell's row ring (left, right) or column ring (up, down) by one cell.
//
// - ColorSwipeGameController: cells hold six colours; complete when the window shows four
//   `targetColor` cells. It may be dealt already solved and then completes at once.
// - NumberSwipeGameController: cells hold 1 to 6; complete when the four window numbers add up
//   to `targetColor` (a sum, whatever the name says). Never dealt solved.
//
// `_colors` is 8 columns left to right: columns 0 and 1 have rows 0 to 5 (0 at the top), the
// others rows 0 and 1. Window cell (column c, row r) is display element 2r + c. The board is
// dealt from `_colorList`, four rounds of the six values, drawn without replacement from the
// gameplay stream. The four swipe triggers must be pulses (useUnComplete) so that exactly the
// swiped one is complete when the controller is told.

#include <vector>

#include "components/input/SwipeTrigger.h"
#include "engine/core/Math.h"
#include "game/BaseTrigger.h"

class Image;
class TextLabel;

/// The window's cell (column, row) that a swipe came from, and the ring turn it asks for.
struct RingSwipe {
  int column = 0;
  int row = 0;
  SwipeDirections direction = SwipeDirections::All;
};

/// Turns one ring of a board shaped as above by one cell; directions other than the four plain
/// ones move nothing.
template <class T>
void RotateRing(std::vector<std::vector<T>>& board, const RingSwipe& swipe) {
  auto& column = board[swipe.column];
  const int r = swipe.row;
  switch (swipe.direction) {
    case SwipeDirections::Left: {
      const T first = board[0][r];
      for (int i = 0; i < 7; ++i) board[i][r] = board[i + 1][r];
      board[7][r] = first;
      break;
    }
    case SwipeDirections::Right: {
      const T last = board[7][r];
      for (int i = 7; i > 0; --i) board[i][r] = board[i - 1][r];
      board[0][r] = last;
      break;
    }
    case SwipeDirections::Up: {
      const T top = column[0];
      for (int j = 0; j < 5; ++j) column[j] = column[j + 1];
      column[5] = top;
      break;
    }
    case SwipeDirections::Down: {
      const T bottom = column[5];
      for (int j = 5; j > 0; --j) column[j] = column[j - 1];
      column[0] = bottom;
      break;
    }
    default: break;
  }
}

/// The colour puzzle: gather four `targetColor` cells in the window.
class ColorSwipeGameController : public BaseTrigger {
 public:
  Ref<SwipeTrigger> topLeftSwipeTrigger;
  Ref<SwipeTrigger> topRightSwipeTrigger;
  Ref<SwipeTrigger> bottomLeftSwipeTrigger;
  Ref<SwipeTrigger> bottomRightSwipeTrigger;
  std::vector<Ref<Image>> images;  // the window cells, in display order
  Color targetColor;
  std::vector<std::vector<Color>> _colors;
  std::vector<Color> _colorList;

  /// Deals the board and shows the window.
  void Generate();
  /// Draws one pooled colour and takes it out of the pool.
  Color GetColor();
  /// Shows the window; completes when it holds four target cells.
  void UpdateColors();
  void OnSwipe();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<ColorSwipeGameController> f);
};

/// The number puzzle: bring four numbers that add up to `targetColor` into the window.
class NumberSwipeGameController : public BaseTrigger {
 public:
  Ref<SwipeTrigger> topLeftSwipeTrigger;
  Ref<SwipeTrigger> topRightSwipeTrigger;
  Ref<SwipeTrigger> bottomLeftSwipeTrigger;
  Ref<SwipeTrigger> bottomRightSwipeTrigger;
  std::vector<Ref<TextLabel>> texts;  // the window cells, in display order
  int targetColor = 0;                // the sum to reach
  std::vector<std::vector<int>> _colors;
  std::vector<int> _colorList;

  /// Deals the board, again until the window does not add up to the target, and shows it.
  void Generate();
  int GetColor();
  /// Shows the window; completes when its numbers add up to the target.
  void UpdateColors();
  void OnSwipe();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<NumberSwipeGameController> f);

 private:
  int WindowSum() const;
};
