// Draws small scenes with the software renderer and checks probe pixels of the frame.

#include "engine/render/RenderSystem.h"

#include <cstdio>
#include <filesystem>
#include <functional>

#include "engine/render/CanvasGroup.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Image.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RawImage.h"
#include "engine/render/RectMask2D.h"
#include "engine/render/SdlRenderTarget.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "tests/engine/render/RenderFixture.h"

namespace {
// Compares red, green and blue, each within the tolerance, and leaves alpha out. The bytes widen
// to int before subtracting, so a difference may be negative.
bool Close(Color32 a, Color32 b, int tolerance = 3) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Adds a renderer to the fixture's world that draws into an offscreen target, so that tests can
// read the pixels back.
class RenderSystemTest : public RenderFixture {
 protected:
  // The world owns the system and render merely points to it. A derived fixture passes another
  // frame size.
  explicit RenderSystemTest(Vector2Int frame = {1080, 1920}) {
    render = world.AddSystem(std::make_unique<RenderSystem>(SdlRenderTarget::CreateOffscreen(frame.x, frame.y), true));
  }
  // Runs one whole step of the world, then reads the target. Each call therefore moves time on by
  // a step, which the tests that count frames rely on.
  std::shared_ptr<Texture2D> Frame() {
    Step();
    return render->target()->ReadPixels();
  }
  // At 100 pixels per unit the size in texels is also the size in screen pixels under MakeCamera's
  // camera.
  static std::shared_ptr<Sprite> Solid(Color32 c, int size = 100) {
    auto t = Texture2D::Create(size, size, c);
    return Sprite::Create(t);
  }
  SpriteRenderer* SpriteAt(const std::string& name, Vector2 position, std::shared_ptr<Sprite> sprite,
                           const std::string& layer = "Default") {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition(position);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = std::move(sprite);
    r->sortingLayerName = layer;
    return r;
  }
  // The position counts from the parent's centre. G must be a component with a colour, and is an
  // Image unless named.
  template <class G = Image>
  G* Graphic(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color color) {
    G* g = Ui(name, parent, position, size)->gameObject()->template AddComponent<G>();
    g->color = color;
    return g;
  }

