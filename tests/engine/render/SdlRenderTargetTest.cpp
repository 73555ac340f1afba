// The software target takes short cuts (opaque fills unblended, invisible draws skipped, a
// one-colour slice drawn as a fill, smoothed stretches kept between frames, fills and upright
// copies blended by the compositor): each must leave the pixels that SDL's own blended copies
// and fills leave, within two units per channel (the compositor divides by 255 where SDL's
// blenders cut down, some of them dividing by 256). Screenshots must read back as drawn.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/SdlRenderTarget.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TempFolder.h"

namespace {
constexpr int kSize = 96;

// A white rounded blob: an opaque one-colour middle, soft edges, see-through corners; and a
// patterned picture for the stretch.
std::shared_ptr<Texture2D> Blob() {
  auto t = Texture2D::Create(32, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const float dx = std::max(std::abs(x - 15.5f) - 10, 0.0f), dy = std::max(std::abs(y - 15.5f) - 10, 0.0f);
      const float d = std::sqrt(dx * dx + dy * dy);
      t->SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(std::clamp(255.0f * (5 - d) / 5, 0.0f, 255.0f))});
    }
  return t;
}

std::shared_ptr<Texture2D> Pattern() {
  auto t = Texture2D::Create(20, 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 20; ++x)
      t->SetPixel(x, y, {uint8_t(x * 12), uint8_t(y * 20), uint8_t((x ^ y) * 16), uint8_t(128 + x * 6)});
  return t;
}

// The picture's colours changed (the n-th time), its alpha kept, and applied.
void Repaint(Texture2D& picture, int n) {
  for (Color32& p : picture.pixels()) p = {uint8_t(255 - p.r), p.b, uint8_t(p.g + 40 * n), p.a};
  picture.Apply();
}

struct Copy {
  const Texture2D* texture;  // null: a fill
  SDL_Rect src;              // top-down texture pixels
  SDL_Rect dst;
  Color32 color;
  SDL_Rect clip{};         // relative to the viewport; none when all zero, nothing shows when empty
  bool triangle = false;   // a fill of the dst rect's upper left half, which SDL draws as a triangle
};

// The copy as two triangles in the layout the drawables make (bottom left, top left, top right,
// bottom right).
void DrawQuad(RenderTarget& target, const Copy& c) {
  const Rect clip{float(c.clip.x), float(c.clip.y), float(c.clip.w), float(c.clip.h)};
  target.SetClip(c.clip.w > 0 || c.clip.h > 0 ? &clip : nullptr);
  const float tw = c.texture ? float(c.texture->width()) : 1, th = c.texture ? float(c.texture->height()) : 1;
  const float u0 = c.texture ? c.src.x / tw : 0, u1 = c.texture ? (c.src.x + c.src.w) / tw : 1;
  const float v1 = c.texture ? 1 - c.src.y / th : 1, v0 = c.texture ? 1 - (c.src.y + c.src.h) / th : 0;
  const float x0 = float(c.dst.x), y0 = float(c.dst.y), x1 = float(c.dst.x + c.dst.w), y1 = float(c.dst.y + c.dst.h);
  const Vertex v[4] = {{{x0, y1}, c.color, {u0, v0}}, {{x0, y0}, c.color, {u0, v1}},
                       {{x1, y0}, c.color, {u1, v1}}, {{x1, y1}, c.color, {u1, v0}}};
  const int indices[6] = {0, 1, 2, 2, 3, 0};
  target.Draw(c.texture, v, 4, indices, c.triangle ? 3 : 6);
}

// The picture as an SDL texture of `renderer`, blended, rows top-down.
SDL_Texture* Upload(SDL_Renderer* renderer, const Texture2D& picture) {
  const int w = picture.width(), h = picture.height();
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  std::vector<Color32> topDown(size_t(w) * size_t(h));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) topDown[size_t(y) * size_t(w) + size_t(x)] = picture.GetPixel(x, h - 1 - y);
  SDL_UpdateTexture(t, nullptr, topDown.data(), w * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

// What the renderer drew, top-down; the renderer, its surface and the textures are freed.
std::vector<Color32> ReadBack(SDL_Renderer* renderer, SDL_Surface* surface, const std::vector<SDL_Texture*>& made) {
  std::vector<Color32> pixels(size_t(kSize) * kSize);
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kSize * 4);
  for (SDL_Texture* t : made) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return pixels;
}

