#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

std::optional<ScreenshotRequest> ParseScreenshotRequest(std::string_view text) {
  size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  ScreenshotRequest r;
  auto [end, ec] = std::from_chars(text.data(), text.data() + colon, r.frame);
  if (ec != std::errc() || end != text.data() + colon || r.frame < 1) return std::nullopt;
  r.path = std::string(text.substr(colon + 1));
  if (r.path.size() < 5 || !r.path.ends_with(".png")) return std::nullopt;
  return r;
}

RenderSystem::RenderSystem(std::unique_ptr<RenderTarget> target, bool drawEveryFrame)
    : target_(std::move(target)), drawEveryFrame_(drawEveryFrame) {}

RenderSystem::~RenderSystem() {
  for (const auto& s : screenshots_)
    Debug::LogError(fmt::format("Screenshot of frame {} was not taken ({}): the run ended at frame {}", s.frame, s.path,
                                Time::frameCount));
}

void RenderSystem::RequestScreenshot(ScreenshotRequest request) {
  if (!target_) {
    Debug::LogError(fmt::format("Screenshot of frame {} cannot be taken: nothing is drawn", request.frame));
    return;
  }
  screenshots_.push_back(std::move(request));
}

void RenderSystem::PollInput() {
  if (!target_) return;
  Vector2Int size = target_->size();
  if (size.x > 0 && size.y > 0) Screen::SetFrame(size);
}

void RenderSystem::Render() {
  bool wanted = drawEveryFrame_;
  for (const auto& s : screenshots_) wanted = wanted || s.frame == Time::frameCount;
  if (!target_ || !wanted) {
    Canvas::ForceUpdateCanvases();
    return;
  }
  DrawFrame();
}

void RenderSystem::Flush() {
  // Each batch is handed over with just the vertices it uses.
  const auto& indices = mesh_.indices();
  for (const auto& batch : mesh_.batches()) {
    if (batch.indexCount == 0) continue;
    auto first = indices.begin() + batch.firstIndex, last = first + batch.indexCount;
    const int lo = *std::min_element(first, last), hi = *std::max_element(first, last);
    batchIndices_.assign(first, last);
    for (int& i : batchIndices_) i -= lo;
    target_->Draw(batch.texture, mesh_.vertices().data() + lo, hi - lo + 1, batchIndices_.data(), batch.indexCount);
  }
  mesh_.Clear();
}

bool RenderSystem::DrawFrame() {
  if (!target_) return false;
  World& world = World::Current();
  GlyphAtlas::Shared().StartFrame();
  DrawList list = DrawList::Build(world);
  Camera* camera = Camera::main();
  // The bars of a letterboxed frame are black; the game's screen shows the camera's background.
  target_->Begin(Color::black());
  const Screen::Area area = Screen::Letterbox(target_->size());
  target_->SetViewport({area.origin.x, target_->size().y - area.origin.y - area.size.y}, area.size,
                       camera ? camera->backgroundColor : Color::black());

  const Vector2Int size = area.size;
  const Affine2D toTarget{1, 0, 0, -1, 0, float(size.y)};  // screen (y up) to target (y down)
  bool clipped = false;
  Rect clip;
  target_->SetClip(nullptr);
  mesh_.Clear();
  for (const DrawItem& item : list.items()) {
    if (item.clipped != clipped || (clipped && !(item.clip == clip))) {
      Flush();
      clipped = item.clipped;
      clip = item.clip;
      Rect targetClip{clip.x, float(size.y) - clip.yMax(), clip.width, clip.height};
      target_->SetClip(clipped ? &targetClip : nullptr);
    }
    DrawContext context{toTarget * item.localToScreen, toTarget * item.worldToScreen};
    mesh_.SetMatrix(context.localToTarget);
    mesh_.SetTint({1, 1, 1, item.alpha});
    if (item.renderer) item.renderer->PopulateMesh(mesh_, context);
    if (item.graphic) item.graphic->PopulateMesh(mesh_, context);
  }
  Flush();
  target_->SetClip(nullptr);
  ++framesDrawn_;

  for (auto it = screenshots_.begin(); it != screenshots_.end();) {
    if (it->frame != Time::frameCount) {
      ++it;
      continue;
    }
    if (target_->SaveFrame(it->path))
      Debug::Log(fmt::format("Screenshot of frame {} written to {}", it->frame, it->path));
    it = screenshots_.erase(it);
  }
  target_->End();
  return true;
}
