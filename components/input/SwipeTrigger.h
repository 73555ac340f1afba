#pragma once
// Swipes, as far as a tap and the swipe-driven bodies need them today (a tap works in drag mode
// when a swipe is on its object; a body thrown by a swipe reads its direction). The full
// mechanics come with the swipe components.

#include <array>
#include <utility>

#include "game/BaseTrigger.h"

class SwipeTrigger : public BaseTrigger {
 public:
  enum class SwipeDirections { Left, Right, Up, Down, Horizontal, Vertical, All };

  SwipeDirections swipeDirection = SwipeDirections::Left;      // accepted direction
  SwipeDirections realSwipeDirection = SwipeDirections::All;  // direction of the last accepted swipe
};
class SwipeProgressTrigger : public BaseTrigger {};