// The same copies through SDL's software renderer, each blended as it comes.
std::vector<Color32> PlainSdl(const std::vector<Copy>& copies, Color background, SDL_Rect viewport = {}) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderSetViewport(renderer, viewport.w > 0 ? &viewport : nullptr);
  const Color32 bg(background);
  SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
  SDL_RenderFillRect(renderer, nullptr);
  std::vector<SDL_Texture*> made;
  for (const Copy& c : copies) {
    const SDL_Rect outside{-10, -10, 1, 1};  // SDL reads an empty clip as none
    const bool clipped = c.clip.w > 0 || c.clip.h > 0, empty = c.clip.w <= 0 || c.clip.h <= 0;
    SDL_RenderSetClipRect(renderer, clipped ? (empty ? &outside : &c.clip) : nullptr);
    if (c.triangle) {
      const SDL_Color color{c.color.r, c.color.g, c.color.b, c.color.a};
      const float x0 = float(c.dst.x), y0 = float(c.dst.y), x1 = float(c.dst.x + c.dst.w), y1 = float(c.dst.y + c.dst.h);
      const SDL_Vertex v[3] = {{{x0, y1}, color, {}}, {{x0, y0}, color, {}}, {{x1, y0}, color, {}}};
      SDL_RenderGeometry(renderer, nullptr, v, 3, nullptr, 0);
      continue;
    }
    if (!c.texture) {
      SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderFillRect(renderer, &c.dst);
      continue;
    }
    SDL_Texture* t = Upload(renderer, *c.texture);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetTextureColorMod(t, c.color.r, c.color.g, c.color.b);
    SDL_SetTextureAlphaMod(t, c.color.a);
    SDL_RenderCopy(renderer, t, &c.src, &c.dst);
    made.push_back(t);
  }
  return ReadBack(renderer, surface, made);
}

// One frame of the copies drawn by the target over `background` in `viewport` (the whole frame
// when empty), read back.
std::shared_ptr<Texture2D> DrawFrame(SdlRenderTarget& target, const std::vector<Copy>& copies, Color background,
                                     SDL_Rect viewport = {}) {
  target.Begin(Color::black());
  target.SetViewport({viewport.x, viewport.y}, {viewport.w, viewport.h}, background);
  for (const Copy& c : copies) DrawQuad(target, c);
  auto drawn = target.ReadPixels();
  target.End();
  return drawn;
}

// The pixels whose colour is more than two units off in some channel.
int Differences(const Texture2D& frame, const std::vector<Color32>& expected) {
  int off = 0;
  auto apart = [](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) > 2; };
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const Color32 a = frame.GetPixel(x, kSize - 1 - y), b = expected[size_t(y) * kSize + size_t(x)];
      off += apart(a.r, b.r) || apart(a.g, b.g) || apart(a.b, b.b);
    }
  return off;
}
// A picture turned by `degrees` about `centre`, tinted, under a clip (as in Copy).
struct Turned {
  const Texture2D* texture;
  Vector2 centre, size;
  float degrees;
  Color32 color;
  SDL_Rect clip{};
  bool mirrored = false;
};

// Its quad in the drawables' layout (bottom left, top left, top right, bottom right), whole
// picture, on the target (y down).
std::vector<Vertex> Corners(const Turned& t) {
  const float a = t.degrees * Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
  auto at = [&](float x, float y) {
    x *= t.size.x * 0.5f;
    y *= t.size.y * 0.5f;
    return Vector2{t.centre.x + x * c - y * s, t.centre.y + x * s + y * c};
  };
  const float u0 = t.mirrored ? 1.0f : 0.0f, u1 = 1.0f - u0;
  return {{at(-1, 1), t.color, {u0, 0}}, {at(-1, -1), t.color, {u0, 1}}, {at(1, -1), t.color, {u1, 1}},
          {at(1, 1), t.color, {u1, 0}}};
}

