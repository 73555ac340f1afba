#pragma once
// The window registry and stack of the game scene: windows by exact class, the stack of open
// ones (the last is current) and the class shown before the last closing show (for "back").
// Registering also makes it the game's RoutineHost (game/RoutineHost.h), the host of the
// routines that must outlive their own components.
//
// The registry, the stack and the previous class live for the process, as the game scene is
// loaded once per run; they hold weak references, so entries of a scene that is gone read as
// empty and are replaced or skipped.

#include <any>
#include <map>
#include <optional>
#include <typeindex>
#include <vector>

#include "screens/BaseWindow.h"

class WindowManager : public Behaviour {
 public:
  std::vector<Ref<BaseWindow>> windows;  // every window of the scene, one per class

  static inline WindowManager* instance = nullptr;

  ~WindowManager() override;
  void Start() override;

  static BaseWindow* CurrentWindow();
  /// Registers `manager` unless one is registered: fills the registry (hiding every window).
  static void Init(WindowManager* manager);
  void FillWindowsDict();

  /// The window of exactly this class (not a subclass), or null.
  static BaseWindow* GetWindowInstance(std::type_index type);
  template <class T>
  static T* GetWindowInstance() {
    return static_cast<T*>(GetWindowInstance(std::type_index(typeid(T))));
  }
  static void ShowWindow(std::type_index type, bool closeOther, bool force, const std::any& showParams = {});
  template <class T>
  static void ShowWindow(bool closeOther = true, bool force = false, const std::any& showParams = {}) {
    ShowWindow(std::type_index(typeid(T)), closeOther, force, showParams);
  }
  static void CloseCurrentWindow(const std::any& closeParam = {});
  static void RemoveWindowFromOpenedList(BaseWindow* window);
  static void OnBackButtonClicked();
  /// (reference width of the nearest canvas scaler above the manager, 0, 0), worked out once.
  Vector3 HidePosition();

  static void Describe(Fields<WindowManager> f) { f("windows", &WindowManager::windows); }

  /// Tests only: forgets the registry, the stack and the previous class.
  static void ResetForTests();

 private:
  static void EnsureInstance();
  Vector3 _hidePosition{};
  static void Push(BaseWindow* window);
  static void Remove(BaseWindow* window);

  static inline std::map<std::type_index, Ref<BaseWindow>> _windowDict;
  static inline std::vector<Ref<BaseWindow>> _openedWindows;
  static inline std::optional<std::type_index> _prevWindow;
};
