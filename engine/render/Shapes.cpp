#include "engine/render/Shapes.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

namespace {
constexpr float kRoundedRadius = 0.2f;  // corner radius, fraction of the size
constexpr float kRingThickness = 0.18f;

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  float t = Mathf::Clamp01(Vector2::Dot(p - a, ab) / std::max(ab.sqrMagnitude(), 1e-12f));
  return (p - (a + ab * t)).magnitude();
}

using Edge = std::pair<Vector2, Vector2>;  // from, to

// Signed distance to a closed polygon given by its edges, negative inside (even-odd rule), or
// `reach` with that sign when the edges are all further than that.
float EdgesDistance(Vector2 p, const std::vector<Edge>& edges, float reach) {
  float best = reach;
  bool inside = false;
  for (const auto& [from, to] : edges) {
    best = std::min(best, SegmentDistance(p, from, to));
    const Vector2 a = to, b = from;
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside ? -best : best;
}

// The edges of a polygon's corners, each from the corner before; with `rowY`, only those that
// come within `reach` of that row: a distance found among them is the distance to the whole
// polygon when it is below `reach` (any other edge is further than that), and the inside test is
// the whole polygon's (only edges that span the row change it).
std::vector<Edge> EdgesOf(const std::vector<Vector2>& poly, float rowY = 0, float reach = Mathf::Infinity) {
  std::vector<Edge> edges;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    if (std::min(poly[i].y, poly[j].y) - reach <= rowY && rowY <= std::max(poly[i].y, poly[j].y) + reach)
      edges.push_back({poly[j], poly[i]});
  return edges;
}

float PolygonDistance(Vector2 p, const std::vector<Vector2>& poly) {
  return EdgesDistance(p, EdgesOf(poly), Mathf::Infinity);
}

std::vector<Vector2> StarPolygon(float size) {
  const Vector2 c{size * 0.5f, size * 0.5f};
  const float outer = size * 0.5f - 1.0f, inner = outer * 0.42f;
  std::vector<Vector2> poly;
  for (int i = 0; i < 10; ++i) {
    float angle = (90.0f + 36.0f * static_cast<float>(i)) * Mathf::Deg2Rad;
    float r = i % 2 == 0 ? outer : inner;
    poly.push_back(c + Vector2{std::cos(angle), std::sin(angle)} * r);
  }
  return poly;
}

std::vector<Vector2> TrianglePolygon(float size) {
  // Point up; the base spans the square's width, the height is the equilateral height.
  const float m = 1.0f, w = size - 2.0f * m, h = w * 0.8660254f;
  const float bottom = (size - h) * 0.5f;
  return {{m, bottom}, {size - m, bottom}, {size * 0.5f, bottom + h}};
}

float Distance(ShapeKind kind, float size, Vector2 p) {
  const Vector2 c{size * 0.5f, size * 0.5f};
  const float half = size * 0.5f - 1.0f;
  switch (kind) {
    case ShapeKind::Circle:
      return (p - c).magnitude() - half;
    case ShapeKind::Ring: {
      float t = size * kRingThickness;
      return std::fabs((p - c).magnitude() - (half - t * 0.5f)) - t * 0.5f;
    }
    case ShapeKind::RoundedRect: {
      float r = size * kRoundedRadius;
      Vector2 q{std::fabs(p.x - c.x) - (half - r), std::fabs(p.y - c.y) - (half - r)};
      Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
      return outside.magnitude() + std::min(std::max(q.x, q.y), 0.0f) - r;
    }
    case ShapeKind::Triangle:
      return PolygonDistance(p, TrianglePolygon(size));
    case ShapeKind::Star:
      return PolygonDistance(p, StarPolygon(size));
  }
  return 1.0f;
}

// Fills one row of `n` pixels from a signed distance along it. The distances are true distances
// (they change by at most one pixel per pixel), so a pixel further than half a pixel and a margin
// from the edge says how many of the next pixels are wholly inside or outside too: those are
// filled without a look, and the distance is taken only near the edges and a few times between.
template <class DistanceAt>
void PaintRow(Color32* row, int n, Color32 colour, DistanceAt distanceAt) {
  constexpr float kMargin = 0.25f;  // far above the rounding of the distances at any size
  const Color32 outside{colour.r, colour.g, colour.b, 0};
  for (int x = 0; x < n;) {
    const float d = distanceAt(float(x) + 0.5f);
    const float coverage = Mathf::Clamp01(0.5f - d);
    const uint8_t a = coverage <= 0                ? uint8_t(0)
                      : coverage >= 1              ? colour.a
                                                   : static_cast<uint8_t>(std::lround(colour.a * coverage));
    row[x++] = {colour.r, colour.g, colour.b, a};
    const float clear = std::fabs(d) - 0.5f - kMargin;
    if (clear < 1.0f) continue;
    const int end = std::min(n, x + static_cast<int>(std::min(clear, float(n))));
    std::fill(row + x, row + end, d < 0 ? colour : outside);
    x = end;
  }
}

// Writes the shape into the sizePx x sizePx pixels, rows bottom-up: each pixel has the coverage
// of its centre (Shapes::Coverage).
void PaintShape(ShapeKind kind, Color32 colour, int sizePx, Color32* pixels) {
  const float size = static_cast<float>(sizePx);
  std::vector<Vector2> poly;
  if (kind == ShapeKind::Star) poly = StarPolygon(size);
  if (kind == ShapeKind::Triangle) poly = TrianglePolygon(size);
  // Edges further than this from a row are left out of its distances; wider reaches take fewer
  // steps across the inside but more edges at each.
  const float reach = 8.0f + size * 0.05f;
  for (int y = 0; y < sizePx; ++y) {
    Color32* row = pixels + size_t(y) * size_t(sizePx);
    const float py = float(y) + 0.5f;
    if (poly.empty()) {
      PaintRow(row, sizePx, colour, [&](float px) { return Distance(kind, size, {px, py}); });
    } else {
      const std::vector<Edge> edges = EdgesOf(poly, py, reach);
      PaintRow(row, sizePx, colour, [&](float px) { return EdgesDistance({px, py}, edges, reach); });
    }
  }
}

// Shapes are drawn again from their distances at the size asked, never stretched.
class ShapeSource : public SpriteSource {
 public:
  ShapeSource(ShapeKind kind, Color color) : kind_(kind), color_(color) {}
  std::shared_ptr<Texture2D> Draw(int width, int height) const override {
    return Shapes::Draw(kind_, color_, std::max(width, height));
  }

 private:
  ShapeKind kind_;
  Color color_;
};

constexpr std::array<std::string_view, 5> kNames = {"Circle", "RoundedRect", "Triangle", "Star", "Ring"};
}  // namespace

