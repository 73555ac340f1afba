/*
 * Turns a picture's settings into quads and triangles for one frame. PopulateMesh is the entry
 * point: it takes the rect, picks a copy of the sprite suited to its size on the target, sets that
 * copy's texture and hands over to the helper for the picture's type. The helpers work in canvas
 * units and rely on the matrix already set on the mesh builder. The pie shapes are built as a fan
 * of triangles around a centre, with the outline taken from the rect's own edges and corners.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/RectTransform.h"

namespace {
constexpr float kReferencePixelsPerUnit = 100.0f;

// Maps a point of `r` linearly into `uv`: a point a quarter of the way across `r` gets the
// coordinate a quarter of the way across `uv`. A side of no length gives the low edge of `uv`
// instead of dividing by zero.
Vector2 UvAt(const Rect& r, const Rect& uv, Vector2 p) {
  float tx = r.width != 0 ? (p.x - r.x) / r.width : 0.0f;
  float ty = r.height != 0 ? (p.y - r.y) / r.height : 0.0f;
  return {uv.x + tx * uv.width, uv.y + ty * uv.height};
}

// Where a ray from `c` (inside the rect or on its edge) at `degrees` leaves the rect.
Vector2 RayExit(const Rect& r, Vector2 c, float degrees) {
  Vector2 d{std::cos(degrees * Mathf::Deg2Rad), std::sin(degrees * Mathf::Deg2Rad)};
  // The nearest of the sides the ray heads for is where it leaves. The 1e-6 thresholds skip sides
  // almost parallel to it: the cosine of 90 degrees comes out as a tiny number, not as 0.
  float t = Mathf::Infinity;
  if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
  if (!std::isfinite(t)) t = 0;
  // A centre rounded to just outside the rect would give a negative distance; it then stays where
  // it is.
  return c + d * std::max(t, 0.0f);
}

struct Pie {
  Vector2 center;
  float start;  // degrees, counter-clockwise from +x
  float range;  // the full sweep at fillAmount 1
};

// The tables hold the counter-clockwise start of each origin, and a clockwise pie starts at the
// opposite edge of the same area. Radial90 at the bottom left covers 0 to 90 degrees:
// counter-clockwise it starts at 0, clockwise at 90. Starts may reach 450, which the sines and the
// wrapping in AddFilled accept.
Pie PieFor(FillMethod method, int origin, bool clockwise, const Rect& r) {
  origin = Mathf::Clamp(origin, 0, 3);
  const float cw = clockwise ? 1.0f : 0.0f;
  switch (method) {
    case FillMethod::Radial90: {
      const Vector2 corners[4] = {r.min(), {r.xMin(), r.yMax()}, r.max(), {r.xMax(), r.yMin()}};
      const float quadrantStart[4] = {0, 270, 180, 90};  // the counter-clockwise first edge
      return {corners[origin], quadrantStart[origin] + 90.0f * cw, 90};
    }
    case FillMethod::Radial180: {
      const Vector2 mids[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()},
                               {r.xMax(), r.center().y}};
      const float halfStart[4] = {0, 270, 180, 90};
      return {mids[origin], halfStart[origin] + 180.0f * cw, 180};
    }
    default: {
      // A full turn covers the same area either way round, so its start doesn't depend on the
      // direction.
      const float startAngle[4] = {270, 0, 90, 180};  // bottom, right, top, left
      return {r.center(), startAngle[origin], 360};
    }
  }
}
}  // namespace

float Image::pixelsPerUnit() const {
  float reference = kReferencePixelsPerUnit;
  // The scaler is looked up on the root canvas, so pictures on nested canvases share its
  // reference. With a reference of 100, a sprite of 50 pixels per unit gives 0.5, so each of its
  // pixels is 2 canvas units wide.
  if (Canvas* c = canvas())
    if (auto* scaler = c->rootCanvas()->GetComponent<CanvasScaler>()) reference = scaler->referencePixelsPerUnit;
  float ppu = sprite ? sprite->pixelsPerUnit : kReferencePixelsPerUnit;
  return reference > 0 ? ppu / reference : 1.0f;
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || !sprite) return;
  // The anchors are closed first so that the size delta alone gives the size, whatever the
  // parent's size.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(sprite->rect.size() / pixelsPerUnit());
}

// Shrinks one side to the sprite's aspect and shares out the space left over by the pivot. A
// square sprite in a 200 by 100 rect becomes 100 wide and moves right by 50 with pivot.x at 0.5,
// or by 0 with pivot.x at 0.
Rect Image::DrawRect(const Rect& r) const {
  if (!preserveAspect || !sprite || sprite->rect.height <= 0 || r.height <= 0) return r;
  const float spriteAspect = sprite->rect.width / sprite->rect.height;
  const Vector2 pivot = rectTransform()->pivot();
  Rect out = r;
  if (r.width / r.height > spriteAspect) {
    out.width = r.height * spriteAspect;
    out.x = r.x + (r.width - out.width) * pivot.x;
  } else {
    out.height = r.width / spriteAspect;
    out.y = r.y + (r.height - out.height) * pivot.y;
  }
  return out;
}

void Image::PopulateMesh(MeshBuilder& mesh, const DrawContext&) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const Rect r = rt->rect();
  // A sliced picture is drawn at the border's scale (in steps: its middle stretches anyway);
  // any other at the size its quad covers on screen.
  const Sprite* drawn = sprite.get();
  if (sprite && sprite->rect.width > 0 && sprite->rect.height > 0) {
    if (type == ImageType::Sliced && sprite->border != Vector4{}) {
      const Affine2D& m = mesh.matrix();
      // Target pixels per sprite pixel, taken along the more enlarged axis. A matrix that doubles
      // lengths asks for a scale of 2 at one sprite pixel per unit, and for 1 if the multiplier is
      // 2.
      drawn = &sprite->AtScale(std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)) /
                               (pixelsPerUnit() * std::max(pixelsPerUnitMultiplier, 1e-4f)));
    } else {
      // Measured on the same rect that is drawn below, so the size fits the quad. A sliced picture
      // without borders fills the whole rect, since Sliced ignores preserveAspect.
      drawn = &sprite->Covering(mesh.Measure(type == ImageType::Sliced ? r : DrawRect(r)), fit_);
    }
  }
  const Rect uv = drawn ? drawn->uvRect() : Rect{0, 0, 1, 1};
  mesh.SetTexture(drawn ? drawn->texture.get() : nullptr);
  switch (type) {
    case ImageType::Sliced:
      if (drawn) AddSliced(mesh, r, uv, *drawn);
      else AddSimple(mesh, r, uv);
      break;
    case ImageType::Filled:
      AddFilled(mesh, DrawRect(r), uv);
      break;
    default:
      AddSimple(mesh, DrawRect(r), uv);
      break;
  }
}

void Image::AddSimple(MeshBuilder& mesh, const Rect& r, const Rect& uv) const { mesh.AddQuad(r, uv, color); }

void Image::AddSliced(MeshBuilder& mesh, const Rect& r, const Rect& uv, const Sprite& drawn) const {
  const Vector4 b = drawn.border;
  if (b.x <= 0 && b.y <= 0 && b.z <= 0 && b.w <= 0) {
    AddSimple(mesh, r, uv);
    return;
  }
  // The copy drawn at another scale has its pixels per unit scaled alike.
  const float ppu = pixelsPerUnit() * drawn.pixelsPerUnit / sprite->pixelsPerUnit;
  // Keeps the border's width on the canvas the same for any copy: at twice the scale a border of
  // 10 pixels has 20, but each counts for half as many units. The floor keeps a multiplier of 0
  // from dividing by zero.
  const float unitsPerPixel = 1.0f / (ppu * std::max(pixelsPerUnitMultiplier, 1e-4f));
  float left = b.x * unitsPerPixel, right = b.z * unitsPerPixel;
  float bottom = b.y * unitsPerPixel, top = b.w * unitsPerPixel;
  // A rect smaller than its borders squeezes them proportionally.
  if (left + right > r.width && left + right > 0) {
    // Borders of 30 and 10 in a width of 20 get k = 0.5 and become 15 and 5, which leaves the
    // middle column no width.
    float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > r.height && bottom + top > 0) {
    float k = r.height / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float tw = float(drawn.texture->width()), th = float(drawn.texture->height());
  const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
  const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
  // Border pixels are divided by the size of the whole texture, as uv counts in fractions of it.
  // These cuts ignore the squeezing above, so a squeezed border shows its full picture, only
  // smaller.
  const float us[4] = {uv.xMin(), uv.xMin() + b.x / tw, uv.xMax() - b.z / tw, uv.xMax()};
  const float vs[4] = {uv.yMin(), uv.yMin() + b.y / th, uv.yMax() - b.w / th, uv.yMax()};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !fillCenter) continue;
      // Columns and rows without size, such as those of a missing border, add no quads.
      if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
      mesh.AddQuad(Rect::MinMaxRect(xs[x], ys[y], xs[x + 1], ys[y + 1]),
                   Rect::MinMaxRect(us[x], vs[y], us[x + 1], vs[y + 1]), color);
    }
  }
}

void Image::AddFilled(MeshBuilder& mesh, const Rect& r, const Rect& uv) const {
  const float amount = Mathf::Clamp01(fillAmount);
  if (amount <= 0) return;
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    Rect part = r;
    const bool fromEnd = fillOrigin == 1;
    if (fillMethod == FillMethod::Horizontal) {
      part.width = r.width * amount;
      if (fromEnd) part.x = r.xMax() - part.width;
    } else {
      part.height = r.height * amount;
      if (fromEnd) part.y = r.yMax() - part.height;
    }
    // The uv is cut along with the rect, so the picture is cropped and not squashed. A quarter
    // filled from the right shows u from 0.75 to 1 of the sprite's part.
    Rect partUv = Rect::MinMaxRect(UvAt(r, uv, part.min()).x, UvAt(r, uv, part.min()).y, UvAt(r, uv, part.max()).x,
                                   UvAt(r, uv, part.max()).y);
    mesh.AddQuad(part, partUv, color);
    return;
  }
  const Pie pie = PieFor(fillMethod, fillOrigin, fillClockwise, r);
  const float sign = fillClockwise ? -1.0f : 1.0f;
  const float sweep = pie.range * amount;
  // The outline: the start ray, the rect corners passed on the way, the end ray.
  std::vector<std::pair<float, Vector2>> stops;
  for (Vector2 corner : {r.min(), Vector2{r.xMin(), r.yMax()}, r.max(), Vector2{r.xMax(), r.yMin()}}) {
    Vector2 d = corner - pie.center;
    // In Radial90 the centre is itself a corner, which has no direction from there.
    if (d.sqrMagnitude() < 1e-10f) continue;
    float angle = std::atan2(d.y, d.x) * Mathf::Rad2Deg;
    // Degrees from the start ray in the direction of the fill. A square filled clockwise from the
    // top (start 90) by half sweeps 180: the top right corner lies at 45 and the bottom right at
    // 135, both inside, the bottom left at 225 and the top left at 315, both outside.
    float along = Mathf::Repeat((angle - pie.start) * sign, 360.0f);
    // Corners on the start or end ray are left out, since RayExit adds those points itself and a
    // second copy would make an empty triangle.
    if (along > 1e-3f && along < sweep - 1e-3f) stops.emplace_back(along, corner);
  }
  // The corners come in a fixed order; the fan needs them in sweep order or its triangles would
  // overlap.
  std::sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Vector2> outline{RayExit(r, pie.center, pie.start)};
  for (const auto& s : stops) outline.push_back(s.second);
  outline.push_back(RayExit(r, pie.center, pie.start + sign * sweep));

  // A fan from the centre fills the shape without gaps because the rect is convex and the centre
  // lies in it or on its edge. A full turn ends on the point it started from, which closes the
  // fan.
  const int c = mesh.AddVertex(pie.center, color, UvAt(r, uv, pie.center));
  int previous = mesh.AddVertex(outline[0], color, UvAt(r, uv, outline[0]));
  for (size_t i = 1; i < outline.size(); ++i) {
    int next = mesh.AddVertex(outline[i], color, UvAt(r, uv, outline[i]));
    mesh.AddTriangle(c, previous, next);
    previous = next;
  }
}
