// CPU pictures: pictures made on first use, and resizing in integers against the filter worked
// in floats.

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
// The resize filter computed in floats: the cubic of the family with B = 0 and C = 1/2 (the
// Catmull-Rom spline), widened when shrinking, over colours premultiplied by their alpha, the
// taps' weights normalised to add up to one.
float Cubic(float x) {
  constexpr float B = 0.0f, C = 0.5f;
  x = std::fabs(x);
  if (x < 1.0f) return ((12 - 9 * B - 6 * C) * x * x * x + (-18 + 12 * B + 6 * C) * x * x + (6 - 2 * B)) / 6;
  if (x < 2.0f)
    return ((-B - 6 * C) * x * x * x + (6 * B + 30 * C) * x * x + (-12 * B - 48 * C) * x + (8 * B + 24 * C)) / 6;
  return 0.0f;
}

struct FloatTaps {
  std::vector<int> first;
  std::vector<std::vector<float>> weights;
};

FloatTaps Taps(int from, int to) {
  FloatTaps t;
  const float scale = float(from) / float(to), widen = std::max(scale, 1.0f), support = 2.0f * widen;
  const int stride = int(std::ceil(support)) * 2 + 1;
  for (int i = 0; i < to; ++i) {
    const float centre = (float(i) + 0.5f) * scale - 0.5f;
    const int lo = std::max(0, int(std::ceil(centre - support)));
    const int hi = std::min({from - 1, int(std::floor(centre + support)), lo + stride - 1});
    std::vector<float> w;
    float sum = 0;
    for (int s = lo; s <= hi; ++s) sum += w.emplace_back(Cubic((float(s) - centre) / widen));
    if (std::fabs(sum) > 1e-6f)
      for (float& v : w) v /= sum;
    t.first.push_back(lo);
    t.weights.push_back(std::move(w));
  }
  return t;
}

std::vector<Color32> FloatResized(const Texture2D& in, int width, int height) {
  const int w0 = in.width(), h0 = in.height();
  using Px = std::array<float, 4>;
  std::vector<Px> src;
  for (const Color32& p : in.GetPixels32()) src.push_back({p.r * p.a / 255.0f, p.g * p.a / 255.0f, p.b * p.a / 255.0f, float(p.a)});
  const FloatTaps tx = Taps(w0, width), ty = Taps(h0, height);
  std::vector<Px> rows(size_t(width) * size_t(h0));
  for (int y = 0; y < h0; ++y)
    for (int x = 0; x < width; ++x)
      for (size_t k = 0; k < tx.weights[size_t(x)].size(); ++k)
        for (size_t c = 0; c < 4; ++c)
          rows[size_t(y * width + x)][c] += src[size_t(y * w0 + tx.first[size_t(x)]) + k][c] * tx.weights[size_t(x)][k];
  std::vector<Color32> out;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Px acc{};
      for (size_t k = 0; k < ty.weights[size_t(y)].size(); ++k)
        for (size_t c = 0; c < 4; ++c)
          acc[c] += rows[(size_t(ty.first[size_t(y)]) + k) * size_t(width) + size_t(x)][c] * ty.weights[size_t(y)][k];
      const float a = std::clamp(acc[3], 0.0f, 255.0f);
      auto channel = [&](float v) { return uint8_t(a > 0.5f ? std::clamp(int(std::lround(v * 255.0f / a)), 0, 255) : 0); };
      out.push_back({channel(acc[0]), channel(acc[1]), channel(acc[2]), uint8_t(std::lround(a))});
    }
  return out;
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

TEST(Texture2D, ResizedIsTheFloatFilterWithinOneLevel) {
  std::string error;
  auto emoji = Emoji::Render(U'\U0001F418', error);
  ASSERT_NE(emoji, nullptr) << error;
  struct Case {
    std::string name;
    std::shared_ptr<Texture2D> picture;
    std::vector<std::pair<int, int>> sizes;
  };
  const std::vector<Case> cases = {
      {"emoji", emoji, {{40, 40}, {91, 91}, {128, 128}, {215, 215}, {9, 9}}},
      {"star", Shapes::Draw(ShapeKind::Star, Color32{250, 200, 20, 180}, 128), {{57, 57}, {304, 304}}},
      {"ring", Shapes::Draw(ShapeKind::Ring, Color::white(), 64), {{23, 23}, {181, 181}}},
      {"noise", Noise(37, 23, 7), {{91, 11}, {5, 60}, {1, 1}, {37, 23}}},
      {"one pixel", Noise(1, 1, 3), {{4, 3}}},
  };
  for (const Case& c : cases)
    for (auto [w, h] : c.sizes) {
      const auto resized = c.picture->Resized(w, h);
      ASSERT_EQ(resized->width(), w);
      ASSERT_EQ(resized->height(), h);
      const auto expected = FloatResized(*c.picture, w, h);
      int worst = 0;
      for (size_t i = 0; i < expected.size(); ++i) {
        const Color32 a = resized->GetPixels32()[i], b = expected[i];
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
      }
      EXPECT_LE(worst, 1) << c.name << " to " << w << " x " << h;
    }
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
