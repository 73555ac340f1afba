#include "engine/render/Shapes.h"

#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <vector>

namespace {
constexpr float kRoundedRadius = 0.2f;  // corner radius, fraction of the size
constexpr float kRingThickness = 0.18f;

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  float t = Mathf::Clamp01(Vector2::Dot(p - a, ab) / std::max(ab.sqrMagnitude(), 1e-12f));
  return (p - (a + ab * t)).magnitude();
}

// Signed distance to a closed polygon: negative inside (even-odd rule).
float PolygonDistance(Vector2 p, const std::vector<Vector2>& poly) {
  float best = Mathf::Infinity;
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    best = std::min(best, SegmentDistance(p, poly[j], poly[i]));
    const Vector2 a = poly[i], b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside ? -best : best;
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
  const Color32 c32(color);
  const float size = static_cast<float>(sizePx);
  auto texture = Texture2D::Create(sizePx, sizePx);
  texture->name = std::string(Name(kind));
  auto pixel = [&](int x, int y, float coverage) {
    const uint8_t a = coverage <= 0 ? 0 : coverage >= 1 ? c32.a : static_cast<uint8_t>(std::lround(c32.a * coverage));
    texture->SetPixel(x, y, {c32.r, c32.g, c32.b, a});
  };
  std::vector<Vector2> poly;
  if (kind == ShapeKind::Star) poly = StarPolygon(size);
  if (kind == ShapeKind::Triangle) poly = TrianglePolygon(size);
  if (poly.empty()) {
    for (int y = 0; y < sizePx; ++y)
      for (int x = 0; x < sizePx; ++x)
        pixel(x, y, Mathf::Clamp01(0.5f - Distance(kind, size, {float(x) + 0.5f, float(y) + 0.5f})));
    return texture;
  }
  // A polygon's coverage is all or nothing more than a pixel from its edges, so the distance is
  // taken only within the x spans of each row that lie near an edge; the other pixels take the
  // inside test alone.
  std::vector<uint8_t> near(static_cast<size_t>(sizePx));
  std::vector<float> crossings;
  for (int y = 0; y < sizePx; ++y) {
    const float py = float(y) + 0.5f;
    std::fill(near.begin(), near.end(), uint8_t(0));
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
      const Vector2 a = poly[j], b = poly[i];
      // The part of the edge within two pixels of the row, widened by two pixels.
      const float lo = py - 2.0f, hi = py + 2.0f;
      float x0, x1;
      if (std::fabs(b.y - a.y) < 1e-6f) {
        if (a.y < lo || a.y > hi) continue;
        x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
      } else {
        const float t0 = Mathf::Clamp01((lo - a.y) / (b.y - a.y)), t1 = Mathf::Clamp01((hi - a.y) / (b.y - a.y));
        const float ya = a.y + (b.y - a.y) * t0, yb = a.y + (b.y - a.y) * t1;
        if (std::max(ya, yb) < lo || std::min(ya, yb) > hi) continue;
        const float xa = a.x + (b.x - a.x) * t0, xb = a.x + (b.x - a.x) * t1;
        x0 = std::min(xa, xb), x1 = std::max(xa, xb);
      }
      const int from = std::max(0, int(std::floor(x0 - 2.0f))), to = std::min(sizePx - 1, int(std::ceil(x1 + 2.0f)));
      for (int x = from; x <= to; ++x) near[size_t(x)] = 1;
    }
    // Where the row crosses the edges, as the inside test of PolygonDistance finds them: a
    // point is inside when an odd number of crossings lie to its right.
    crossings.clear();
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
      const Vector2 a = poly[i], b = poly[j];
      if ((a.y > py) != (b.y > py)) crossings.push_back((b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x);
    }
    std::sort(crossings.begin(), crossings.end());
    size_t passed = 0;  // crossings at or left of the pixel centre
    for (int x = 0; x < sizePx; ++x) {
      const Vector2 p{float(x) + 0.5f, py};
      while (passed < crossings.size() && !(p.x < crossings[passed])) ++passed;
      if (near[size_t(x)])
        pixel(x, y, Mathf::Clamp01(0.5f - PolygonDistance(p, poly)));
      else
        pixel(x, y, (crossings.size() - passed) % 2 ? 1.0f : 0.0f);
    }
  }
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
  auto sprite = Sprite::Create(Draw(kind, color, sizePx), {}, {0.5f, 0.5f}, 100.0f, border);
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