  RenderSystem* render = nullptr;
  static constexpr Color32 kBackground{25, 51, 76, 255};
};

struct Probe {
  const char* what;
  int x, y;  // screen pixels, origin bottom left
  Color32 expected;
};

// A world point (x, y) lands on pixel (540 + 100x, 960 + 100y), so Red at (-3, 5) is probed at
// (240, 1460). Canvas positions count in pixels from (540, 960).
TEST_F(RenderSystemTest, FrameShowsSpritesLinesAndCanvasGraphicsInDrawOrder) {
  ASSERT_NE(render->target(), nullptr);
  Camera* camera = MakeCamera(kBackground);
  SpriteAt("Red", {-3, 5}, Solid({255, 0, 0, 255}));
  auto halves = Texture2D::Create(100, 100, {0, 255, 0, 255});  // left green, right blue
  for (int y = 0; y < 100; ++y)
    for (int x = 50; x < 100; ++x) halves->SetPixel(x, y, {0, 0, 255, 255});
  // The flip mirrors the picture about its middle at x 840, so the probes 25 pixels to either side
  // find blue on the left and green on the right.
  SpriteAt("Flipped", {3, 5}, Sprite::Create(halves))->flipX = true;
  SpriteAt("Turned", {3, 2}, Sprite::Create(halves))->transform()->SetEulerAngles({0, 0, 90});
  auto* both = SpriteAt("TurnedFlipped", {-3, 2}, Sprite::Create(halves));
  // The flip acts in the sprite's own space, before the turn: blue goes to the left, and a quarter
  // turn counterclockwise then carries the left side to the bottom.
  both->flipX = true;
  both->transform()->SetEulerAngles({0, 0, 90});
  // Turned by 45 degrees, the 100-pixel square reaches 70.7 pixels sideways, so 65 is still
  // inside. The point (45, 45) lies 63.6 out along a diagonal where the side is just 50 away.
  SpriteAt("Diamond", {0, -4}, Solid({255, 0, 0, 255}))->transform()->SetEulerAngles({0, 0, 45});
  // The sprite reaches 150 pixels from the centre and the canvas panel 100, so 80 to the right
  // shows the panel and 140 shows the sprite.
  SpriteAt("Hidden", {0, 0}, Solid({0, 0, 255, 255}, 300));  // behind the canvas
  SpriteAt("Raised", {0, 0}, Solid({255, 0, 0, 255}, 20), "TopGame");  // in front of it
  auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
  line->SetPositions({{-4, -7, 0}, {4, -7, 0}});
  line->SetWidth(0.2f, 0.2f);
  line->SetColors(Color::yellow(), Color::yellow());

  Canvas* canvas = MakeCanvas("Canvas", camera, 1);
  Transform* root = canvas->transform();
  Graphic("Panel", root, {0, 0}, {200, 200}, Color::green());
  RectTransform* group = Ui("Faded", root, {-300, -300}, {100, 100});
  // White at half alpha over the background gives (25 + 255) / 2 = 140, and 153 and 166 for the
  // other channels.
  group->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Graphic("Half", group, {}, {100, 100}, Color::white());
  Image* bar = Graphic("Bar", root, {300, -300}, {200, 100}, Color{1, 0, 1, 1});
  bar->type = ImageType::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  // The bar runs from x 740 to 940 and fills from the left up to 840, between the two probes.
  bar->fillAmount = 0.5f;
  RectTransform* mask = Ui("Mask", root, {300, 300}, {100, 100});
  mask->gameObject()->AddComponent<RectMask2D>();
  // Reaches 150 pixels from its centre while the mask lets 50 through, so the probe 120 pixels out
  // would be cyan without clipping.
  Graphic("Clipped", mask, {}, {300, 300}, Color{0, 1, 1, 1});

  auto frame = Frame();
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->width(), 1080);
  const Probe probes[] = {
      {"background", 10, 10, kBackground},
      {"sprite", 240, 1460, {255, 0, 0, 255}},
      {"flipped sprite: the blue half is on the left", 815, 1460, {0, 0, 255, 255}},
      {"flipped sprite: the green half is on the right", 865, 1460, {0, 255, 0, 255}},
      {"a quarter turn puts the green half at the bottom", 840, 1135, {0, 255, 0, 255}},
      {"and the blue half on top", 840, 1185, {0, 0, 255, 255}},
      {"turned and flipped: blue at the bottom", 240, 1135, {0, 0, 255, 255}},
      {"turned and flipped: green on top", 240, 1185, {0, 255, 0, 255}},
      {"an eighth turn: the diamond's tip", 540 + 65, 560, {255, 0, 0, 255}},
      {"an eighth turn: the square's corner is gone", 540 + 45, 560 + 45, kBackground},
      {"line", 540, 260, {255, 235, 4, 255}},
      {"canvas image over the Default sprite", 620, 960, {0, 255, 0, 255}},
      {"the Default sprite outside the image", 680, 960, {0, 0, 255, 255}},
      {"TopGame sprite over the canvas", 540, 960, {255, 0, 0, 255}},
      {"canvas group at half alpha", 240, 660, {140, 153, 166, 255}},
      {"filled bar, filled half", 790, 660, {255, 0, 255, 255}},
      {"filled bar, empty half", 890, 660, kBackground},
      {"inside the rect mask", 840, 1260, {0, 255, 255, 255}},
      {"clipped by the rect mask", 960, 1260, kBackground},
  };
  for (const Probe& p : probes)
    EXPECT_TRUE(Close(frame->GetPixel(p.x, p.y), p.expected))
        << p.what << ": " << testing::PrintToString(frame->GetPixel(p.x, p.y));
}