// The turned pictures drawn by SDL's software renderer as plain triangles, over `background` in
// `viewport`.
std::vector<Color32> PlainSdlTriangles(const std::vector<Turned>& turned, Color background, SDL_Rect viewport) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderSetViewport(renderer, &viewport);
  const Color32 bg(background);
  SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, 255);
  SDL_RenderFillRect(renderer, nullptr);
  std::vector<SDL_Texture*> made;
  for (const Turned& t : turned) {
    SDL_RenderSetClipRect(renderer, t.clip.w > 0 ? &t.clip : nullptr);
    SDL_Texture* texture = Upload(renderer, *t.texture);
    std::vector<SDL_Vertex> vertices;
    for (const Vertex& v : Corners(t))
      vertices.push_back({{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, 1 - v.uv.y}});
    const int indices[6] = {0, 1, 2, 2, 3, 0};
    SDL_RenderGeometry(renderer, texture, vertices.data(), 4, indices, 6);
    made.push_back(texture);
  }
  return ReadBack(renderer, surface, made);
}
}  // namespace

TEST(SdlRenderTargetTest, ShortCutsLeaveThePixelsOfPlainBlendedCopies) {
  auto blob = Blob();
  auto pattern = Pattern();
  const Color background{0.2f, 0.4f, 0.6f, 1};
  // The blob's middle (one opaque colour) stretched, its soft corner stretched, the patterned
  // picture stretched and drawn 1:1, fills opaque, half and fully see-through, a copy at alpha 0.
  const std::vector<Copy> copies = {
      {nullptr, {}, {0, 0, 96, 40}, {200, 30, 40, 255}},
      {pattern.get(), {0, 0, 20, 12}, {4, 4, 50, 30}, {255, 255, 255, 255}},
      {blob.get(), {8, 8, 16, 16}, {10, 20, 70, 60}, {90, 200, 120, 255}},
      {blob.get(), {0, 0, 8, 8}, {60, 50, 30, 30}, {250, 250, 10, 255}},
      {pattern.get(), {2, 1, 12, 9}, {40, 60, 12, 9}, {200, 100, 255, 180}},
      {nullptr, {}, {20, 70, 60, 20}, {0, 0, 0, 0}},
      {nullptr, {}, {30, 10, 40, 70}, {255, 255, 255, 100}},
      {blob.get(), {0, 0, 32, 32}, {0, 0, 96, 96}, {255, 0, 0, 0}},
      {pattern.get(), {0, 0, 20, 12}, {50, 75, 37, 19}, {255, 255, 255, 255}},
  };
  const std::vector<Color32> expected = PlainSdl(copies, background);

  auto target = SdlRenderTarget::CreateOffscreen(kSize, kSize);
  ASSERT_TRUE(target);
  for (int frame = 0; frame < 3; ++frame) {  // the kept stretches draw the same from the second frame on
    SCOPED_TRACE(frame);
    auto drawn = DrawFrame(*target, copies, background);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(Differences(*drawn, expected), 0);
  }

  // A picture that changes is stretched again.
  pattern->SetPixel(10, 6, {0, 255, 0, 255});
  pattern->Apply();
  const std::vector<Color32> changed = PlainSdl(copies, background);
  auto drawn = DrawFrame(*target, copies, background);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(Differences(*drawn, changed), 0);
}

// A stretched picture is blended from the compositor's kept copy while it is drawn the same;
// a new tint is made again (from its kept stretch while the tint changes every frame, as in a
// fade), and a changed picture is stretched again, fading or still.
TEST(SdlRenderTargetTest, StretchedPicturesFollowTheirTintsAndTheirPicture) {
  auto pattern = Pattern();
  const Color background{0.1f, 0.3f, 0.7f, 1};
  const Color32 white{255, 255, 255, 255}, shadow{0, 0, 0, 120};
  struct Frame {
    const char* what;
    std::vector<Color32> tints;  // the same stretch drawn once in each
    bool repaint = false;        // the picture's pixels change before the frame
  };
  const Frame frames[] = {
      {"first", {white}},
      {"kept", {white}},
      {"tinted once", {{200, 120, 255, 230}}},
      {"fading", {{200, 120, 255, 200}}},
      {"fading on", {{200, 120, 255, 170}}},
      {"repainted while fading", {{200, 120, 255, 140}}, true},
      {"fading after the repaint", {{200, 120, 255, 110}}},
      {"still again", {{200, 120, 255, 110}}},
      {"repainted while still", {{200, 120, 255, 110}}, true},
      {"kept after the repaint", {{200, 120, 255, 110}}},
      {"with a shadow", {shadow, white}},
      {"the shadow kept, the picture fading", {shadow, {255, 255, 255, 90}}},
      {"both kept", {shadow, {255, 255, 255, 90}}},
  };
  auto target = SdlRenderTarget::CreateOffscreen(kSize, kSize);
  ASSERT_TRUE(target);
  int repaints = 0;
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.what);
    if (f.repaint) Repaint(*pattern, ++repaints);
    // The whole picture enlarged and a part of it, tinted alike; the shadow drawn first, below.
    std::vector<Copy> copies;
    for (size_t i = 0; i < f.tints.size(); ++i) {
      const int at = int(i) * 6;
      copies.push_back({pattern.get(), {0, 0, 20, 12}, {5 + at, 6 + at, 61, 37}, f.tints[i]});
      copies.push_back({pattern.get(), {3, 2, 15, 9}, {30 + at, 50 + at, 45, 27}, f.tints[i]});
    }
    const std::vector<Color32> expected = PlainSdl(copies, background);
    auto drawn = DrawFrame(*target, copies, background);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(Differences(*drawn, expected), 0);
  }
}

