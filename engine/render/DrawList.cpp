/*
 * Gathers what the world draws into entries, sorts them back to front and flattens them into one
 * list that also answers pointer queries. Build sends a Collector depth first through both scenes;
 * its Context is passed by value, so the current canvas, group state and clip reach an object's
 * children but not its siblings. Sorting moves whole entries, which keeps a canvas's items
 * together in hierarchy order. PointerOrder reuses the same comparison to rank objects that draw
 * nothing.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/RectMask2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"

namespace {
// The depth is the offset projected on the camera's forward axis, not the straight-line distance,
// so objects in one plane facing the camera tie. It is negative behind the camera. With no main
// camera the world z stands in.
float DepthOf(Vector3 position) {
  Camera* camera = Camera::main();
  if (!camera) return position.z;
  const Transform* t = camera->transform();
  return Vector3::Dot(position - t->position(), t->forward());
}

// Back-to-front order of the draw list's entries, without their hierarchy sequence.
bool DrawnBefore(bool overlayA, int layerA, int orderA, float depthA, bool overlayB, int layerB, int orderB,
                 float depthB) {
  // When just one side is an overlay, A is drawn first exactly if B is that overlay. Full ties
  // return false in both directions, which lets the callers break them in their own way.
  if (overlayA != overlayB) return overlayB;
  if (layerA != layerB) return layerA < layerB;
  if (orderA != orderB) return orderA < orderB;
  return depthA > depthB;
}
}  // namespace

GameObject* DrawItem::gameObject() const {
  return renderer ? renderer->gameObject() : graphic ? graphic->gameObject() : nullptr;
}

namespace {
struct Entry {
  int layer = 0, order = 0;
  float depth = 0;  // distance in front of the camera
  int sequence = 0;
  bool overlay = false;
  std::vector<DrawItem> items;  // one for a renderer, the graphics of a canvas
};

struct Context {
  // An index rather than a pointer, because the entries vector may reallocate while the walk adds
  // to it.
  int entry = -1;  // the canvas entry graphics go to
  CanvasGroup::State group;
  bool clipped = false;
  Rect clip;
};

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that do not meet become empty instead of inverted: spans 0..10 and 20..30 give x0
  // 20 and x1 10, stored as 20..20.
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

class Collector {
 public:
  std::vector<Entry> entries;

  void Visit(GameObject* o, Context ctx) {
    // An inactive object ends the walk for its whole subtree.
    if (!o->activeInHierarchy()) return;
    ctx.group = CanvasGroup::Apply(o, ctx.group);
    // The canvas is found in a loop of its own, so that graphics on the same object join it
    // whatever the order of the components.
    for (const auto& c : o->components()) {
      auto* canvas = dynamic_cast<Canvas*>(c.get());
      if (!canvas || !canvas->enabled()) continue;
      // Only a canvas with no canvas above it is laid out here, and this must come before items
      // are collected, since they store the transforms as they are at that moment.
      if (ctx.entry < 0) canvas->UpdateLayout();
      // A nested canvas without overrideSorting keeps the outer entry, so its graphics stay in the
      // outer canvas's sequence.
      if (ctx.entry < 0 || canvas->overrideSorting) ctx.entry = AddCanvas(canvas);
      break;
    }
    for (const auto& c : o->components()) {
      if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->enabled()) {
        if (ctx.entry >= 0) AddCanvasItem(r, nullptr, ctx);
        else AddRenderer(r);
      }
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && ctx.entry >= 0) AddCanvasItem(nullptr, g, ctx);
    }
    // Masks are read after this object's own items were added, so a mask clips the children but
    // not the graphics beside it. Nested masks narrow the clip further.
    if (ctx.entry >= 0) {
      for (const auto& c : o->components()) {
        auto* mask = dynamic_cast<RectMask2D*>(c.get());
        if (!mask || !mask->enabled()) continue;
        Rect r = mask->ScreenClipRect(WorldToScreenOf(ctx.entry));
        ctx.clip = ctx.clipped ? Intersect(ctx.clip, r) : r;
        ctx.clipped = true;
      }
    }
    for (const auto& child : o->children()) Visit(child.get(), ctx);
  }

 private:
  // Must grow in step with entries, because ctx.entry indexes both.
  std::vector<Canvas*> canvases_;  // per entry, null for renderers

  Affine2D WorldToScreenOf(int entry) const { return canvases_[size_t(entry)]->WorldToScreen(); }

  int AddCanvas(Canvas* canvas) {
    Entry e;
    e.layer = SortingLayer::GetLayerValueFromName(canvas->sortingLayerName);
    e.order = canvas->sortingOrder;
    e.overlay = canvas->isOverlay();
    // Equal depths let overlay canvases with the same layer and order fall back to hierarchy
    // order.
    e.depth = e.overlay ? 0.0f : DepthOf(canvas->transform()->position());
    e.sequence = static_cast<int>(entries.size());
    entries.push_back(std::move(e));
    canvases_.push_back(canvas);
    return static_cast<int>(entries.size()) - 1;
  }

  void AddRenderer(Renderer* r) {
    Camera* camera = Camera::main();
    if (!camera) return;  // nothing shows world space
    DrawItem item;
    item.renderer = r;
    item.sortingLayer = r->sortingLayerValue();
    item.sortingOrder = r->sortingOrder;
    item.worldToScreen = camera->WorldToScreen();
    item.localToScreen = item.worldToScreen * Affine2D::LocalToWorld(*r->transform());
    Entry e;
    e.layer = item.sortingLayer;
    e.order = item.sortingOrder;
    e.depth = DepthOf(r->transform()->position());
    e.sequence = static_cast<int>(entries.size());
    item.depth = e.depth;
    e.items.push_back(item);
    entries.push_back(std::move(e));
    canvases_.push_back(nullptr);
  }

  // A graphic, or a renderer (particles of a panel) placed under a canvas: drawn in the
  // canvas's hierarchy order, so that what comes later in the canvas covers it.
  void AddCanvasItem(Renderer* r, Graphic* g, const Context& ctx) {
    // The reference stays valid because nothing is added to entries in this method.
    Entry& e = entries[size_t(ctx.entry)];
    Canvas* canvas = canvases_[size_t(ctx.entry)];
    DrawItem item;
    item.renderer = r;
    item.graphic = g;
    item.canvas = canvas;
    item.sortingLayer = e.layer;
    item.sortingOrder = e.order;
    item.depth = e.depth;
    item.overlay = e.overlay;
    item.worldToScreen = canvas->WorldToScreen();
    item.localToScreen = item.worldToScreen * Affine2D::LocalToWorld(r ? *r->transform() : *g->transform());
    item.alpha = ctx.group.alpha;
    item.blocksRaycasts = ctx.group.blocksRaycasts;
    item.interactable = ctx.group.interactable;
    item.clipped = ctx.clipped;
    item.clip = ctx.clip;
    e.items.push_back(item);
  }
};
}  // namespace

DrawList DrawList::Build(World& world) {
  Collector collector;
  // The scene order feeds the sequence numbers, so on a full tie the kept scene is drawn after the
  // active one.
  for (Scene* scene : {&world.activeScene(), &world.keptScene()})
    for (const auto& root : scene->roots()) collector.Visit(root.get(), {});
  std::vector<Entry>& entries = collector.entries;
  // From here on the collector's indexes no longer apply: sorting moves the entries but not
  // canvases_.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (DrawnBefore(a.overlay, a.layer, a.order, a.depth, b.overlay, b.layer, b.order, b.depth)) return true;
    if (DrawnBefore(b.overlay, b.layer, b.order, b.depth, a.overlay, a.layer, a.order, a.depth)) return false;
    return a.sequence < b.sequence;
  });
  DrawList list;
  for (Entry& e : entries) list.items_.insert(list.items_.end(), e.items.begin(), e.items.end());
  return list;
}

std::vector<GraphicHit> DrawList::RaycastGraphics(Vector2 screenPoint) const {
  std::vector<GraphicHit> hits;
  for (size_t k = items_.size(); k-- > 0;) {
    const DrawItem& item = items_[k];
    if (!item.graphic || !item.graphic->raycastTarget || !item.blocksRaycasts) continue;
    if (item.clipped && !(screenPoint.x >= item.clip.xMin() && screenPoint.x <= item.clip.xMax() &&
                          screenPoint.y >= item.clip.yMin() && screenPoint.y <= item.clip.yMax()))
      continue;
    // The point is taken back into the graphic's local space, so the hit test also holds for
    // rotated and scaled graphics.
    Vector2 local = item.localToScreen.inverse() * screenPoint;
    if (!item.graphic->IsRaycastLocationValid(local)) continue;
    GraphicHit hit;
    hit.graphic = item.graphic;
    hit.worldPosition = item.graphic->transform()->TransformPoint(local);
    // With 5 items, k 4 is the front and gives 0, while k 0 gives 4.
    hit.frontIndex = static_cast<int>(items_.size() - 1 - k);
    hits.push_back(hit);
  }
  return hits;
}

int DrawList::FrontIndexOf(const GameObject* object) const {
  for (size_t k = items_.size(); k-- > 0;)
    if (items_[k].gameObject() == object) return static_cast<int>(items_.size() - 1 - k);
  return -1;
}

double DrawList::PointerOrder(const GameObject* object) const {
  const double count = static_cast<double>(items_.size());
  // The item at index i ranks i + 1: with 5 items the front one gets 5 and the rearmost 1.
  if (int front = FrontIndexOf(object); front >= 0) return count - front;
  const Renderer* renderer = object ? object->GetComponentInParent<Renderer>(true) : nullptr;
  const int layer = renderer ? renderer->sortingLayerValue() : SortingLayer::GetLayerValueFromName("Default");
  const int order = renderer ? renderer->sortingOrder : 0;
  const float depth = object ? DepthOf(object->transform()->position()) : 0.0f;
  // In front of every item it would be drawn after (ties: as if made last), behind the rest.
  size_t behind = 0;
  // The list is already sorted, so the scan can stop at the first item that would be drawn after
  // the object.
  while (behind < items_.size()) {
    const DrawItem& item = items_[behind];
    if (DrawnBefore(false, layer, order, depth, item.overlay, item.sortingLayer, item.sortingOrder, item.depth)) break;
    ++behind;
  }
  // The half avoids a tie with any item: after passing 3 items the result is 3.5, between the
  // third item's 3 and the fourth's 4.
  return static_cast<double>(behind) + 0.5;
}
