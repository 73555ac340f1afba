/*
 * A vertical list that keeps views only for the rows in sight. ReloadData asks the delegate for
 * the row count and heights and turns them into running offsets, whose last entry is the content
 * height. Every move goes through SetScrollPosition, which clamps it and has RefreshActiveCells
 * recycle the rows that left and request those that entered. Update drives it from the finger and,
 * after release, from the glide speed.
 */
#include "screens/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Template.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"

namespace {
RectTransform* RectOf(const Component* c) { return dynamic_cast<RectTransform*>(c->transform()); }
}  // namespace

float ScrollList::ViewportHeight() const {
  RectTransform* rt = RectOf(this);
  return rt ? rt->rect().height : 0;
}

// Content shorter than the viewport gives 0, which pins the list to its top.
float ScrollList::ScrollSize() const { return std::max(0.0f, _offsets.back() - ViewportHeight()); }

void ScrollList::SetScrollPosition(float position) {
  _scrollPosition = std::clamp(position, 0.0f, ScrollSize());
  RefreshActiveCells();
}

void ScrollList::ReloadData(float scrollPositionFactor) {
  RecycleAll();
  _offsets.assign(1, 0);
  _velocity = 0;
  if (delegate) {
    const int count = std::max(0, delegate->GetNumberOfCells(*this));
    _offsets.reserve(static_cast<size_t>(count) + 1);
    // Each offset is a row's top, with the spacing counted in the row before it and none after the
    // last. Three rows of 100 with spacing 10 give 0, 110, 220, 320.
    for (int i = 0; i < count; ++i)
      _offsets.push_back(_offsets.back() + std::max(0.0f, delegate->GetCellViewSize(*this, i)) + (i + 1 < count ? spacing : 0));
  }
  SetScrollPosition(std::clamp(scrollPositionFactor, 0.0f, 1.0f) * ScrollSize());
}

void ScrollList::JumpToDataIndex(int dataIndex) {
  if (NumberOfCells() == 0) return;
  _velocity = 0;
  // The index is clamped to a real row and the position to the scroll range, so a jump to one of
  // the last rows may leave it below the top edge.
  SetScrollPosition(_offsets[static_cast<size_t>(std::clamp(dataIndex, 0, NumberOfCells() - 1))]);
}

// Reuses a pooled view made from the same template, or instantiates one. Either way the view is
// inactive, and RefreshActiveCells does not activate it, so the delegate has to.
ScrollCellView* ScrollList::GetCellView(ScrollCellView* cellTemplate) {
  if (!cellTemplate) return nullptr;
  GameObject* kind = cellTemplate->gameObject();
  for (auto it = _pool.begin(); it != _pool.end(); ++it) {
    ScrollCellView* view = it->get();
    if (!view || view->cellTemplate.get() != kind) continue;
    _pool.erase(it);
    return view;
  }
  ScrollCellView* view = Instantiate(cellTemplate, transform());
  view->gameObject()->SetActive(false);
  view->cellTemplate = kind;
  ++_created;
  return view;
}

void ScrollList::Recycle(int dataIndex) {
  auto it = _active.find(dataIndex);
  if (it == _active.end()) return;
  if (ScrollCellView* view = it->second.get()) {
    view->gameObject()->SetActive(false);
    view->dataIndex = -1;
    _pool.emplace_back(view);
  }
  _active.erase(it);
}

void ScrollList::RecycleAll() {
  while (!_active.empty()) Recycle(_active.begin()->first);
}

void ScrollList::RefreshActiveCells() {
  const int count = NumberOfCells();
  const float top = _scrollPosition, bottom = _scrollPosition + ViewportHeight();
  // Rows [first, last) cross the rect: a row's top lies above the bottom and its end below the top.
  const auto begin = _offsets.begin();
  // With offsets 0, 110, 220, 320, a top of 110 and a bottom of 260, first is 1 and last is 3: row
  // 0 ends exactly at the top and is left out. The second search skips the final offset, which is
  // the content's end and not a row's top.
  int first = static_cast<int>(std::upper_bound(begin + 1, _offsets.end(), top) - begin) - 1;
  int last = static_cast<int>(std::lower_bound(begin, _offsets.end() - 1, bottom) - begin);
  first = std::clamp(first, 0, count);
  last = std::clamp(last, first, count);

  for (auto it = _active.begin(); it != _active.end();) {
    // The iterator moves on before Recycle erases the entry it pointed to.
    const int index = (it++)->first;
    if (index < first || index >= last) Recycle(index);
  }
  RectTransform* own = RectOf(this);
  for (int i = first; i < last; ++i) {
    ScrollCellView* view = _active.count(i) ? _active[i].get() : nullptr;
    if (!view && delegate) {
      view = delegate->GetCellView(*this, i, i);
      // A row without a view stays blank and is asked for again at the next refresh.
      if (!view) continue;
      view->dataIndex = i;
      _active[i] = view;
    }
    if (!view) continue;
    RectTransform* rt = RectOf(view);
    if (!rt || !own) continue;
    const float height = _offsets[static_cast<size_t>(i) + 1] - _offsets[static_cast<size_t>(i)] - (i + 1 < count ? spacing : 0);
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, height});
    // Rows hang from the top edge and y grows upwards, hence the minus: a row at 110 with the list
    // scrolled by 50 sits at -60.
    rt->SetAnchoredPosition({0, -(_offsets[static_cast<size_t>(i)] - _scrollPosition)});
  }
}