float Shapes::Coverage(ShapeKind kind, float size, Vector2 point) {
  return Mathf::Clamp01(0.5f - Distance(kind, size, point));
}

std::shared_ptr<Texture2D> Shapes::Draw(ShapeKind kind, Color color, int sizePx) {
  sizePx = Mathf::Clamp(sizePx, 4, 2048);
  auto texture = Texture2D::Create(sizePx, sizePx);
  texture->name = std::string(Name(kind));
  PaintShape(kind, Color32(color), sizePx, texture->pixels().data());
  return texture;
}

std::shared_ptr<Sprite> Shapes::Get(ShapeKind kind, Color color, int sizePx) {
  sizePx = Mathf::Clamp(sizePx, 4, 2048);
  const Color32 c32(color);
  using Key = std::tuple<int, int, uint8_t, uint8_t, uint8_t, uint8_t>;
  static std::map<Key, std::shared_ptr<Sprite>> cache;
  Key key{static_cast<int>(kind), sizePx, c32.r, c32.g, c32.b, c32.a};
  if (auto it = cache.find(key); it != cache.end()) return it->second;

  Vector4 border{};
  if (kind == ShapeKind::RoundedRect) {
    float b = std::ceil(static_cast<float>(sizePx) * kRoundedRadius) + 1.0f;
    border = {b, b, b, b};
  }
  // The picture is made when a frame first shows it at this size, if one ever does: drawables
  // mostly show the copies drawn at their own size (Sprite::Covering).
  auto texture = Texture2D::CreateDeferred(sizePx, sizePx, [kind, c32, sizePx](Color32* pixels) {
    PaintShape(kind, c32, sizePx, pixels);
  });
  texture->name = std::string(Name(kind));
  auto sprite = Sprite::Create(std::move(texture), {}, {0.5f, 0.5f}, 100.0f, border);
  sprite->source = std::make_shared<ShapeSource>(kind, color);
  cache.emplace(key, sprite);
  return sprite;
}

std::optional<ShapeKind> Shapes::KindFromName(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<ShapeKind>(i);
  return std::nullopt;
}

std::string_view Shapes::Name(ShapeKind kind) { return kNames[static_cast<size_t>(kind)]; }