// Finds the ink by brightness and checks it against the layout's character boxes, then adds an
// outline and measures its width by walking along lines of pixels.
TEST_F(RenderSystemTest, GlyphInkStaysInsideTheCharacterBoxesAndOutlinesSurroundIt) {
  Canvas* canvas = MakeCanvas("Canvas");
  auto* label = Graphic<TextLabel>("Label", canvas->transform(), {}, {900, 400}, Color::white());
  label->text = "Hgj";
  label->fontSize = 200;
  auto frame = Frame();
  const TextInfo& info = label->textInfo();
  // Overlay canvas: label units are screen pixels around the centre.
  auto toScreen = [](Vector2 p) { return Vector2{p.x + 540, p.y + 960}; };
  int inside = 0, outside = 0;
  // The window is as wide as the label and taller than it, so ink that strays above or below is
  // counted as well.
  for (int y = 700; y < 1220; ++y) {
    for (int x = 90; x < 990; ++x) {
      // Faint edge pixels, less than half bright, are not taken as ink.
      if (frame->GetPixel(x, y).r < 128) continue;
      bool in = false;
      for (const CharacterInfo& c : info.characterInfo) {
        Vector2 lo = toScreen(c.bottomLeft), hi = toScreen(c.topRight);
        // Ink may overhang a box by a pixel or two (bearings, anti-aliasing).
        in = in || (x >= lo.x - 8 && x <= hi.x + 8 && y >= lo.y - 2 && y <= hi.y + 2);
      }
      (in ? inside : outside)++;
    }
  }
  // Without this lower bound a blank frame would pass the check for stray ink.
  EXPECT_GT(inside, 5000);
  EXPECT_EQ(outside, 0);

  // An outline of a tenth of an em (20 px) rings the face evenly: measured across the H's left
  // stem, sideways near its foot and upwards from its top.
  label->fontMaterial = FontMaterial::Create("Outlined", nullptr, Color::white(), 0.1f, Color::red());
  frame = Frame();
  const CharacterInfo& h = info.characterInfo[0];
  // Face and outline are both full in red, so red tells ink from background and green tells white
  // from the red outline. The current frame is read through a reference, so the frame must be
  // replaced before this is called.
  auto kind = [&](int x, int y) {
    Color32 c = frame->GetPixel(x, y);
    if (c.r < 80) return '.';
    return c.g > 170 ? 'w' : c.g < 90 ? 'r' : '?';  // '?': the blend at the face's edge
  };
  // Lists the kinds met along a line, with repeats merged and blends dropped: "..rr?www?rr"
  // becomes ".rwr".
  auto runs = [&](int x0, int y0, int dx, int dy, int steps) {
    std::string s;
    for (int i = 0; i < steps; ++i) {
      char k = kind(x0 + dx * i, y0 + dy * i);
      if (k != '?' && (s.empty() || s.back() != k)) s.push_back(k);
    }
    return s;
  };
  // Skips to the first pixel of kind k and counts the unbroken run from there. The search has no
  // end of its own, so k must occur on the path.
  auto runLength = [&](int x0, int y0, int dx, int dy, char k) {
    int n = 0;
    while (kind(x0 + dx * n, y0 + dy * n) != k) ++n;  // to the run
    int m = 0;
    while (kind(x0 + dx * (n + m), y0 + dy * (n + m)) == k) ++m;
    return m;
  };
  const Vector2 pen = toScreen({h.bottomLeft.x, h.baseLine});
  const int row = int(pen.y) + 30;  // below the crossbar
  const int left = int(pen.x) - 20;
  // The second stem of the H may follow within the 100 pixels, so just the first four runs are
  // compared.
  EXPECT_EQ(runs(left, row, 1, 0, 100).substr(0, 4), ".rwr") << "outline, stem, outline";
  const int leftRing = runLength(left, row, 1, 0, 'r');
  int stemStart = left;
  while (kind(stemStart, row) != 'w') ++stemStart;
  int stemEnd = stemStart;
  while (kind(stemEnd, row) == 'w') ++stemEnd;
  // The stem's end is the first pixel that is no longer white, so the search meets the outline on
  // the right and not the one already measured.
  const int rightRing = runLength(stemEnd, row, 1, 0, 'r');
  // From the middle of the stem the walk upwards stays on white past the crossbar until it meets
  // the top edge.
  const int stemMiddle = (stemStart + stemEnd) / 2;
  int top = row;
  while (kind(stemMiddle, top) == 'w') ++top;
  const int topRing = runLength(stemMiddle, top, 0, 1, 'r');
  // The blended pixels at the edges of a run are not counted, which the 3 pixels of tolerance make
  // up for.
  EXPECT_NEAR(leftRing, 20, 3);
  EXPECT_NEAR(rightRing, 20, 3);
  EXPECT_NEAR(topRing, 20, 3);
}

