/*
 * Keeps safe-area rects anchored to the screen and raises events when the screen changes. Each
 * helper registers itself in a shared list in Awake and anchors its own rect in Start. After that
 * the first live helper compares the screen with the shared last-seen values each frame, and the
 * static handlers store the new value before they tell anyone. A changed safe area is passed to
 * all live helpers, not just the polling one.
 */
#include "foundation/CanvasHelper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"

namespace {
Vector2 Resolution() { return {float(Screen::width), float(Screen::height)}; }

// The helpers still alive, dropping those of worlds that have gone.
std::vector<CanvasHelper*> Live() {
  auto& list = CanvasHelper::helpers;
  list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<CanvasHelper>& h) { return !h; }), list.end());
  std::vector<CanvasHelper*> live;
  for (const auto& h : list) live.push_back(h.get());
  return live;
}
}  // namespace

void CanvasHelper::Awake() {
  if (std::none_of(helpers.begin(), helpers.end(), [this](const Ref<CanvasHelper>& h) { return h.get() == this; }))
    helpers.emplace_back(this);
  canvas = CanvasOf(gameObject());
  rectTransform = dynamic_cast<RectTransform*>(transform());
  auto* child = dynamic_cast<RectTransform*>(transform()->Find("SafeArea"));
  hasSafeAreaChild_ = child != nullptr;
  safeAreaTransform = child ? child : rectTransform.get();
  // The first helper to wake records the screen as it is, so the first Update raises no change for
  // a state that was there from the start.
  if (!screenChangeVarsInitialized) {
    lastOrientation = Screen::orientation();
    lastResolution = Resolution();
    lastSafeArea = Screen::safeArea();
    screenChangeVarsInitialized = true;
  }
}

void CanvasHelper::Start() { ApplySafeArea(); }

void CanvasHelper::Update() {
  const auto live = Live();
  if (live.empty() || live.front() != this) return;
  // The resolution must be checked first: OrientationChanged also stores lastResolution, so
  // running it earlier would hide the new size and onResolutionChange would not fire when a phone
  // is turned.
  if (Resolution() != lastResolution) ResolutionChanged();
  if (Screen::orientation() != lastOrientation) OrientationChanged();
  if (Screen::safeArea() != lastSafeArea) SafeAreaChanged();
}

void CanvasHelper::OnDestroy() {
  std::erase_if(helpers, [this](const Ref<CanvasHelper>& h) { return !h || h.get() == this; });
}

void CanvasHelper::ApplySafeArea() {
  RectTransform* target = safeAreaTransform.get();
  if (!target) return;
  const Rect s = Screen::safeArea();
  const Vector2 c = Resolution();
  if (c.x <= 0 || c.y <= 0) return;
  // Anchors are fractions of the screen: at 1000 x 2000 with a safe area from y 100, 1000 wide and
  // 1800 high, they become (0, 0.05) and (1, 0.95).
  target->SetAnchorMin({s.x / c.x, s.y / c.y});
  target->SetAnchorMax({(s.x + s.width) / c.x, (s.y + s.height) / c.y});
}

void CanvasHelper::OrientationChanged() {
  lastOrientation = Screen::orientation();
  lastResolution = Resolution();
  isLandscape =
      lastOrientation == ScreenOrientation::LandscapeLeft || lastOrientation == ScreenOrientation::LandscapeRight;
  onOrientationChange.Invoke();
}

void CanvasHelper::ResolutionChanged() {
  const Vector2 resolution = Resolution();
  if (resolution == lastResolution) return;
  lastResolution = resolution;
  // A square screen counts as portrait here.
  isLandscape = resolution.x > resolution.y;
  onResolutionChange.Invoke();
}

void CanvasHelper::SafeAreaChanged() {
  const Rect safeArea = Screen::safeArea();
  if (safeArea == lastSafeArea) return;
  lastSafeArea = safeArea;
  for (CanvasHelper* helper : Live()) helper->ApplySafeArea();
}

Vector2 CanvasHelper::GetCanvasSize() {
  const auto live = Live();
  if (live.empty() || !live.front()->rectTransform) return {};
  return live.front()->rectTransform->rect().size();
}

Vector2 CanvasHelper::GetSafeAreaSize() {
  for (CanvasHelper* helper : Live())
    if (helper->hasSafeAreaChild_ && helper->safeAreaTransform) return helper->safeAreaTransform->rect().size();
  return GetCanvasSize();
}

void CanvasHelper::Forget() {
  onOrientationChange.Clear();
  onResolutionChange.Clear();
  isLandscape = false;
  helpers.clear();
  // With the flag down, the next helper to wake takes a new baseline from the screen.
  screenChangeVarsInitialized = false;
  lastOrientation = ScreenOrientation::Portrait;
  lastResolution = {};
  lastSafeArea = {};
}

void SetCanvasCamera::Start() {
  if (auto* canvas = GetComponent<Canvas>()) canvas->worldCamera = Camera::main();
}
