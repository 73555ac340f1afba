#pragma once
// Everything drawable in the world, in the one order in which it is drawn: by sorting layer,
// then order in layer, then distance from the camera (farther first), then hierarchy order.
// A canvas is one entry at its sorting layer and order; its graphics, and the renderers placed
// under it (particles), follow one another in hierarchy order inside it (a nested canvas with
// overrideSorting is an entry of its own).
// Overlay canvases come after everything else. Pointer hit tests walk the same list from the
// front.
//
// A list is a snapshot: its pointers are valid until objects are next destroyed (the end of
// the frame), so build a fresh one per use.

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

class World;
class GameObject;
class Renderer;
class Graphic;
class Canvas;

struct DrawItem {
  Renderer* renderer = nullptr;  // exactly one of renderer and graphic is set
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;      // the sorting canvas of a graphic, or of a renderer under one
  int sortingLayer = 0;
  int sortingOrder = 0;
  float depth = 0;       // distance in front of the main camera (a canvas item: its canvas's)
  bool overlay = false;  // in an overlay canvas
  Affine2D localToScreen;  // screen pixels, origin bottom left
  Affine2D worldToScreen;
  float alpha = 1.0f;  // the canvas groups' combined alpha
  bool blocksRaycasts = true;
  bool interactable = true;
  bool clipped = false;
  Rect clip;  // screen pixels, when clipped

  GameObject* gameObject() const;
};

struct GraphicHit {
  Graphic* graphic = nullptr;
  Vector3 worldPosition;
  int frontIndex = 0;  // place in the list counted from the front (0: frontmost)
};

class DrawList {
 public:
  /// Lays out the root canvases for the current screen, then collects and sorts both scenes
  /// of `world` (the loaded scene first, then the kept one).
  static DrawList Build(World& world);

  /// Back to front.
  const std::vector<DrawItem>& items() const { return items_; }
  /// Graphics with raycastTarget under a screen point, front to back, leaving out those that a
  /// canvas group keeps from raycasts or a rect mask clips away there.
  std::vector<GraphicHit> RaycastGraphics(Vector2 screenPoint) const;
  /// Place of the frontmost item drawn by `object`, counted from the front; -1 when none.
  int FrontIndexOf(const GameObject* object) const;
  /// Where a pointer hit on `object` ranks: the item count minus its front index when it
  /// draws (the graphic raycaster's order, higher is nearer); otherwise between the items,
  /// where a drawable with its own Renderer's sorting (or the nearest above it, else "Default"
  /// and order 0) at its distance would be drawn.
  double PointerOrder(const GameObject* object) const;

 private:
  std::vector<DrawItem> items_;
};