TEST_F(RenderSystemTest, SlicedImagesShowNoSeamsAtFractionalEdges) {
  Canvas* canvas = MakeCanvas("Canvas");
  // Ten panels, each a little further right, so that slice edges fall at every fraction of a pixel.
  for (int k = 0; k < 10; ++k) {
    // The shift grows by 0.173 of a pixel per panel, and the width of 301.7 puts the right edge at
    // another fraction than the left. At 60 high and 100 apart, the panels do not touch.
    Image* panel = Graphic("Panel", canvas->transform(), {0.173f * float(k), 100.0f * float(k) - 500}, {301.7f, 60},
                           Color::green());
    panel->sprite = Shapes::Get(ShapeKind::RoundedRect, Color::white(), 64);
    panel->type = ImageType::Sliced;
  }
  auto frame = Frame();
  int gaps = 0;
  // Scans the middle row of each panel. Half the width is 150.85, so 140 to either side leaves out
  // the soft outer edge.
  for (int k = 0; k < 10; ++k)
    for (int x = 540 - 140; x <= 540 + 140; ++x) gaps += !Close(frame->GetPixel(x, 960 - 500 + 100 * k), {0, 255, 0, 255});
  EXPECT_EQ(gaps, 0);
}

// Draws one panel at a time and looks for background colour anywhere in its interior, which is
// found by turning each pixel back into the panel's own axes.
TEST_F(RenderSystemTest, TurnedAndScaledSlicedPanelsShowNoBackgroundInsideTheirOutline) {
  Camera* camera = MakeCamera(kBackground);
  Canvas* canvas = MakeCanvas("Canvas", camera);
  struct Case {
    float degrees, scale;
    Vector2 size{600, 300}, at{};
  };
  // The last: the water of a pipe turned a quarter off the middle, too thin for its corners.
  const Case cases[] = {{30, 1}, {-30, 1.7f}, {12.5f, 0.6f}, {90, 1.3f}, {90, 1, {200, 30}, {-330, 0}}};
  for (const Case& c : cases) {
    Image* panel = Graphic("Panel", canvas->transform(), c.at, c.size, Color::green());
    panel->sprite = Shapes::Get(ShapeKind::RoundedRect, Color::white(), 64);
    panel->type = ImageType::Sliced;
    panel->transform()->SetLocalEulerAngles({0, 0, c.degrees});
    panel->transform()->SetLocalScale({c.scale, c.scale, 1});
    auto frame = Frame();
    // Every pixel of the panel less a margin of its corner radius is the panel's colour (across
    // a thin panel, its middle half).
    const float a = c.degrees * Mathf::Deg2Rad, halfW = c.size.x / 2 * c.scale - 30,
                halfH = c.size.y / 2 * c.scale - std::min(30.0f, c.size.y / 4 * c.scale);
    int background = 0, inside = 0;
    for (int y = 960 - 600; y < 960 + 600; ++y)
      for (int x = 540 - 540; x < 1080; ++x) {
        // Half a pixel is added to measure from the pixel's centre.
        const float dx = float(x) + 0.5f - 540 - c.at.x, dy = float(y) + 0.5f - 960 - c.at.y;
        // Turns the offset back by the panel's angle, so u runs along its width and v along its
        // height. At 90 degrees a pixel 100 above the middle gets u 100 and v 0.
        const float u = dx * std::cos(a) + dy * std::sin(a), v = -dx * std::sin(a) + dy * std::cos(a);
        if (std::fabs(u) > halfW || std::fabs(v) > halfH) continue;
        ++inside;
        background += !Close(frame->GetPixel(x, y), {0, 255, 0, 255}, 8);
      }
    // Guards against a mistaken area: with no pixels inside, the count of holes would be zero too.
    EXPECT_GT(inside, 1000) << c.degrees;
    EXPECT_EQ(background, 0) << "turned " << c.degrees << " degrees, scaled " << c.scale;
    Object::Destroy(panel->gameObject());
    Step();  // gone before the next panel is drawn, so that it hides no hole in it
  }
}

