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
// Shapes are drawn with the distance taken only near their edges and the spans between filled
// at once: every pixel still has the coverage of its centre, for each kind at odd and even sizes,
// small and large, in opaque and half-transparent colours (the colour stays in the clear pixels).
TEST(Shapes, DrawnShapesHaveTheCoverageOfEachPixelCentre) {
  const ShapeKind kinds[] = {ShapeKind::Circle, ShapeKind::RoundedRect, ShapeKind::Triangle, ShapeKind::Star,
                             ShapeKind::Ring};
  const Color32 colours[] = {{255, 255, 255, 255}, {200, 40, 90, 128}};
  for (ShapeKind kind : kinds)
    for (int size : {4, 5, 9, 24, 64, 127, 128, 257, 301})
      for (const Color32& colour : colours) {
        auto texture = Shapes::Draw(kind, colour, size);
        ASSERT_EQ(texture->width(), size);
        int wrong = 0;
        for (int y = 0; y < size; ++y)
          for (int x = 0; x < size; ++x) {
            const float coverage = Shapes::Coverage(kind, float(size), {float(x) + 0.5f, float(y) + 0.5f});
            const uint8_t a = coverage <= 0   ? 0
                              : coverage >= 1 ? colour.a
                                              : static_cast<uint8_t>(std::lround(colour.a * coverage));
            wrong += texture->GetPixel(x, y) != Color32{colour.r, colour.g, colour.b, a};
          }
        EXPECT_EQ(wrong, 0) << Shapes::Name(kind) << " at " << size << " pixels, alpha " << int(colour.a);
      }
}

// A shape sprite's picture is made when it is first read, and then it is the picture drawn.
TEST(Shapes, ASpritesPictureIsMadeWhenFirstRead) {
  auto sprite = Shapes::Get(ShapeKind::Star, Color::green(), 96);
  EXPECT_EQ(sprite->texture->width(), 96);
  EXPECT_EQ(sprite->texture->GetPixels32(), Shapes::Draw(ShapeKind::Star, Color::green(), 96)->GetPixels32());
}
}  // namespace
