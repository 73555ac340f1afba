// CPU pictures: pictures made on first use, and resizing against the same filter worked plainly
// in doubles.

#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>

#include "engine/render/Emoji.h"
#include "engine/render/Shapes.h"
#include "tests/engine/render/RenderFixture.h"

namespace {
// The resize filter written plainly in doubles: the cubic of the family with B = 0 and C = 1/2
// (the Catmull-Rom spline), widened when shrinking, over colours premultiplied by their alpha,
// the taps (those inside the picture) weighed to add up to one.
double Cubic(double x) {
  constexpr double B = 0, C = 0.5;
  x = std::fabs(x);
  if (x < 1) return ((12 - 9 * B - 6 * C) * x * x * x + (-18 + 12 * B + 6 * C) * x * x + (6 - 2 * B)) / 6;
  if (x < 2) return ((-B - 6 * C) * x * x * x + (6 * B + 30 * C) * x * x + (-12 * B - 48 * C) * x + (8 * B + 24 * C)) / 6;
  return 0;
}

struct PlainTaps {
  std::vector<int> first;
  std::vector<std::vector<double>> weights;
};

PlainTaps Taps(int from, int to) {
  PlainTaps t;
  const double scale = double(from) / double(to), widen = std::max(scale, 1.0), support = 2 * widen;
  for (int i = 0; i < to; ++i) {
    const double centre = (i + 0.5) * scale - 0.5;
    const int lo = std::max(0, int(std::ceil(centre - support)));
    const int hi = std::min(from - 1, int(std::floor(centre + support)));
    std::vector<double> w;
    double sum = 0;
    for (int s = lo; s <= hi; ++s) sum += w.emplace_back(Cubic((s - centre) / widen));
    if (std::fabs(sum) > 1e-6)
      for (double& v : w) v /= sum;
    t.first.push_back(lo);
    t.weights.push_back(std::move(w));
  }
  return t;
}

using Px = std::array<double, 4>;

// The resized picture's pixels, premultiplied (alpha in levels), before they are rounded.
std::vector<Px> PlainResized(const Texture2D& in, int width, int height) {
  const int w0 = in.width(), h0 = in.height();
  std::vector<Px> src;
  for (const Color32& p : in.GetPixels32()) src.push_back({p.r * p.a / 255.0, p.g * p.a / 255.0, p.b * p.a / 255.0, double(p.a)});
  const PlainTaps tx = Taps(w0, width), ty = Taps(h0, height);
  std::vector<Px> rows(size_t(width) * size_t(h0));
  for (int y = 0; y < h0; ++y)
    for (int x = 0; x < width; ++x)
      for (size_t k = 0; k < tx.weights[size_t(x)].size(); ++k)
        for (size_t c = 0; c < 4; ++c)
          rows[size_t(y * width + x)][c] += src[size_t(y * w0 + tx.first[size_t(x)]) + k][c] * tx.weights[size_t(x)][k];
  std::vector<Px> out;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Px acc{};
      for (size_t k = 0; k < ty.weights[size_t(y)].size(); ++k)
        for (size_t c = 0; c < 4; ++c)
          acc[c] += rows[(size_t(ty.first[size_t(y)]) + k) * size_t(width) + size_t(x)][c] * ty.weights[size_t(y)][k];
      out.push_back(acc);
    }
  return out;
}

// Straight colours rounded; none of the colour where less than half a level of alpha is left.
Color32 Straight(const Px& p) {
  const double a = std::clamp(p[3], 0.0, 255.0);
  auto channel = [&](double v) { return uint8_t(a > 0.5 ? std::clamp(int(std::lround(v * 255 / a)), 0, 255) : 0); };
  return {channel(p[0]), channel(p[1]), channel(p[2]), uint8_t(std::lround(a))};
}

std::shared_ptr<Texture2D> Noise(int width, int height, unsigned seed) {
  auto texture = Texture2D::Create(width, height);
  std::mt19937 random(seed);
  for (Color32& p : texture->pixels()) {
    const unsigned v = random();
    // Some fully clear and fully opaque pixels among the soft ones.
    const uint8_t a = (v >> 24) < 40 ? 0 : (v >> 24) > 200 ? 255 : uint8_t(v >> 24);
    p = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), a};
  }
  return texture;
}

// A picture painted pixel by pixel from its coordinates.
std::shared_ptr<Texture2D> PictureOf(int width, int height, Color32 (*paint)(int x, int y)) {
  auto texture = Texture2D::Create(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) texture->SetPixel(x, y, paint(x, y));
  return texture;
}