bool ScrollList::UnderList(GameObject* hit) const {
  for (GameObject* o = hit; o; o = o->parent())
    if (o == gameObject()) return true;
  return false;
}

float ScrollList::ScreenToListUnits(float pixels) const {
  // Through the camera the canvas is drawn with, so the rows move exactly with the finger.
  Canvas* canvas = GetComponentInParent<Canvas>(true);
  if (canvas) canvas = canvas->rootCanvas();
  Camera* camera = canvas && canvas->renderMode != RenderMode::ScreenSpaceOverlay ? canvas->worldCamera.get() : nullptr;
  if (!camera) return canvas && canvas->scaleFactor() > 0 ? pixels / canvas->scaleFactor() : pixels;
  // Converting two points and subtracting them leaves a pure distance, as the camera's own
  // position cancels out.
  const Vector3 a = transform()->InverseTransformPoint(camera->ScreenToWorldPoint({0, 0, 0}));
  const Vector3 b = transform()->InverseTransformPoint(camera->ScreenToWorldPoint({0, pixels, 0}));
  return b.y - a.y;
}

void ScrollList::FollowFinger() {
  const Touch* finger = nullptr;
  for (const Touch& t : Input::touches()) {
    // Only a new touch whose first hit lies in this list is taken, and further fingers are ignored
    // while one is held.
    if (_finger < 0 && t.phase == TouchPhase::Began) {
      auto hits = EventSystem::Get().RaycastAll(t.position);
      if (!hits.empty() && UnderList(hits.front().gameObject.get())) {
        _finger = t.fingerId;
        _dragging = false;
        _pressY = t.position.y;
        _velocity = 0;  // a finger stops the glide
      }
    }
    if (t.fingerId == _finger) finger = &t;
  }
  if (!finger) {
    _finger = -1;
    return;
  }
  if (!_dragging && std::fabs(finger->position.y - _pressY) > dragThreshold) {
    _dragging = true;
    // The press is a drag now: the row's button under it must not click on release.
    if (auto data = EventSystem::Get().PointerData(_finger)) data->eligibleForClick = false;
  }
  if (_dragging && finger->phase != TouchPhase::Began) {
    const float delta = ScreenToListUnits(finger->deltaPosition.y);
    SetScrollPosition(_scrollPosition + delta);
    const bool lifted = finger->phase == TouchPhase::Ended || finger->phase == TouchPhase::Canceled;
    // A lift that moved nothing says nothing of the finger's speed: folding its zero in would cut the glide.
    if (Time::deltaTime > 0 && !(lifted && delta == 0)) {
      // The glide speed follows the finger's recent speed, so a flick glides and a stop does not.
      const float speed = std::clamp(delta / Time::deltaTime, -maxGlideSpeed, maxGlideSpeed);
      // Blends in a share of the new speed that grows with the frame time: at 0.02 seconds it is
      // 0.4, so a steady 1000 takes the velocity from 0 to 400, then 640.
      _velocity += (speed - _velocity) * std::min(1.0f, Time::deltaTime * 20);
    }
  }
  if (finger->phase == TouchPhase::Ended || finger->phase == TouchPhase::Canceled) _finger = -1;
}

void ScrollList::Update() {
  FollowFinger();
  if (_finger >= 0 || _velocity == 0) return;
  const float dt = Time::deltaTime;
  const float before = _scrollPosition;
  SetScrollPosition(_scrollPosition + _velocity * dt);
  // Raising the rate to the frame time makes the slowdown independent of the frame rate: a rate of
  // 0.25 halves the speed in half a second.
  _velocity *= std::pow(decelerationRate, dt);
  // An unchanged position means the list has hit an end, so the glide stops there.
  if (std::fabs(_velocity) < 1 || _scrollPosition == before) _velocity = 0;
}

// Update does not run while disabled and would miss the finger lifting, so the drag and the glide
// are dropped here.
void ScrollList::OnDisable() {
  _finger = -1;
  _dragging = false;
  _velocity = 0;
}