// The see-through panel makes both kinds of mistake visible in one comparison, as each pixel must
// be blended a single time.
TEST_F(RenderSystemTest, TurnedSlicedPanelsCoverTheirInsideExactlyOnce) {
  Camera* camera = MakeCamera(kBackground);
  Canvas* canvas = MakeCanvas("Canvas", camera);
  // Half see-through black, so that a pixel blended twice (slices overlapping) shows darker and
  // one left out (a seam) shows the background.
  auto once = [](uint8_t c) { return uint8_t(c - c * 128 / 255); };
  const Color32 expected{once(kBackground.r), once(kBackground.g), once(kBackground.b), 255};
  struct Case {
    float degrees;
    Vector2 size;
    int texture = 128;  // the shape's size: its border in texels
    float scale = 1;    // scaled copies have borders that end between texels
    Vector2 at{};
  };
  // The telephone level's note, thin and wide bars, fractional places and borders.
  const Case cases[] = {
      {4, {420, 220}},          {3, {800, 60}, 128, 1, {0.37f, 0.29f}}, {7, {420, 120}, 64},
      {30, {420, 120}, 256},    {33, {300, 300}, 128, 0.6f},           {45, {420, 120}, 128, 1.7f, {0.5f, 0.5f}},
      {-12, {600, 90}, 64, 1.3f}, {60.5f, {420, 220}, 256, 0.83f},     {88.6f, {800, 60}, 128, 1, {0.11f, 0.73f}},
  };
  for (const Case& c : cases) {
    Image* panel = Graphic("Panel", canvas->transform(), c.at, c.size, Color(Color32{0, 0, 0, 128}));
    panel->sprite = Shapes::Get(ShapeKind::RoundedRect, Color::white(), c.texture);
    panel->type = ImageType::Sliced;
    panel->transform()->SetLocalEulerAngles({0, 0, c.degrees});
    panel->transform()->SetLocalScale({c.scale, c.scale, 1});
    // Every pixel of the panel less a margin of its rounded corners (across a thin panel, its
    // middle half), drawn straight in the first frame and from the kept turned slices in the next.
    const float a = c.degrees * Mathf::Deg2Rad, halfW = c.size.x / 2 * c.scale - 60,
                halfH = c.size.y / 2 * c.scale - std::min(60.0f, c.size.y / 4 * c.scale);
    for (int drawn = 0; drawn < 2; ++drawn) {
      auto frame = Frame();
      int wrong = 0, inside = 0;
      for (int y = 960 - 450; y < 960 + 450; ++y)
        for (int x = 540 - 450; x < 540 + 450; ++x) {
          const float dx = float(x) + 0.5f - 540 - c.at.x, dy = float(y) + 0.5f - 960 - c.at.y;
          const float u = dx * std::cos(a) + dy * std::sin(a), v = -dx * std::sin(a) + dy * std::cos(a);
          if (std::fabs(u) > halfW || std::fabs(v) > halfH) continue;
          ++inside;
          // The tolerance covers rounding in the blend and is tighter than in the opaque tests,
          // since the expected colours are dark.
          wrong += !Close(frame->GetPixel(x, y), expected, 2);
        }
      EXPECT_GT(inside, 1000) << c.degrees;
      EXPECT_EQ(wrong, 0) << "turned " << c.degrees << ", " << c.size.x << " x " << c.size.y << " from a "
                          << c.texture << "-pixel shape, scaled " << c.scale << ", frame " << drawn;
    }
    Object::Destroy(panel->gameObject());
    Step();  // gone before the next panel is drawn
  }
}

// Enlarging the 64-pixel picture by itself would spread its soft edge over about 14 screen pixels
// per texel.
TEST_F(RenderSystemTest, ShapesScaledUpKeepSharpEdges) {
  Camera* camera = MakeCamera(kBackground);
  Canvas* canvas = MakeCanvas("Canvas", camera);
  Image* disc = Graphic("Disc", canvas->transform(), {}, {900, 900}, Color::white());
  disc->sprite = Shapes::Get(ShapeKind::Circle, Color::white(), 64);  // 14 times smaller than drawn
  auto frame = Frame();
  // Along a radius, the edge passes from white to the background within two pixels.
  int blended = 0;
  // The disc's edge is at 540 + 450, so these 40 pixels start in the white and end in the
  // background.
  for (int x = 540 + 430; x < 540 + 470; ++x) {
    const Color32 p = frame->GetPixel(x, 960);
    // Counts the pixels that are neither colour, which are those of the soft edge.
    blended += !Close(p, {255, 255, 255, 255}, 8) && !Close(p, kBackground, 8);
  }
  EXPECT_LE(blended, 2);
}

