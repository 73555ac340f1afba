/*
 * Builds a ribbon along a list of points. PopulateMesh first drops points that coincide, then
 * measures the length up to each remaining point, and places a left and a right vertex there whose
 * width and colour follow from that length. Each pair is joined to the one before by two
 * triangles, and an open line may get a fan at each end. The point accessors check their index and
 * log a bad one, while bounds works on the unfiltered points.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace {
constexpr float kMiterLimit = 2.0f;  // longest mitre, in half widths, before bevelling

// The unit vector a quarter turn counter-clockwise from `d`: (1, 0) gives (0, 1).
Vector2 Normal(Vector2 d) {
  Vector2 n = d.normalized();
  return {-n.y, n.x};
}
}  // namespace

void LineRenderer::SetPositionCount(int count) {
  count = std::max(count, 0);
  // A copy of the last point, so new points add no length until they are set: PopulateMesh skips
  // them as duplicates.
  Vector3 fill = positions.empty() ? Vector3::zero() : positions.back();
  positions.resize(static_cast<size_t>(count), fill);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError(fmt::format("LineRenderer on '{}': no point {} of {}", gameObject()->name, index, positionCount()));
    return;
  }
  positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Debug::LogError(fmt::format("LineRenderer on '{}': no point {} of {}", gameObject()->name, index, positionCount()));
    return {};
  }
  return positions[static_cast<size_t>(index)];
}

Bounds LineRenderer::bounds() const {
  if (positions.empty()) return Bounds(transform()->position(), Vector3::zero());
  auto world = [&](Vector3 p) { return useWorldSpace ? p : transform()->TransformPoint(p); };
  Bounds b(world(positions[0]), Vector3::zero());
  for (Vector3 p : positions) b.Encapsulate(world(p));
  // The points mark only the centre line, so half of the wider end's width is added around them.
  float half = std::max(startWidth, endWidth) * 0.5f;
  b.extents += Vector3{half, half, 0};
  return b;
}

void LineRenderer::PopulateMesh(MeshBuilder& mesh, const DrawContext& context) {
  // Consecutive duplicates would have no direction.
  std::vector<Vector2> pts;
  for (Vector3 p : positions)
    if (pts.empty() || (Vector2(p) - pts.back()).sqrMagnitude() > 1e-12f) pts.emplace_back(p);
  // A loop whose last point repeats the first would have a closing segment without length; the
  // wrap below closes it already.
  if (loop && pts.size() > 2 && (pts.front() - pts.back()).sqrMagnitude() <= 1e-12f) pts.pop_back();
  if (pts.size() < 2) return;
  // World points bypass the object's own transform. Local points keep the matrix the builder
  // already has.
  if (useWorldSpace) mesh.SetMatrix(context.worldToTarget);
  mesh.SetTexture(nullptr);

  const size_t n = pts.size();
  const size_t count = loop ? n + 1 : n;  // a loop repeats the first point at the end
  auto at = [&](size_t i) { return pts[i % n]; };
  std::vector<float> along(count, 0.0f);
  // Going by length and not by index keeps the taper even: with points at 0, 1 and 10 the middle
  // one gets t = 0.1, not 0.5.
  for (size_t i = 1; i < count; ++i) along[i] = along[i - 1] + (at(i) - at(i - 1)).magnitude();
  const float total = std::max(along.back(), 1e-6f);

  int prevLeft = -1, prevRight = -1;
  for (size_t i = 0; i < count; ++i) {
    const float t = along[i] / total;
    const float half = Mathf::LerpUnclamped(startWidth, endWidth, t) * 0.5f;
    const Color c = Color::Lerp(startColor, endColor, t);
    const Vector2 p = at(i);
    const bool hasPrev = i > 0 || loop;
    const bool hasNext = i + 1 < count || loop;
    // In a loop the first point looks back to the last one, and its repeat at the end looks on to
    // the second, so both get the same corner direction and the seam closes.
    Vector2 nIn = hasPrev ? Normal(p - at(i == 0 ? n - 1 : i - 1)) : Vector2{};
    Vector2 nOut = hasNext ? Normal(at(i + 1) - p) : Vector2{};
    // An open end has one segment only and takes its normal for both sides, which cuts the line
    // off square.
    if (!hasPrev) nIn = nOut;
    if (!hasNext) nOut = nIn;
    Vector2 miter = (nIn + nOut).normalized();
    float cosHalf = Vector2::Dot(miter, nIn);
    // cosHalf is the cosine of half the turn, and dividing by it keeps both edges half a width
    // from the centre line. A right angle gives 0.707, so the corner reaches 1.41 half widths.
    // Turns of 120 degrees or more, where it would reach 2, use the incoming segment's normal, as
    // does a full reversal, whose two normals cancel out.
    Vector2 offset = miter.sqrMagnitude() > 0 && cosHalf > 1.0f / kMiterLimit ? miter * (half / cosHalf) : nIn * half;
    int left = mesh.AddVertex(p + offset, c);
    int right = mesh.AddVertex(p - offset, c);
    if (prevLeft >= 0) {
      mesh.AddTriangle(prevLeft, left, right);
      mesh.AddTriangle(right, prevRight, prevLeft);
    }
    prevLeft = left;
    prevRight = right;
  }
  if (loop || numCapVertices <= 0) return;
  // Round caps: half discs at both ends.
  auto cap = [&](Vector2 p, Vector2 outward, float half, Color c) {
    Vector2 n = Normal(outward);
    int centre = mesh.AddVertex(p, c);
    int previous = mesh.AddVertex(p + n * half, c);
    // numCapVertices counts the points between the two edges of the line, so there is one step
    // more: 1 gives a single tip at 90 degrees, 2 give points at 60 and 120.
    const int steps = numCapVertices + 1;
    for (int s = 1; s <= steps; ++s) {
      float a = Mathf::PI * float(s) / float(steps);
      // Runs from one edge of the line at 0 through the outward direction at half a turn's middle
      // to the other edge at PI.
      Vector2 dir = n * std::cos(a) + outward.normalized() * std::sin(a);
      int next = mesh.AddVertex(p + dir * half, c);
      mesh.AddTriangle(centre, previous, next);
      previous = next;
    }
  };
  cap(pts.front(), pts.front() - pts[1], startWidth * 0.5f, startColor);
  cap(pts.back(), pts.back() - pts[n - 2], endWidth * 0.5f, endColor);
}
