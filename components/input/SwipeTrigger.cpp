/*
 * Turns pointer events into three kinds of trigger: a judged swipe, a filling progress and a
 * turning letter wheel. Each stores the finger and its start point on press, then measures later
 * positions against that start. The two swipe classes do their measuring in one method (EndTest,
 * ProgressStep), called from both the release and Update, and it must run before the swipe flag is
 * cleared, because it measures nothing without it. The wheel works in Update alone, and its
 * release merely stops the tracking. In all three, an accepted movement shifts the start point, so
 * the next one is measured from there.
 */
#include "components/input/SwipeTrigger.h"

#include <algorithm>
#include <cmath>

#include "components/effects/VibrationPulse.h"
#include "engine/core/Time.h"
#include "engine/render/TextLabel.h"
#include "foundation/GameSettings.h"
#include "game/GameController.h"

// ---- SwipeTrigger ----

void SwipeTrigger::OnPointerDown(PointerEventData& e) {
  touchId = e.pointerId;
  if (touchId < 0) return;
  pointerEventData = std::make_shared<PointerEventData>(e);
  _swipe = true;
  _startPosition = GetTouchPosition();
}

void SwipeTrigger::OnPointerEnter(PointerEventData& e) {
  if (useEnter) OnPointerDown(e);
}

// EndTest comes before the clearing, since it returns at once when _swipe is false. With
// disableExit the swipe lives on outside the object and is judged at the release.
void SwipeTrigger::OnPointerExit(PointerEventData&) {
  if (disableExit) return;
  EndTest();
  _swipe = false;
  touchId = -1;
}

void SwipeTrigger::OnPointerUp(PointerEventData&) {
  EndTest();
  _swipe = false;
  touchId = -1;
}

void SwipeTrigger::Update() {
  if (_swipe && useUpdate) EndTest();
}

// With useUnComplete the trigger is reset right after completing. Without it Complete stays set,
// and EndTest refuses further swipes until something resets the trigger.
void SwipeTrigger::SetComplete() {
  BaseTrigger::SetComplete();
  if (useUnComplete) Reset();
}

void SwipeTrigger::EndTest() {
  if (!_swipe || Complete) return;
  const Vector3 d = GetTouchPosition() - _startPosition;
  const bool all = swipeDirection == SwipeDirections::All;
  // With swipeDist 40, a move of (50, 30) is judged on x alone and gives Right. A move of (45, 50)
  // is judged on y alone, so a trigger that wants Right refuses it although x passed 40.
  if (std::fabs(d.x) > std::fabs(d.y)) {
    if (std::fabs(d.x) < swipeDist) return;
    if (swipeDirection == SwipeDirections::Horizontal) return Accept(SwipeDirections::Horizontal);
    if (d.x > 0 && (swipeDirection == SwipeDirections::Right || all)) return Accept(SwipeDirections::Right);
    if (d.x < 0 && (swipeDirection == SwipeDirections::Left || all)) return Accept(SwipeDirections::Left);
    return;
  }
  if (std::fabs(d.y) < swipeDist) return;
  if (swipeDirection == SwipeDirections::Vertical) return Accept(SwipeDirections::Vertical);
  if (d.y > 0 && (swipeDirection == SwipeDirections::Up || all)) return Accept(SwipeDirections::Up);
  if (d.y < 0 && (swipeDirection == SwipeDirections::Down || all)) return Accept(SwipeDirections::Down);
}

// Direction and start point are stored before SetComplete, so whatever reacts to the completion
// already reads the new values. The start becomes the finger's place, not the exact threshold: a
// swipe accepted at 43 pixels needs the finger at 83 for the next one.
void SwipeTrigger::Accept(SwipeDirections direction) {
  realSwipeDirection = direction;
  _startPosition = GetTouchPosition();
  SetComplete();
}

// The quoted names are separate from the C++ members: renaming a member leaves its described name
// as it was.
void SwipeTrigger::Describe(Fields<SwipeTrigger> f) {
  BaseTrigger::Describe(f);
  f("swipeDirection", &SwipeTrigger::swipeDirection)("realSwipeDirection", &SwipeTrigger::realSwipeDirection);
  f("swipeDist", &SwipeTrigger::swipeDist)("useUpdate", &SwipeTrigger::useUpdate);
  f("disableExit", &SwipeTrigger::disableExit)("useEnter", &SwipeTrigger::useEnter);
  f("useUnComplete", &SwipeTrigger::useUnComplete)("_swipe", &SwipeTrigger::_swipe);
  f("_startPosition", &SwipeTrigger::_startPosition);
}