// The piece lies 200 right of SlotA's centre, which is the canvas centre and on top of SlotB.
// SlotB is the later sibling and covers it until it is raised.
TEST_F(RenderSystemTest, ARaisedObjectDrawsAboveItsCanvasAndLowersAgain) {
  Camera* camera = MakeCamera(kBackground);
  Canvas* canvas = MakeCanvas("Canvas", camera);
  // Two slots, each with a piece; the first slot's piece is dragged over the second slot.
  RectTransform* slotA = Graphic("SlotA", canvas->transform(), {-200, 0}, {200, 200}, Color::white())->rectTransform();
  Image* piece = Graphic("Piece", slotA, {200, 0}, {150, 150}, Color::red());
  RectTransform* slotB = Graphic("SlotB", canvas->transform(), {0, 0}, {200, 200}, Color::blue())->rectTransform();
  Graphic("Other", slotB, {60, 0}, {100, 100}, Color::yellow());
  Graphic("Dialog", canvas->transform(), {0, -400}, {100, 100}, Color::green());
  EXPECT_TRUE(Close(Frame()->GetPixel(540, 960), {0, 0, 255, 255})) << "in its place, under the next slot";
  // Returns the canvas through which the piece is drawn above the others; the test keeps it to
  // lower and raise the piece again.
  Canvas* raised = RaiseInCanvas(piece->gameObject());
  ASSERT_NE(raised, nullptr);
  auto frame = Frame();
  EXPECT_TRUE(Close(frame->GetPixel(540, 960), {255, 0, 0, 255})) << "raised above the next slot";
  // This is the middle of Other, 60 pixels right of the centre and still within the piece's half
  // width of 75.
  EXPECT_TRUE(Close(frame->GetPixel(600, 960), {255, 0, 0, 255})) << "and above that slot's piece";
  EXPECT_TRUE(Close(frame->GetPixel(540, 560), {0, 255, 0, 255})) << "the rest of the canvas is unchanged";
  // Switching off the raising canvas is enough to put the piece back in its old order; its parent
  // stays the same.
  raised->SetEnabled(false);
  EXPECT_TRUE(Close(Frame()->GetPixel(540, 960), {0, 0, 255, 255})) << "lowered";
  // Passing the earlier canvas reuses it, so raising again adds no second one.
  EXPECT_EQ(RaiseInCanvas(piece->gameObject(), raised), raised) << "raised again through the same canvas";
  EXPECT_EQ(RaiseInCanvas(GameObject::Create("Loose")), nullptr) << "not under a canvas";
}

TEST_F(RenderSystemTest, ParticlesUnderACanvasDrawInItsOrderSoALaterDialogCoversThem) {
  Camera* camera = MakeCamera(kBackground);
  Canvas* canvas = MakeCanvas("Canvas", camera);
  RectTransform* effect = Ui("Confetti", canvas->transform(), {}, {0, 0});
  auto* particles = effect->gameObject()->AddComponent<ParticleSystem>();
  // Particles that do not move stay where they were born, inside the radius, so the area scanned
  // below holds them.
  particles->startSpeed = 0;
  particles->shapeRadius = 300;  // canvas units: the canvas scales the effect
  particles->startSize = 40;
  particles->startLifetime = 100;
  // A single burst at time 0 gives all 400 particles, and their lifetime of 100 keeps them there
  // while the frames are drawn.
  particles->rateOverTime = 0;
  particles->bursts = {{0, 400}};
  particles->startColor = Color::red();
  // Comes after the effect among the canvas's children and covers x from -300 to 0, the left half
  // of the area scanned below, at more than its full height.
  Graphic("Dialog", canvas->transform(), {-150, 0}, {300, 700}, Color::white());
  Step(3);
  auto frame = Frame();
  int redUnder = 0, redBeside = 0;
  for (int y = 960 - 300; y < 960 + 300; ++y)
    for (int x = 540 - 300; x < 540 + 300; ++x) {
      // Strongly red pixels are counted apart on the two sides of the middle. The right side
      // proves that there are particles, without which a clean left side would mean nothing.
      const Color32 p = frame->GetPixel(x, y);
      const bool red = p.r > 200 && p.g < 60 && p.b < 60;
      (x < 540 ? redUnder : redBeside) += red;
    }
  EXPECT_GT(redBeside, 1000) << "the particles show beside the dialog";
  EXPECT_EQ(redUnder, 0) << "the dialog covers them";
}

// The same renderer on a landscape frame, wider than the portrait game.
class WideFrameTest : public RenderSystemTest {
 protected:
  WideFrameTest() : RenderSystemTest({1920, 1080}) {}
};

