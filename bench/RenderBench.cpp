// Software rendering of a full 1080 x 1920 frame, pictures resized, and rect transform layout.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasScaler.h"
#include "engine/render/Emoji.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderTarget.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/Texture2D.h"

namespace {
RectTransform* Rect(const char* name, Transform* parent, Vector2 position, Vector2 size) {
  auto* rt = static_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(name, parent)->transform());
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(position);
  return rt;
}

// 200 shape sprites over the screen and 50 labels on a camera canvas in front of them.
void BuildBusyScene() {
  GameObject* cameraObject = GameObject::Create("Camera");
  cameraObject->transform()->SetPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = 9.6f;
  const ShapeKind kinds[] = {ShapeKind::Circle, ShapeKind::RoundedRect, ShapeKind::Triangle, ShapeKind::Star,
                             ShapeKind::Ring};
  Random::Init(7);
  for (int i = 0; i < 200; ++i) {
    GameObject* o = GameObject::Create("Sprite");
    o->transform()->SetPosition({Random::Range(-5.0f, 5.0f), Random::Range(-9.0f, 9.0f), 0});
    o->transform()->SetEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = Shapes::Get(kinds[i % 5], Color::white(), 128);
    r->color = {Random::value(), Random::value(), Random::value(), 1};
    r->sortingOrder = i % 7;
  }
  GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  canvas->planeDistance = 5;
  canvas->sortingOrder = 10;
  canvasObject->AddComponent<CanvasScaler>();
  for (int i = 0; i < 50; ++i) {
    RectTransform* rt = Rect("Label", canvasObject->transform(), {float(i % 2) * 500 - 250, float(i / 2) * 72 - 900},
                             {480, 70});
    auto* label = rt->gameObject()->AddComponent<TextLabel>();
    label->text = "Level " + std::to_string(i + 1) + ": <b>tap</b> the odd one";
    label->fontSize = 40;
  }
}

// One frame drawn by the software renderer into a 1080 x 1920 picture.
void BM_SoftwareFrame200Sprites50Labels(benchmark::State& state) {
  World world;
  Screen::Reset();
  auto* render = world.AddSystem(std::make_unique<RenderSystem>(SdlRenderTarget::CreateOffscreen(1080, 1920)));
  BuildBusyScene();
  world.Frame(1.0f / 60);
  render->DrawFrame();  // glyphs and textures made and uploaded once
  for (auto _ : state) render->DrawFrame();
}
BENCHMARK(BM_SoftwareFrame200Sprites50Labels)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// An emoji picture of the colour font's size (136 px, soft edges on a clear ground) resized to the
// loader's puzzle piece on a phone screen (431 px) and down to a small icon (88 px).
void BM_ResizeEmoji(benchmark::State& state) {
  std::string error;
  const auto emoji = Emoji::Render(U'\U0001F9E9', error);
  if (!emoji) {
    state.SkipWithError(error.c_str());
    return;
  }
  const auto picture = emoji->Resized(136, 136);
  const int size = static_cast<int>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(picture->Resized(size, size));
  state.SetItemsProcessed(state.iterations() * size * size);
}
BENCHMARK(BM_ResizeEmoji)->Arg(431)->Arg(88)->Unit(benchmark::kMicrosecond);

// 500 rect transforms (50 panels of 9 children) laid out again for a new screen size, and every
// rect's world corners read.
void BM_Layout500RectTransforms(benchmark::State& state) {
  World world;
  Screen::Reset();
  GameObject* canvasObject = GameObject::CreateWith<RectTransform>("Canvas");
  canvasObject->AddComponent<Canvas>();
  canvasObject->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
  std::vector<RectTransform*> all;
  for (int p = 0; p < 50; ++p) {
    RectTransform* panel = Rect("Panel", canvasObject->transform(), {0, float(p) * 30 - 750}, {-100, 200});
    panel->SetAnchorMin({0, 0.5f});
    panel->SetAnchorMax({1, 0.5f});
    all.push_back(panel);
    for (int c = 0; c < 9; ++c) {
      RectTransform* child = Rect("Cell", panel, {float(c) * 10, 0}, {-20, -20});
      child->SetAnchorMin({float(c) / 9, 0});
      child->SetAnchorMax({float(c + 1) / 9, 1});
      all.push_back(child);
    }
  }
  const Vector2Int screens[] = {{1080, 1920}, {1080, 2400}, {720, 1280}, {1440, 2560}};
  size_t frame = 0;
  for (auto _ : state) {
    Screen::width = screens[frame % 4].x;
    Screen::height = screens[frame % 4].y;
    ++frame;
    Canvas::ForceUpdateCanvases();
    float sum = 0;
    for (RectTransform* rt : all) {
      Vector3 corners[4];
      rt->GetWorldCorners(corners);
      sum += corners[2].x;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(all.size()));
  Screen::Reset();
}
BENCHMARK(BM_Layout500RectTransforms)->Unit(benchmark::kMicrosecond);

// 50 labels laid out from scratch with auto-size (the text changes every iteration).
void BM_AutoSizeLayout50Labels(benchmark::State& state) {
  World world;
  std::vector<TextLabel*> labels;
  for (int i = 0; i < 50; ++i) {
    RectTransform* rt = Rect("Label", nullptr, {}, {400, 120});
    auto* label = rt->gameObject()->AddComponent<TextLabel>();
    label->enableAutoSizing = true;
    label->fontSizeMin = 12;
    label->fontSizeMax = 72;
    labels.push_back(label);
  }
  int round = 0;
  for (auto _ : state) {
    ++round;
    for (TextLabel* label : labels) {
      label->text = "Round " + std::to_string(round) + ": find the hidden key behind the curtain";
      benchmark::DoNotOptimize(label->textInfo().fontSize);
    }
  }
  state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_AutoSizeLayout50Labels)->Unit(benchmark::kMicrosecond);
}  // namespace