TEST(Texture2D, ResizedIsThePlainFilterWithinOneLevel) {
  std::string error;
  auto emoji = Emoji::Render(U'\U0001F418', error);
  ASSERT_NE(emoji, nullptr) << error;
  struct Case {
    std::string name;
    std::shared_ptr<Texture2D> picture;
    std::vector<std::pair<int, int>> sizes;
  };
  const std::vector<Case> cases = {
      {"emoji", emoji, {{40, 40}, {91, 91}, {128, 128}, {215, 215}, {9, 9}, {431, 431}, {3, 200}}},
      {"star", Shapes::Draw(ShapeKind::Star, Color32{250, 200, 20, 180}, 128), {{57, 57}, {304, 304}}},
      {"ring", Shapes::Draw(ShapeKind::Ring, Color::white(), 64), {{23, 23}, {181, 181}}},
      {"noise", Noise(37, 23, 7), {{91, 11}, {5, 60}, {1, 1}, {37, 23}, {36, 24}, {1, 47}, {300, 2}, {40, 137}}},
      {"one pixel", Noise(1, 1, 3), {{4, 3}, {1, 1}}},
      {"one column", Noise(1, 17, 5), {{3, 40}, {1, 5}, {2, 2}}},
      // Colour under no alpha at all must not show: every pixel comes out clear and black.
      {"clear", Texture2D::Create(19, 13, Color32{255, 40, 0, 0}), {{44, 31}, {7, 5}}},
      {"half clear",
       PictureOf(19, 13, [](int x, int y) { return Color32{uint8_t(x * 13), uint8_t(y * 19), 200, 128}; }),
       {{44, 31}, {7, 5}, {19, 1}}},
      // An opaque square on a clear ground, its edge a sharp step in alpha.
      {"square on clear",
       PictureOf(21, 21, [](int x, int y) {
         const bool in = x >= 5 && x < 16 && y >= 5 && y < 16;
         return in ? Color32{30, 220, 90, 255} : Color32{255, 0, 255, 0};
       }),
       {{64, 64}, {13, 13}, {5, 5}}},
  };
  for (const Case& c : cases)
    for (auto [w, h] : c.sizes) {
      const auto resized = c.picture->Resized(w, h);
      ASSERT_EQ(resized->width(), w);
      ASSERT_EQ(resized->height(), h);
      const auto expected = PlainResized(*c.picture, w, h);
      int worst = 0;
      for (size_t i = 0; i < expected.size(); ++i) {
        // At the half level of alpha where colour is cut, the last bit decides: either side is right.
        if (std::fabs(expected[i][3] - 0.5) < 1e-4) continue;
        const Color32 a = resized->GetPixels32()[i], b = Straight(expected[i]);
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
      }
      EXPECT_LE(worst, 1) << c.name << " to " << w << " x " << h;
    }
  const auto clear = Texture2D::Create(19, 13, Color32{255, 40, 0, 0})->Resized(44, 31);
  for (const Color32& p : clear->GetPixels32()) ASSERT_EQ(p, (Color32{0, 0, 0, 0}));
}

TEST(Texture2D, ADeferredPictureIsPaintedOnceWhenFirstReadAndNotWhenReplaced) {
  int painted = 0;
  auto paint = [&painted](Color32* pixels) {
    ++painted;
    for (int i = 0; i < 6; ++i) pixels[i] = {uint8_t(i), 0, 0, 255};
  };
  auto texture = Texture2D::CreateDeferred(3, 2, paint);
  EXPECT_EQ(texture->width(), 3);
  EXPECT_EQ(texture->height(), 2);
  EXPECT_EQ(painted, 0) << "the size alone paints nothing";
  EXPECT_EQ(texture->GetPixel(2, 1).r, 5);
  EXPECT_EQ(texture->GetPixels32().size(), 6u);
  EXPECT_EQ(painted, 1);

  auto filled = Texture2D::CreateDeferred(3, 2, paint);
  filled->Fill({9, 9, 9, 9});
  EXPECT_EQ(filled->GetPixel(0, 0), (Color32{9, 9, 9, 9}));
  auto replaced = Texture2D::CreateDeferred(3, 2, paint);
  replaced->SetPixels32(std::vector<Color32>(6, Color32{1, 2, 3, 4}));
  EXPECT_EQ(replaced->GetPixel(1, 1), (Color32{1, 2, 3, 4}));
  EXPECT_EQ(painted, 1) << "a picture replaced whole is never painted";

  auto written = Texture2D::CreateDeferred(3, 2, paint);
  written->SetPixel(0, 0, {7, 7, 7, 7});
  EXPECT_EQ(written->GetPixel(0, 0), (Color32{7, 7, 7, 7}));
  EXPECT_EQ(written->GetPixel(1, 0).r, 1) << "one pixel written over the painted picture";
}
}  // namespace
