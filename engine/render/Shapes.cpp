#include "engine/render/Shapes.h"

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
  // Polygons are built once per texture rather than once per pixel.
  std::vector<Vector2> poly;
  if (kind == ShapeKind::Star) poly = StarPolygon(size);
  if (kind == ShapeKind::Triangle) poly = TrianglePolygon(size);
  for (int y = 0; y < sizePx; ++y) {
    for (int x = 0; x < sizePx; ++x) {
      Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      float d = poly.empty() ? Distance(kind, size, p) : PolygonDistance(p, poly);
      float coverage = Mathf::Clamp01(0.5f - d);
      texture->SetPixel(x, y, {c32.r, c32.g, c32.b, static_cast<uint8_t>(std::lround(c32.a * coverage))});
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
