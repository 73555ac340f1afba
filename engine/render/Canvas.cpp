/*
 * Finds which canvas governs an object and fits root canvases to the screen. Lookups walk up the
 * parents and skip disabled canvases, so switching one off hands its subtree to the next one
 * above. Render mode and camera are read from the root, sorting from the nearest canvas that
 * overrides it or is the root. UpdateLayout works from the current screen and camera, so it must
 * run again when they change.
 */
#include "engine/render/Canvas.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Screen.h"

namespace {
Canvas* EnabledCanvasOn(const GameObject* o) {
  for (const auto& c : o->components())
    if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && canvas->enabled()) return canvas;
  return nullptr;
}
}  // namespace

Canvas* CanvasOf(const GameObject* object) {
  for (const GameObject* o = object; o; o = o->parent())
    if (Canvas* c = EnabledCanvasOn(o)) return c;
  return nullptr;
}

float CanvasUnitScale(const GameObject* object) {
  const Canvas* canvas = CanvasOf(object);
  if (!canvas) return 1.0f;
  const float scale = canvas->rootCanvas()->transform()->lossyScale().x;
  // Callers divide by the result, so a canvas scaled to zero counts as 1.
  return scale != 0 ? scale : 1.0f;
}

Canvas* RaiseInCanvas(GameObject* object, Canvas* own) {
  // The search starts at the parent, so a canvas already on the object cannot be taken for the one
  // to rise above.
  Canvas* below = object->parent() ? CanvasOf(object->parent()) : nullptr;
  if (!below) return nullptr;
  Canvas* sorting = below->sortingCanvas();
  // Without `own` each call adds another Canvas; keep the returned one and pass it in to reuse it.
  if (!own) own = object->AddComponent<Canvas>();
  own->overrideSorting = true;
  own->sortingLayerName = sorting->sortingLayerName;
  own->sortingOrder = sorting->sortingOrder + 1;
  own->SetEnabled(true);
  return own;
}

RectTransform* Canvas::rectTransform() const {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt && !reportedPlainTransform_) {
    reportedPlainTransform_ = true;
    Debug::LogError(fmt::format("Canvas on '{}' needs a RectTransform", gameObject()->name));
  }
  return rt;
}

bool Canvas::isRootCanvas() const {
  const GameObject* p = gameObject()->parent();
  return !p || !CanvasOf(p);
}

Canvas* Canvas::rootCanvas() const {
  Canvas* top = const_cast<Canvas*>(this);
  for (const GameObject* o = gameObject()->parent(); o; o = o->parent())
    if (Canvas* c = EnabledCanvasOn(o)) top = c;
  return top;
}

Canvas* Canvas::sortingCanvas() const {
  for (const GameObject* o = gameObject(); o; o = o->parent()) {
    Canvas* c = EnabledCanvasOn(o);
    if (!c) continue;
    if (c->overrideSorting || c->isRootCanvas()) return c;
  }
  // Reached only when no canvas here or above is enabled, since the topmost enabled one counts as
  // root.
  return const_cast<Canvas*>(this);
}

Camera* Canvas::renderingCamera() const {
  const Canvas* root = rootCanvas();
  switch (root->renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      return root->worldCamera.get();
    case RenderMode::WorldSpace:
      return root->worldCamera ? root->worldCamera.get() : Camera::main();
  }
  return nullptr;
}

bool Canvas::isOverlay() const {
  const Canvas* root = rootCanvas();
  return root->renderMode == RenderMode::ScreenSpaceOverlay ||
         (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera);
}

Affine2D Canvas::WorldToScreen() const {
  if (isOverlay()) return {};
  Camera* camera = renderingCamera();
  return camera ? camera->WorldToScreen() : Affine2D{};
}

void Canvas::UpdateLayout() {
  if (!isRootCanvas()) return;
  RectTransform* rt = rectTransform();
  if (!rt || renderMode == RenderMode::WorldSpace) return;
  const Vector2 screen{float(Screen::width), float(Screen::height)};
  auto* scaler = GetComponent<CanvasScaler>();
  scaleFactor_ = scaler && scaler->enabled() ? scaler->ComputeScaleFactor(screen) : 1.0f;

  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({0, 0});
  rt->SetPivot({0.5f, 0.5f});
  // With a scale factor of 2, a 1080 x 1920 screen gives a rect of 540 x 960 canvas units; the
  // scale set below brings it back to full size.
  rt->SetSizeDelta(screen / scaleFactor_);
  if (isOverlay()) {
    rt->SetRotation(Quaternion::identity());
    rt->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0});
    rt->SetLocalScale({scaleFactor_, scaleFactor_, 1});
    return;
  }
  // Not null here: world space has returned above, and a camera canvas without a camera has left
  // as an overlay.
  const Camera* camera = worldCamera.get();
  const Transform* ct = camera->transform();
  // With size 5 and 1920 pixels of height a pixel is about 0.0052 units. At scale factor 2 the 960
  // canvas units then span 960 * 0.0104, the 10 units the camera shows.
  const float unitsPerPixel = 2.0f * camera->orthographicSize / std::max(screen.y, 1.0f);
  rt->SetRotation(ct->rotation());
  rt->SetPosition(ct->position() + ct->forward() * planeDistance);
  // The local scale is set so that the world scale comes out right under any parent.
  Vector3 parentScale = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
  // A parent flattened to zero on an axis cannot be compensated, so the scale is used undivided
  // there.
  auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
  const float s = scaleFactor_ * unitsPerPixel;
  rt->SetLocalScale({div(s, parentScale.x), div(s, parentScale.y), div(s, parentScale.z)});
}

void Canvas::ForceUpdateCanvases() {
  World* world = World::TryCurrent();
  if (!world) return;
  // Nested canvases need no filter here, as UpdateLayout returns at once for them.
  for (Canvas* c : world->FindObjectsOfType<Canvas>())
    if (c->enabled()) c->UpdateLayout();
}

void Canvas::OnEnable() { UpdateLayout(); }