TEST(SdlRenderTargetTest, ClipsViewportsAndTrianglesBetweenCopiesMatchPlainSdl) {
  auto blob = Blob();
  auto pattern = Pattern();
  const Color background{0.9f, 0.8f, 0.1f, 1};
  const SDL_Rect viewport{7, 11, 80, 70};
  // Glyph-like tinted copies, stretched copies, a blended fill and a triangle drawn by SDL
  // between them (order must hold), unscaled copies and fills under clips that cut them, one
  // under an empty clip. (A stretched copy that a clip cuts keeps the whole picture's stretch,
  // where SDL stretches only the part it keeps, sampled a little differently.)
  const std::vector<Copy> copies = {
      {pattern.get(), {0, 0, 20, 12}, {-6, -3, 20, 12}, {255, 255, 255, 255}},
      {pattern.get(), {0, 0, 20, 12}, {2, 3, 60, 40}, {255, 255, 255, 255}},
      {nullptr, {}, {5, 5, 60, 50}, {10, 20, 200, 140}, {10, 8, 30, 30}},
      {nullptr, {}, {0, 30, 50, 30}, {250, 0, 120, 200}, {}, true},
      {blob.get(), {4, 2, 20, 24}, {30, 20, 20, 24}, {40, 255, 90, 230}},
      {blob.get(), {0, 0, 32, 32}, {50, 40, 32, 32}, {255, 255, 255, 77}, {55, 45, 20, 200}},
      {pattern.get(), {3, 2, 15, 9}, {20, 40, 45, 27}, {128, 64, 255, 255}},
      {pattern.get(), {3, 2, 15, 9}, {30, 55, 15, 9}, {128, 64, 255, 200}, {0, 0, 40, 70}},
      {nullptr, {}, {0, 0, 80, 70}, {0, 0, 0, 255}, {20, 20, 0, 5}},
      {nullptr, {}, {60, 0, 40, 100}, {255, 255, 255, 60}},
  };
  const std::vector<Color32> expected = PlainSdl(copies, background, viewport);

  auto target = SdlRenderTarget::CreateOffscreen(kSize, kSize);
  ASSERT_TRUE(target);
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame);
    auto drawn = DrawFrame(*target, copies, background, viewport);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(Differences(*drawn, expected), 0);
  }
}

