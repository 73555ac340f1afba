#include "engine/render/Shapes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/render/RenderFixture.h"

namespace {
struct Point {
  ShapeKind kind;
  Vector2 at;  // on a 128-pixel square
  float coverage;
};

TEST(Shapes, CoverageFollowsTheShapeWithSoftEdges) {
  const float s = 128, c = 64;
  const Point points[] = {
      {ShapeKind::Circle, {c, c}, 1},          {ShapeKind::Circle, {c, 1}, 0.5f},   {ShapeKind::Circle, {3, 3}, 0},
      {ShapeKind::Ring, {c, c}, 0},            {ShapeKind::Ring, {c, 12.5f}, 1},    {ShapeKind::RoundedRect, {c, c}, 1},
      {ShapeKind::RoundedRect, {3, 3}, 0},     {ShapeKind::RoundedRect, {c, 3}, 1}, {ShapeKind::Star, {c, c}, 1},
      {ShapeKind::Star, {c - 40, c + 50}, 0},  {ShapeKind::Triangle, {c, c}, 1},    {ShapeKind::Triangle, {3, s - 3}, 0},
  };
  for (const Point& p : points)
    EXPECT_NEAR(Shapes::Coverage(p.kind, s, p.at), p.coverage, 0.01f)
        << Shapes::Name(p.kind) << " at " << p.at.x << ", " << p.at.y;
}

TEST(Shapes, SpritesAreAntiAliasedSharedAndNamed) {
  for (ShapeKind kind : {ShapeKind::Circle, ShapeKind::RoundedRect, ShapeKind::Triangle, ShapeKind::Star, ShapeKind::Ring}) {
    auto sprite = Shapes::Get(kind, Color::red(), 64);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite, Shapes::Get(kind, Color::red(), 64));
    EXPECT_EQ(Shapes::KindFromName(Shapes::Name(kind)), kind);
    int soft = 0;
    for (const Color32& p : sprite->texture->GetPixels32()) {
      soft += p.a > 0 && p.a < 255;
      EXPECT_EQ(p.r, 255);
    }
    EXPECT_GT(soft, 20) << Shapes::Name(kind) << " has soft edges";
    EXPECT_TRUE(Near(sprite->size(), {0.64f, 0.64f}));
  }
  EXPECT_GT(Shapes::Get(ShapeKind::RoundedRect)->border.x, 0) << "slices keep the corners";
  EXPECT_FALSE(Shapes::KindFromName("Hexagon"));
}
// Polygons are drawn with the distance taken only near their edges: every pixel still has the
// coverage of its centre, at odd and even sizes, small and large.
TEST(Shapes, DrawnPolygonsHaveTheCoverageOfEachPixelCentre) {
  for (ShapeKind kind : {ShapeKind::Triangle, ShapeKind::Star})
    for (int size : {4, 9, 64, 257}) {
      auto texture = Shapes::Draw(kind, Color::white(), size);
      int wrong = 0;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          const float expected = Shapes::Coverage(kind, float(size), {float(x) + 0.5f, float(y) + 0.5f});
          wrong += texture->GetPixel(x, y).a != std::lround(255 * expected);
        }
      EXPECT_EQ(wrong, 0) << Shapes::Name(kind) << " at " << size << " pixels";
    }
}
}  // namespace