// ---- SwipeProgressTrigger ----

void SwipeProgressTrigger::OnPointerDown(PointerEventData& e) {
  touchId = e.pointerId;
  if (touchId < 0) return;
  pointerEventData = std::make_shared<PointerEventData>(e);
  _swipe = true;
  _startPosition = GetViewPortPosition(GetTouchPosition());
}

void SwipeProgressTrigger::OnPointerEnter(PointerEventData& e) { OnPointerDown(e); }

void SwipeProgressTrigger::OnPointerExit(PointerEventData&) {
  if (!disableExit) EndSwipe();
}

void SwipeProgressTrigger::OnPointerUp(PointerEventData&) { EndSwipe(); }

// The first step counts the movement since the last measurement while _swipe is still set;
// ClearData then clears it and applies the roll-back. Without useUpdate this is the only place
// where a swipe is measured.
void SwipeProgressTrigger::EndSwipe() {
  ProgressStep();
  ClearData();
}

void SwipeProgressTrigger::ClearData() {
  touchId = -1;
  _lastSwipeDist = 0;
  _swipe = false;
  // With _swipe now false this step measures nothing and only decides the roll-back. A completed
  // trigger keeps its progress, because ProgressStep returns first.
  ProgressStep();
}

void SwipeProgressTrigger::Update() {
  if (!useUpdate) return;
  // The fill adds seconds, so from 0.4 it needs another 0.6 seconds. It pauses while a finger is
  // swiping and does not need an earlier swipe to begin.
  if (!_swipe && autoComplete && progress < 1 && !Complete) {
    progress += Time::deltaTime;
    if (progress >= 1) SetComplete();
  }
  ProgressStep();
}

void SwipeProgressTrigger::SetComplete() {
  BaseTrigger::SetComplete();
  if (useUnComplete) Reset();
}

void SwipeProgressTrigger::ProgressStep() {
  if (Complete) return;
  if (!_swipe) {
    if (!disableRollbackToZero && !autoComplete) progress = 0;
    return;
  }
  using D = SwipeProgressDirections;
  const Vector3 now = GetViewPortPosition(GetTouchPosition());
  const Vector3 delta = now - _startPosition;
  float d = 0;
  // The axes are compared in viewport units, not pixels: on a 1000 by 2000 screen, 100 pixels
  // across (0.1) outweigh 150 pixels up (0.075).
  if (std::fabs(delta.x) > std::fabs(delta.y)) {
    switch (swipeDirection) {
      case D::Right: d = delta.x; break;
      case D::Left: d = -delta.x; break;
      case D::Horizontal:
      case D::All: d = std::fabs(delta.x); break;
      // A move mainly along the other axis adds nothing and leaves _lastSwipeDist as it was.
      default: return;
    }
  } else {
    switch (swipeDirection) {
      case D::Top: d = delta.y; break;
      case D::Bottom: d = -delta.y; break;
      case D::Vertical:
      case D::All: d = std::fabs(delta.y); break;
      default: return;
    }
  }
  // Only the gain since the last step counts. With swipeDist 0.5, going from 0.1 to 0.3 adds 0.4;
  // falling back to 0.2 adds 0 but lowers _lastSwipeDist, so reaching 0.3 again adds another 0.2.
  // One step adds at most 1.
  progress += std::clamp((d - _lastSwipeDist) / swipeDist, 0.0f, 1.0f);
  _lastSwipeDist = d;
  if (progress >= 1) {
    // The measurement restarts at the finger before SetComplete, so a trigger that is reset at
    // once counts its next round from here.
    _startPosition = now;
    _lastSwipeDist = 0;
    SetComplete();
  }
}

