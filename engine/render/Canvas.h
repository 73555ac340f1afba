#pragma once
// The root of a UI tree. Its RectTransform is laid out in canvas units; graphics below it draw
// in hierarchy order as one entry of the sorted draw list.
//
// A root canvas covers the screen: its rect is the screen size divided by the scale factor (from
// a CanvasScaler on the same object, else 1). ScreenSpaceOverlay places it in pixel space (world
// x, y are screen pixels) and draws it in front of everything; ScreenSpaceCamera places it
// planeDistance in front of worldCamera, so that canvas elements share world space with
// sprites (without a camera it behaves as an overlay); WorldSpace leaves the transform as
// authored. A nested canvas draws with its root canvas unless it has overrideSorting.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/Fields.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
constexpr auto EnumNames(RenderMode) {
  return std::array{std::pair{RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                    std::pair{RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
                    std::pair{RenderMode::WorldSpace, "WorldSpace"}};
}

class Canvas : public Behaviour {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100.0f;
  bool overrideSorting = false;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  /// The RectTransform of this object; null (logged once) when it has a plain Transform.
  RectTransform* rectTransform() const;
  /// No enabled canvas above this one.
  bool isRootCanvas() const;
  /// The topmost enabled canvas at or above this one.
  Canvas* rootCanvas() const;
  /// The canvas whose sorting this one draws with: itself when root or overrideSorting.
  Canvas* sortingCanvas() const;
  /// Canvas units to screen pixels, as of the last layout.
  float scaleFactor() const { return scaleFactor_; }
  /// Drawn in screen pixel space, in front of the world.
  bool isOverlay() const;
  /// World x, y to screen pixels (origin bottom left) for elements of this canvas.
  Affine2D WorldToScreen() const;
  Camera* renderingCamera() const;

  /// Sizes and places a root canvas for the current screen; nested canvases do nothing.
  void UpdateLayout();
  /// Lays out every root canvas of the world now (the renderer does it every frame).
  static void ForceUpdateCanvases();

  void OnEnable() override;

  static void Describe(Fields<Canvas> f) {
    f("renderMode", &Canvas::renderMode);
    f("worldCamera", &Canvas::worldCamera);
    f("planeDistance", &Canvas::planeDistance);
    f("overrideSorting", &Canvas::overrideSorting);
    f("sortingLayerName", &Canvas::sortingLayerName);
    f("sortingOrder", &Canvas::sortingOrder);
  }

 private:
  float scaleFactor_ = 1.0f;
  mutable bool reportedPlainTransform_ = false;
};

/// The enabled canvas nearest above (or on) an object; null when there is none.
Canvas* CanvasOf(const GameObject* object);

/// World units per canvas unit where `object` sits: the world x scale of the root canvas above
/// it (0.01 on the game's canvas), 1 when it is under no canvas. Mechanics that measure distances
/// or sizes in the level's own units divide world values by it.
float CanvasUnitScale(const GameObject* object);

/// Draws `object`'s subtree above the rest of the canvas it sits in (a piece being dragged):
/// through `own`, or a new canvas on the object, with overrideSorting one order above the
/// sorting canvas of its parent. Returns that canvas, which SetEnabled(false) lowers again;
/// null when the object is not under a canvas.
Canvas* RaiseInCanvas(GameObject* object, Canvas* own = nullptr);
