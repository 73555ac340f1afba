/*
 * Keeps one registered manager and opens and closes windows through it. Showing a window calls its
 * Show and puts it on the stack; closing calls Close and takes it off. The static calls register a
 * manager themselves when none is set, so they also work before Start.
 */
#include "screens/WindowManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/CanvasScaler.h"
#include "game/RoutineHost.h"
#include "screens/GameWindow.h"
#include "storage/UserDBManager.h"

WindowManager::~WindowManager() {
  // Init refuses a second manager while `instance` is set, so clearing it lets the next scene's
  // manager register.
  if (instance == this) instance = nullptr;
  RoutineHost::Leave(this);
}

void WindowManager::Start() {
  // Without a ready profile the first scene is loaded instead, and nothing is registered or shown.
  if (!UserDBManager::wasInited()) {
    SceneManager::LoadScene(0);
    return;
  }
  Init(this);
  if (auto* game = GetWindowInstance<GameWindow>()) game->ActivateWhiteShroud();
  ShowWindow<GameWindow>(true, false);
}

BaseWindow* WindowManager::CurrentWindow() {
  while (!_openedWindows.empty() && !_openedWindows.back()) _openedWindows.pop_back();
  return _openedWindows.empty() ? nullptr : _openedWindows.back().get();
}

void WindowManager::Init(WindowManager* manager) {
  if (instance || !manager) return;
  instance = manager;
  RoutineHost::Set(manager);
  manager->FillWindowsDict();
}

void WindowManager::FillWindowsDict() {
  for (auto& ref : windows) {
    BaseWindow* w = ref.get();
    if (!w) continue;
    // Keyed by the object's real class, not BaseWindow. Of two living windows of one class the
    // first stays registered; both are hidden.
    auto& slot = _windowDict[std::type_index(typeid(*w))];
    // One window per class; an entry of a scene that is gone is replaced.
    if (slot && slot.get() != w)
      Debug::LogError("Two windows of one class in the window list: " + w->gameObject()->name);
    else
      slot = w;
    w->gameObject()->SetActive(false);
  }
}

void WindowManager::EnsureInstance() {
  if (!instance) Init(FindObjectOfType<WindowManager>(true));
}

BaseWindow* WindowManager::GetWindowInstance(std::type_index type) {
  EnsureInstance();
  if (!instance) return nullptr;
  for (auto& ref : instance->windows)
    if (BaseWindow* w = ref.get(); w && std::type_index(typeid(*w)) == type) return w;
  return nullptr;
}

void WindowManager::Push(BaseWindow* window) {
  auto it = std::find_if(_openedWindows.begin(), _openedWindows.end(), [window](const auto& r) { return r.get() == window; });
  // A window already on the stack keeps its place.
  if (it == _openedWindows.end()) _openedWindows.emplace_back(window);
}

void WindowManager::Remove(BaseWindow* window) {
  auto it = std::find_if(_openedWindows.begin(), _openedWindows.end(), [window](const auto& r) { return r.get() == window; });
  if (it != _openedWindows.end()) _openedWindows.erase(it);
}

void WindowManager::ShowWindow(std::type_index type, bool closeOther, bool force, const std::any& showParams) {
  EnsureInstance();
  if (!instance) return;
  BaseWindow* current = CurrentWindow();
  if (current && closeOther) {
    // Recorded only when a current window is to give way. For non-permanent A and B, showing B
    // over A records A; going back shows A and records B, so a second back returns to B.
    _prevWindow = std::type_index(typeid(*current));
    if (*_prevWindow == type) {
      current->OnWindowActivate(showParams);
      return;
    }
    current->Close();
    Remove(current);
  }
  // Opens on top: other windows stay open and the previous class is unchanged.
  if (!closeOther) {
    auto it = _windowDict.find(type);
    if (it == _windowDict.end() || !it->second) return;
    it->second->Show(showParams);
    Push(it->second.get());
    return;
  }
  for (auto& ref : instance->windows) {
    BaseWindow* w = ref.get();
    if (!w) continue;
    if (std::type_index(typeid(*w)) == type) {
      w->Show(showParams);
      // Permanent windows shown this way stay off the stack, so they don't become current; below,
      // only `force` closes them.
      if (!w->isPermanent) Push(w);
    } else if (!w->isPermanent || force) {
      w->Close();
      Remove(w);
    }
  }
}

void WindowManager::CloseCurrentWindow(const std::any& closeParam) {
  if (BaseWindow* current = CurrentWindow()) {
    current->Close(closeParam);
    Remove(current);
  }
}

void WindowManager::RemoveWindowFromOpenedList(BaseWindow* window) { Remove(window); }

void WindowManager::OnBackButtonClicked() {
  if (_prevWindow) ShowWindow(*_prevWindow, true, false);
}

Vector3 WindowManager::HidePosition() {
  // Zero means not worked out yet, so without a scaler the search is repeated at the next call. A
  // reference width of 1080 gives (1080, 0, 0).
  if (_hidePosition == Vector3::zero())
    if (auto* scaler = GetComponentInParent<CanvasScaler>(true)) _hidePosition = {scaler->referenceResolution.x, 0, 0};
  return _hidePosition;
}

void WindowManager::ResetForTests() {
  // `instance` stays set, so Init won't refill the registry while that manager lives.
  _windowDict.clear();
  _openedWindows.clear();
  _prevWindow.reset();
}
