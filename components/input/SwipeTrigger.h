#pragma once
// Swipes over an object with pointer events, each following one finger (touchId) through the
// touch list.
//
// - SwipeTrigger: completes on one swipe of at least swipeDist screen pixels in swipeDirection
//   and records the direction in realSwipeDirection. The dominant axis decides (a tie is
//   vertical); Horizontal and Vertical accept either way along their axis and record themselves.
//   The swipe is judged when the finger lifts or leaves (unless disableExit), and with useUpdate
//   every frame while it moves; an accepted part moves the start point to the finger, so with
//   useUpdate and useUnComplete a long swipe pulses once per swipeDist.
// - SwipeProgressTrigger: the distance swiped along swipeDirection, in viewport units (1: the
//   screen's width or height), over swipeDist becomes progress; only forward movement adds, so
//   rubbing back and forth keeps filling it. Complete at 1. When the finger lifts the progress
//   rolls back to 0, unless disableRollbackToZero or autoComplete; with autoComplete and
//   useUpdate it then fills up by itself, one unit a second.
// - VerticalAlphabetCircle: a column of visibleCount letters of A..Z on its own text label;
//   sliding the finger up by deltaSwipe pixels brings the next letter to the top, down the one
//   before (after A comes Z). Complete exactly while the letter at targetIndex is on top; the
//   wheel stands still while blockTrigger is complete.

#include <array>
#include <string_view>
#include <utility>

#include "engine/input/EventSystem.h"
#include "game/BaseTrigger.h"

class TextLabel;
class BaseLevel;

enum class SwipeDirections { Left = 0, Right = 1, Up = 2, Down = 3, Horizontal = 4, Vertical = 5, All = 6 };
constexpr auto EnumNames(SwipeDirections) {
  using T = SwipeDirections;
  return std::array{std::pair{T::Left, "Left"},   std::pair{T::Right, "Right"},
                    std::pair{T::Up, "Up"},       std::pair{T::Down, "Down"},
                    std::pair{T::Horizontal, "Horizontal"}, std::pair{T::Vertical, "Vertical"},
                    std::pair{T::All, "All"}};
}

enum class SwipeProgressDirections { Horizontal = 0, Vertical = 1, All = 2, Left = 3, Right = 4, Top = 5, Bottom = 6 };
constexpr auto EnumNames(SwipeProgressDirections) {
  using T = SwipeProgressDirections;
  return std::array{std::pair{T::Horizontal, "Horizontal"}, std::pair{T::Vertical, "Vertical"},
                    std::pair{T::All, "All"},               std::pair{T::Left, "Left"},
                    std::pair{T::Right, "Right"},           std::pair{T::Top, "Top"},
                    std::pair{T::Bottom, "Bottom"}};
}

class SwipeTrigger : public BaseTrigger,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerExitHandler,
                     public IPointerEnterHandler {
 public:
  SwipeDirections swipeDirection = SwipeDirections::Left;
  SwipeDirections realSwipeDirection = SwipeDirections::All;  // of the last accepted swipe
  float swipeDist = 40;  // screen pixels
  bool useUpdate = false;
  bool disableExit = false;
  bool useEnter = false;
  bool useUnComplete = false;  // a pulse per swipe
  bool _swipe = false;
  Vector3 _startPosition;  // screen pixels

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void Update() override;
  void SetComplete() override;

  static void Describe(Fields<SwipeTrigger> f);

 private:
  void EndTest();
  void Accept(SwipeDirections direction);
};

class SwipeProgressTrigger : public BaseTrigger,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerExitHandler,
                             public IPointerEnterHandler {
 public:
  SwipeProgressDirections swipeDirection = SwipeProgressDirections::Horizontal;
  float swipeDist = 40;  // viewport units: set one that suits them in the template
  bool useUpdate = false;
  bool disableExit = false;
  bool disableRollbackToZero = false;
  bool autoComplete = false;
  bool useUnComplete = false;
  bool _swipe = false;
  Vector3 _startPosition;  // viewport
  float _lastSwipeDist = 0;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  /// Ends the swipe and applies the roll-back (buttons bind it).
  void ClearData();
  void Update() override;
  void SetComplete() override;

  static void Describe(Fields<SwipeProgressTrigger> f);

 private:
  void ProgressStep();
  void EndSwipe();
};

class VerticalAlphabetCircle : public BaseTrigger, public IPointerDownHandler, public IPointerUpHandler {
 public:
  static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  Ref<BaseTrigger> blockTrigger;  // while complete the wheel does not turn
  float deltaSwipe = 20;          // screen pixels a letter
  int visibleCount = 8;           // letters shown, at most 26
  int targetIndex = 0;            // the wanted letter, 0: A
  bool _isTracking = false;
  float _startY = 0;
  int _index = 0;  // the letter on top
  int _lastIndex = 0;

  void Start() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void Update() override;

  static void Describe(Fields<VerticalAlphabetCircle> f);

 private:
  void FillText();
  void CompletionTest();

  Ref<TextLabel> _text;
  Ref<BaseLevel> _baseLevel;
};