TEST(SdlRenderTargetTest, ScreenshotsReadBackAsDrawn) {
  TempFolder folder;
  auto picture = Pattern();
  picture->SetPixel(0, 0, {1, 2, 3, 0});
  picture->SetPixel(19, 11, {255, 255, 255, 255});
  // An opaque picture (a frame read back) is written without its alpha and reads back the same.
  auto opaque = Pattern();
  for (Color32& p : opaque->pixels()) p.a = 255;
  // Noise deflates to more than one output buffer: the rows stream out in several chunks.
  auto noise = Texture2D::Create(301, 203);
  uint32_t seed = 12345;
  for (Color32& p : noise->pixels()) {
    seed = seed * 1664525u + 1013904223u;
    p = {uint8_t(seed >> 24), uint8_t(seed >> 16), uint8_t(seed >> 8), uint8_t(seed)};
  }
  const std::string path = (folder.path() / "shot.png").string();
  for (const auto& written : {picture, opaque, noise}) {
    ASSERT_TRUE(written->SavePng(path));
    auto back = Texture2D::Load(path);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->width(), written->width());
    ASSERT_EQ(back->height(), written->height());
    EXPECT_EQ(back->GetPixels32(), written->GetPixels32());
  }
  // A frame is written straight from the target's pixels, and reads back as ReadPixels gives it.
  auto target = SdlRenderTarget::CreateOffscreen(kSize, kSize);
  ASSERT_TRUE(target);
  target->Begin(Color::black());
  target->SetViewport({3, 4}, {80, 70}, Color{0.2f, 0.7f, 0.4f, 1});
  DrawQuad(*target, {picture.get(), {0, 0, 20, 12}, {10, 9, 20, 12}, {255, 255, 255, 200}});
  DrawQuad(*target, {nullptr, {}, {30, 20, 30, 40}, {250, 10, 90, 120}});
  ASSERT_TRUE(target->SaveFrame(path));
  auto frame = target->ReadPixels();
  target->End();
  auto back = Texture2D::Load(path);
  ASSERT_TRUE(frame && back);
  EXPECT_EQ(back->GetPixels32(), frame->GetPixels32());

  LogCapture log;
  const std::string nowhere = (folder.path() / "missing" / "shot.png").string();
  EXPECT_FALSE(picture->SavePng(nowhere));
  EXPECT_EQ(log.Lines(LogLevel::Error), (std::vector<std::string>{"Cannot write " + nowhere + ": No such file or directory"}));
}

TEST(SdlRenderTargetTest, TurnedPicturesTakeTheTexelsOfSdlsTriangles) {
  // Every texel its own colour, some see-through, so that one texel off shows.
  auto picture = Texture2D::Create(37, 29);
  for (int y = 0; y < 29; ++y)
    for (int x = 0; x < 37; ++x)
      picture->SetPixel(x, y, {uint8_t(x * 7), uint8_t(y * 9), uint8_t((x * 31 + y * 17) & 255),
                               uint8_t(x < 6 ? 0 : y > 22 ? 140 : 255)});
  auto pattern = Pattern();
  const Color background{0.3f, 0.1f, 0.5f, 1};
  const SDL_Rect viewport{5, 3, 88, 90};
  // Odd angles both ways, a mirrored picture, tints with and without alpha, fractional and
  // negative corners cut by the viewport, a clip, a stretched and a shrunk picture, alpha 0.
  const std::vector<Turned> turned = {
      {picture.get(), {30.3f, 28.7f}, {37, 29}, 33, {255, 255, 255, 255}},
      {picture.get(), {60.5f, 40.25f}, {60, 44}, -17.5f, {200, 120, 255, 255}},
      {pattern.get(), {20, 70}, {50, 30}, 101, {255, 255, 255, 160}, {}, true},
      {picture.get(), {5, 5}, {40, 40}, 45, {255, 255, 255, 255}},
      {pattern.get(), {70, 75}, {12, 9}, 200, {90, 255, 90, 230}, {55, 60, 20, 30}},
      {picture.get(), {48, 48}, {90, 80}, 7, {255, 255, 255, 0}},
      {pattern.get(), {44.9f, 60.1f}, {33.3f, 21.7f}, -62, {255, 255, 255, 255}},
  };
  const std::vector<Color32> expected = PlainSdlTriangles(turned, background, viewport);

  auto target = SdlRenderTarget::CreateOffscreen(kSize, kSize);
  ASSERT_TRUE(target);
  // The second frame from the kept premultiplied pictures, laid out turned; the third from
  // those layouts.
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    target->Begin(Color::black());
    target->SetViewport({viewport.x, viewport.y}, {viewport.w, viewport.h}, background);
    for (const Turned& t : turned) {
      const Rect clip{float(t.clip.x), float(t.clip.y), float(t.clip.w), float(t.clip.h)};
      target->SetClip(t.clip.w > 0 ? &clip : nullptr);
      const std::vector<Vertex> corners = Corners(t);
      const int indices[6] = {0, 1, 2, 2, 3, 0};
      target->Draw(t.texture, corners.data(), 4, indices, 6);
    }
    auto drawn = target->ReadPixels();
    target->End();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(Differences(*drawn, expected), 0);
  }
}

