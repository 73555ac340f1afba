/*
 * Gives render tests plain numbers to reckon with. The constructor and destructor reset the screen
 * and the sorting layers, which are shared by the whole process, so a test neither inherits nor
 * leaves changes. Objects from the camera and canvas helpers map simply to pixels: 100 to a world
 * unit, and one to a canvas unit around the centre of the screen. The printing functions let gtest
 * show values in failure messages.
 */
#pragma once
// A headless world on a 1080 x 1920 screen with the default sorting layers, and helpers that
// build cameras, canvases and UI objects.

#include <ostream>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "tests/support/WorldFixture.h"

inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "Rect(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
}
// The casts matter: a stream would print the byte channels as characters.
inline void PrintTo(const Color32& c, std::ostream* os) {
  *os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
inline bool Near(const Rect& a, const Rect& b, float eps = 1e-3f) {
  return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.width - b.width) < eps &&
         std::fabs(a.height - b.height) < eps;
}
// Compares the distance between the points, while the version for rects checks each field by
// itself.
inline bool Near(Vector2 a, Vector2 b, float eps = 1e-3f) { return (a - b).magnitude() < eps; }
inline bool Near(Vector3 a, Vector3 b, float eps = 1e-3f) { return (a - b).magnitude() < eps; }

class RenderFixture : public WorldFixture {
 protected:
  RenderFixture() {
    Screen::Reset();
    SortingLayer::ResetLayers();
  }
  ~RenderFixture() override {
    Screen::Reset();
    SortingLayer::ResetLayers();
  }

  /// 100 pixels per unit on the 1920-pixel-high screen, looking at the origin.
  Camera* MakeCamera(Color background = Color::black()) {
    GameObject* o = GameObject::Create("Main Camera");
    o->transform()->SetPosition({0, 0, -10});
    auto* camera = o->AddComponent<Camera>();
    // This is half the visible height: 19.2 units over 1920 pixels give 100 pixels per unit.
    camera->orthographicSize = 9.6f;
    camera->backgroundColor = background;
    return camera;
  }

  /// A root canvas with a 1080 x 1920 scaler; camera mode when a camera is given.
  Canvas* MakeCanvas(const std::string& name, Camera* camera = nullptr, int sortingOrder = 0) {
    GameObject* o = GameObject::CreateWith<RectTransform>(name);
    auto* canvas = o->AddComponent<Canvas>();
    if (camera) {
      canvas->renderMode = RenderMode::ScreenSpaceCamera;
      canvas->worldCamera = camera;
      // The camera stands at z -10, so the canvas plane falls on z 0, where the sprites are.
      canvas->planeDistance = 10;
    }
    canvas->sortingOrder = sortingOrder;
    o->AddComponent<CanvasScaler>();
    // Lays the canvas out at once, so that children can be placed and measured before the first
    // step.
    canvas->UpdateLayout();
    return canvas;
  }

  // Leaves anchors and pivot at their defaults, so the position counts from the parent's centre; a
  // null parent makes a root object.
  static RectTransform* Ui(const std::string& name, Transform* parent, Vector2 anchoredPosition = {},
                           Vector2 size = {100, 100}) {
    GameObject* o = GameObject::CreateWith<RectTransform>(name, parent);
    auto* rt = static_cast<RectTransform*>(o->transform());
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(anchoredPosition);
    return rt;
  }
};