// At the full height of 1080 the game is 1080 * 1080 / 1920 = 607.5 wide, rounded to 608. The 1312
// columns left over make two bars of 656.
TEST_F(WideFrameTest, ShowsTheWholePortraitGameBetweenBars) {
  Camera* camera = MakeCamera(kBackground);
  Canvas* canvas = MakeCanvas("Canvas", camera);
  // Markers in the four corners of the 1080 x 1920 canvas.
  const Vector2 corners[] = {{-490, -910}, {490, -910}, {-490, 910}, {490, 910}};
  for (Vector2 c : corners) Graphic("Corner", canvas->transform(), c, {100, 100}, Color::red());
  auto frame = Frame();
  EXPECT_EQ(Screen::width, 608);
  EXPECT_EQ(Screen::height, 1080);
  EXPECT_EQ(Screen::origin, (Vector2Int{656, 0}));
  const int left = 656, right = 656 + 608;
  const float k = 1080.0f / 1920.0f;  // canvas units to pixels
  for (Vector2 c : corners) {
    // Corner (-490, -910) comes to 304 - 275.6 and 540 - 511.9, so pixel 28 of the game in both
    // directions, well inside its 56-pixel marker.
    const int x = left + int(304 + c.x * k), y = int(540 + c.y * k);
    EXPECT_TRUE(Close(frame->GetPixel(x, y), {255, 0, 0, 255})) << c.x << ", " << c.y;
  }
  EXPECT_TRUE(Close(frame->GetPixel(left + 304, 540), kBackground)) << "the game's background";
  // Tries the outermost column of each bar and the one that touches the game; right is one past
  // the game's last column.
  for (int x : {0, left - 1, right, 1919}) EXPECT_TRUE(Close(frame->GetPixel(x, 540), {0, 0, 0, 255})) << "bar at " << x;
}

TEST_F(RenderSystemTest, RawImageShowsTextureWritesAfterApply) {
  Canvas* canvas = MakeCanvas("Canvas");
  auto texture = Texture2D::Create(8, 4, {255, 0, 0, 255});
  // Point filtering keeps the border between texels hard. Each texel covers 25 pixels, so the
  // probe at 590 reads column 6 and the one at 490 column 2.
  texture->filterMode = FilterMode::Point;
  auto* raw = Graphic<RawImage>("Raw", canvas->transform(), {}, {200, 100}, Color::white());
  raw->texture = texture;
  EXPECT_TRUE(Close(Frame()->GetPixel(590, 960), {255, 0, 0, 255}));
  for (int y = 0; y < 4; ++y)
    for (int x = 4; x < 8; ++x) texture->SetPixel(x, y, {0, 0, 255, 255});
  EXPECT_TRUE(Close(Frame()->GetPixel(590, 960), {255, 0, 0, 255})) << "not applied yet";
  // SetPixel changes just the texture's own pixels; the drawn picture follows when they are
  // applied.
  texture->Apply();
  auto frame = Frame();
  EXPECT_TRUE(Close(frame->GetPixel(590, 960), {0, 0, 255, 255}));
  EXPECT_TRUE(Close(frame->GetPixel(490, 960), {255, 0, 0, 255}));
}