// A turned picture kept laid out from one frame to the next is laid out again, or drawn
// straight, as soon as anything of it changes: its pixels, its angle or place, its tint; a
// change of clip alone only cuts the kept layout differently.
TEST(SdlRenderTargetTest, KeptTurnedPicturesFollowEveryChange) {
  auto picture = Pattern();
  const Color background{0.2f, 0.6f, 0.3f, 1};
  const SDL_Rect viewport{0, 0, kSize, kSize};
  struct Frame {
    const char* what;
    Turned turned;
    bool repaint = false;  // the picture's pixels change before the frame
  };
  const Turned still{picture.get(), {48.5f, 47}, {70, 40}, 23, {255, 255, 255, 255}};
  Turned moved = still, turned = still, tinted = still, clipped = still;
  moved.centre.x += 3;
  turned.degrees = 24;
  tinted.color = {255, 180, 90, 200};
  clipped.clip = {20, 30, 40, 25};
  const Frame frames[] = {
      {"first", still},       {"again", still},  {"kept", still},     {"kept, clipped", clipped},
      {"repainted", still, true}, {"kept anew", still}, {"moved", moved}, {"moved again", moved},
      {"turned", turned},     {"tinted", tinted}, {"tinted again", tinted},
  };
  auto target = SdlRenderTarget::CreateOffscreen(kSize, kSize);
  ASSERT_TRUE(target);
  int repaints = 0;
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.what);
    if (f.repaint) Repaint(*picture, ++repaints);
    const std::vector<Color32> expected = PlainSdlTriangles({f.turned}, background, viewport);
    target->Begin(Color::black());
    target->SetViewport({viewport.x, viewport.y}, {viewport.w, viewport.h}, background);
    const Rect clip{float(f.turned.clip.x), float(f.turned.clip.y), float(f.turned.clip.w), float(f.turned.clip.h)};
    target->SetClip(f.turned.clip.w > 0 ? &clip : nullptr);
    const std::vector<Vertex> corners = Corners(f.turned);
    const int indices[6] = {0, 1, 2, 2, 3, 0};
    target->Draw(f.turned.texture, corners.data(), 4, indices, 6);
    auto drawn = target->ReadPixels();
    target->End();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(Differences(*drawn, expected), 0);
  }
}

// Without an accelerated renderer a window is drawn by the compositor into its own surface, as
// an off-screen frame is, and again into the new surface after the window is resized.
TEST(SdlRenderTargetTest, TheSoftwareWindowIsDrawnAsAnOffscreenFrame) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, kSize, kSize, 0);
  ASSERT_TRUE(window) << SDL_GetError();
  auto blob = Blob(), pattern = Pattern();
  auto draw = [&](RenderTarget& target) {
    target.Begin(Color::black());
    target.SetViewport({3, 4}, {80, 70}, Color{0.2f, 0.7f, 0.4f, 1});
    DrawQuad(target, {blob.get(), {0, 0, 32, 32}, {5, 6, 32, 32}, {255, 255, 255, 255}});
    DrawQuad(target, {pattern.get(), {2, 1, 15, 10}, {30, 20, 45, 30}, {200, 150, 255, 180}});
    DrawQuad(target, {nullptr, {}, {10, 40, 50, 20}, {250, 10, 90, 120}});
    auto pixels = target.ReadPixels();
    target.End();
    return pixels;
  };
  {
    auto target = SdlRenderTarget::CreateForWindow(window);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->rendererName(), "software");
    for (Vector2Int size : {Vector2Int{kSize, kSize}, Vector2Int{kSize + 20, kSize - 10}}) {
      SCOPED_TRACE(size.x);
      SDL_SetWindowSize(window, size.x, size.y);
      auto offscreen = SdlRenderTarget::CreateOffscreen(size.x, size.y);
      ASSERT_TRUE(offscreen);
      auto shown = draw(*target), expected = draw(*offscreen);
      ASSERT_TRUE(shown && expected);
      EXPECT_EQ(target->size(), size);
      // The window surface has no alpha: compared as colours.
      std::vector<Color32> a = shown->GetPixels32(), b = expected->GetPixels32();
      for (Color32& p : a) p.a = 255;
      for (Color32& p : b) p.a = 255;
      EXPECT_EQ(a, b);
    }
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
}