void SwipeProgressTrigger::Describe(Fields<SwipeProgressTrigger> f) {
  BaseTrigger::Describe(f);
  f("swipeDirection", &SwipeProgressTrigger::swipeDirection)("swipeDist", &SwipeProgressTrigger::swipeDist);
  f("useUpdate", &SwipeProgressTrigger::useUpdate)("disableExit", &SwipeProgressTrigger::disableExit);
  f("disableRollbackToZero", &SwipeProgressTrigger::disableRollbackToZero);
  f("autoComplete", &SwipeProgressTrigger::autoComplete)("useUnComplete", &SwipeProgressTrigger::useUnComplete);
  f("_swipe", &SwipeProgressTrigger::_swipe)("_startPosition", &SwipeProgressTrigger::_startPosition);
  f("_lastSwipeDist", &SwipeProgressTrigger::_lastSwipeDist);
  f.method("ClearData", &SwipeProgressTrigger::ClearData);
}

// ---- VerticalAlphabetCircle ----

void VerticalAlphabetCircle::Start() {
  if (GameController* controller = GameController::instance.get()) _baseLevel = controller->currentLevel;
  _text = GetComponent<TextLabel>();
  FillText();
  // The starting letter is tested too: with _index and targetIndex both 0 the wheel is complete
  // from the start.
  CompletionTest();
}

void VerticalAlphabetCircle::OnPointerDown(PointerEventData& e) {
  // A second finger is ignored until the first one lifts; OnPointerUp likewise listens only to the
  // tracked finger.
  if (touchId >= 0) return;
  _isTracking = true;
  touchId = e.pointerId;
  _startY = e.position.y;
}

void VerticalAlphabetCircle::OnPointerUp(PointerEventData& e) {
  if (e.pointerId != touchId) return;
  _isTracking = false;
  touchId = -1;
}

void VerticalAlphabetCircle::Update() {
  if (!_isTracking || !IsTouched() || deltaSwipe <= 0) return;
  if (const BaseTrigger* block = blockTrigger.get(); block && block->Complete) return;
  const float y = GetTouchPosition().y;
  if (y >= _startY + deltaSwipe) {
    // Whole letters are taken and the rest is carried over. With deltaSwipe 20 and _startY 100, a
    // finger at 150 gives n = 2 and moves _startY to 140, so 10 pixels already count towards the
    // next letter.
    const int n = static_cast<int>((y - _startY) / deltaSwipe);
    _index += n;
    _startY += static_cast<float>(n) * deltaSwipe;
  } else if (y <= _startY - deltaSwipe) {
    const int n = static_cast<int>((_startY - y) / deltaSwipe);
    _index -= n;
    _startY -= static_cast<float>(n) * deltaSwipe;
  }
  if (_index == _lastIndex) return;
  if (const GameSettings* settings = GameSettings::Instance())
    VibrationPulse(static_cast<int>(settings->vibrationDuration / 2));
  while (_index < 0) _index += 26;
  while (_index > 25) _index -= 26;
  // _index is back in 0..25 here (27 became 1, -1 became 25), as FillText and the comparison with
  // targetIndex need.
  FillText();
  _lastIndex = _index;
  CompletionTest();
}

// Needs _index at 0 or above, because % keeps the sign and a negative result would index outside
// the alphabet. With _index 24 and visibleCount 4 the lines are Y, Z, A, B. Without a label
// nothing is drawn, yet the wheel still turns and completes.
void VerticalAlphabetCircle::FillText() {
  TextLabel* label = _text.get();
  if (!label) return;
  std::string lines;
  for (int i = 0; i < std::min(visibleCount, 26); ++i) {
    lines += alphabet[static_cast<size_t>((_index + i) % 26)];
    lines += '\n';
  }
  label->SetText(std::move(lines));
}

void VerticalAlphabetCircle::CompletionTest() {
  if (_index == targetIndex)
    SetComplete();
  else if (Complete)
    Reset();
}

void VerticalAlphabetCircle::Describe(Fields<VerticalAlphabetCircle> f) {
  BaseTrigger::Describe(f);
  f("blockTrigger", &VerticalAlphabetCircle::blockTrigger)("deltaSwipe", &VerticalAlphabetCircle::deltaSwipe);
  f("visibleCount", &VerticalAlphabetCircle::visibleCount)("targetIndex", &VerticalAlphabetCircle::targetIndex);
  f("_isTracking", &VerticalAlphabetCircle::_isTracking)("_startY", &VerticalAlphabetCircle::_startY);
  f("_index", &VerticalAlphabetCircle::_index)("_lastIndex", &VerticalAlphabetCircle::_lastIndex);
}
