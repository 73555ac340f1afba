#pragma once
// - CanvasHelper: fits a canvas's "SafeArea" child (or its own rect when it has none) to the
//   part of the screen that notches and rounded corners leave free, and tells listeners when
//   the screen's orientation or resolution changes.
// - SetCanvasCamera: gives the canvas on its object the scene's main camera when it starts.
//
// The shared fields are class-wide for the run, like the screen they describe. Only the first
// live helper polls the screen, once a frame: the resolution, then the orientation, then the
// safe area, each raising its change once per change (a desktop window can be resized and a
// phone's notch simulated, so all three are watched here).

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/render/Screen.h"

class Canvas;
class RectTransform;

class CanvasHelper : public Behaviour {
 public:
  static inline Event<> onOrientationChange;
  static inline Event<> onResolutionChange;
  static inline bool isLandscape = false;
  /// Every live helper, in order of creation.
  static inline std::vector<Ref<CanvasHelper>> helpers;
  static inline bool screenChangeVarsInitialized = false;
  static inline ScreenOrientation lastOrientation = ScreenOrientation::Portrait;
  static inline Vector2 lastResolution{};
  static inline Rect lastSafeArea{};

  Ref<Canvas> canvas;
  Ref<RectTransform> rectTransform;
  Ref<RectTransform> safeAreaTransform;  // the "SafeArea" child, else rectTransform

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Anchors the safe-area rect to the safe area, as a share of the canvas's pixel rect.
  void ApplySafeArea();
  static void OrientationChanged();
  static void ResolutionChanged();
  static void SafeAreaChanged();
  /// The size of the first helper's own rect, canvas units.
  static Vector2 GetCanvasSize();
  /// The size of the safe-area rect of the first helper that has one; GetCanvasSize otherwise.
  static Vector2 GetSafeAreaSize();
  /// Forgets the shared state (a new run, a test).
  static void Forget();

  static void Describe(Fields<CanvasHelper>) {}

 private:
  bool hasSafeAreaChild_ = false;
};

class SetCanvasCamera : public Behaviour {
 public:
  void Start() override;
  static void Describe(Fields<SetCanvasCamera> f) {}
};