// Compares the renderer's counters before and after each frame. A step in which nothing visible
// changed must repeat the picture, and one with a change must draw exactly once.
TEST_F(RenderSystemTest, AStillFrameIsLeftAsDrawnAndAnyChangeIsDrawn) {
  Camera* camera = MakeCamera(kBackground);
  Canvas* canvas = MakeCanvas("Canvas", camera, 1);
  auto texture = Texture2D::Create(8, 4, {255, 0, 0, 255});
  texture->filterMode = FilterMode::Point;
  auto* raw = Graphic<RawImage>("Raw", canvas->transform(), {-200, 0}, {200, 100}, Color::white());
  raw->texture = texture;
  Image* panel = Graphic("Panel", canvas->transform(), {200, 0}, {100, 100}, Color::green());
  auto* label = Graphic<TextLabel>("Label", canvas->transform(), {0, -400}, {600, 200}, Color::white());
  label->SetText("Loading");
  label->fontSize = 60;

  Frame();
  // The first frame has to be drawn, so counting starts after it.
  const int drawn = render->framesDrawn();
  Frame();
  EXPECT_EQ(render->framesDrawn(), drawn) << "nothing changed: the frame is left as it stands";
  EXPECT_EQ(render->framesRepeated(), 1);
  EXPECT_TRUE(Close(Frame()->GetPixel(740, 960), {0, 255, 0, 255})) << "and still reads as drawn";

  struct Change {
    const char* what;
    std::function<void()> make;
    int x, y;  // a pixel that shows it
    Color32 expected;
  };
  // The changes build on one another and their order matters: the panel is already blue when it
  // moves, and when it is switched off its place shows the background made white just before.
  const Change changes[] = {
      {"a colour", [&] { panel->color = Color::blue(); }, 740, 960, {0, 0, 255, 255}},
      {"a position", [&] { panel->rectTransform()->SetAnchoredPosition({300, 0}); }, 840, 960, {0, 0, 255, 255}},
      {"a picture's pixels, applied",
       [&] {
         for (int y = 0; y < 4; ++y)
           for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, {255, 255, 0, 255});
         texture->Apply();
       },
       340, 960, {255, 255, 0, 255}},
      {"a text", [&] { label->SetText(""); }, 540, 560, kBackground},
      {"the background", [&] { camera->backgroundColor = Color::white(); }, 10, 10, {255, 255, 255, 255}},
      {"an object gone", [&] { panel->gameObject()->SetActive(false); }, 840, 960, {255, 255, 255, 255}},
  };
  for (const Change& change : changes) {
    change.make();
    const int before = render->framesDrawn();
    auto frame = Frame();
    EXPECT_EQ(render->framesDrawn(), before + 1) << change.what;
    EXPECT_TRUE(Close(frame->GetPixel(change.x, change.y), change.expected)) << change.what;
    Frame();
    // A second frame without a change shows that the renderer has taken the new state as its
    // reference and does not go on drawing.
    EXPECT_EQ(render->framesDrawn(), before + 1) << change.what << ": then still again";
  }

  // A window that lost its pixels asks for the frame again; a forced draw always draws.
  const int before = render->framesDrawn();
  // Nothing in the scene has changed since the last frame, so without this request the step would
  // repeat it.
  render->RedrawNextFrame();
  Frame();
  EXPECT_EQ(render->framesDrawn(), before + 1);
  // Draws at once, without a step of the world and without asking whether anything changed.
  render->DrawFrame();
  EXPECT_EQ(render->framesDrawn(), before + 2);
}

// Frames count from 1, so the request for frame 2 is met by the second step and not by the first.
TEST_F(RenderSystemTest, ScreenshotsAreWrittenOnTheirFrameAndMissedOnesReported) {
  const auto dir = std::filesystem::temp_directory_path();
  const std::string early = (dir / "quirk-render-test-2.png").string();
  const std::string late = (dir / "quirk-render-test-99.png").string();
  // A file left by an earlier run would make the check after the first step fail.
  std::filesystem::remove(early);
  MakeCamera({1, 1, 1, 1});
  render->RequestScreenshot({2, early});
  Step();
  EXPECT_FALSE(std::filesystem::exists(early));
  Step();
  ASSERT_TRUE(std::filesystem::exists(early));
  auto shot = Texture2D::Load(early);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width(), 1080);
  EXPECT_EQ(shot->height(), 1920);
  EXPECT_TRUE(Close(shot->GetPixel(5, 5), {255, 255, 255, 255}));
  std::filesystem::remove(early);

  // Opened before the inner world, so that it is still listening when that world ends and reports
  // the missed request.
  LogCapture log;
  {
    World run;  // a run of its own, ended before frame 99
    // No step is run, so the request stays open until the block ends and destroys the world.
    auto* system = run.AddSystem(std::make_unique<RenderSystem>(SdlRenderTarget::CreateOffscreen(8, 8)));
    system->RequestScreenshot({99, late});
  }
  EXPECT_FALSE(std::filesystem::exists(late));
  EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
  EXPECT_TRUE(log.Lines(LogLevel::Error)[0].starts_with("Screenshot of frame 99 was not taken"));
}

// The form is a frame number, a colon and a path. The number must be at least 1 and the path must
// end in .png; a missing part on either side is refused.
TEST(ScreenshotOption, ReadsFrameAndFile) {
  auto ok = ParseScreenshotRequest("12:out/shot.png");
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->frame, 12);
  EXPECT_EQ(ok->path, "out/shot.png");
  for (const char* bad : {"shot.png", "0:shot.png", "x:shot.png", "3:", "3:shot.jpg", ":shot.png", "-1:a.png"})
    EXPECT_FALSE(ParseScreenshotRequest(bad)) << bad;
}
}  // namespace
