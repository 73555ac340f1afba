/*
 * Draws a frame by recording it first and sending it to the target afterwards. Draw walks the
 * DrawList and collects geometry in mesh_, and Flush turns that into calls in frame_. The finished
 * record is compared with lastDrawn_, and Replay is skipped when the target still keeps an equal
 * frame. Screenshots are requested by frame number and taken inside Draw, so Render also draws a
 * frame that is due for one when it would otherwise draw nothing. Without a target, Render only
 * updates the canvases.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <charconv>
#include <cstring>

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

// Reads text such as 120:shots/a.png as frame 120 and the path after the first colon; later colons
// belong to the path. The number must fill everything before the colon, so 12a:x.png is refused,
// as is frame 0.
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
  Draw(true);
}

void RenderSystem::FrameCalls::Clear() {
  calls.clear();
  vertices.clear();
  indices.clear();
}

bool RenderSystem::FrameCalls::SameAs(const FrameCalls& other) const {
  // A byte comparison would also see padding, whose content is not defined; equal sizes prove that
  // Vertex has none.
  static_assert(sizeof(Vertex) == 2 * sizeof(Vector2) + sizeof(Color32), "vertices compared as bytes");
  auto sameBits = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  // The counts must be settled first: the loop and the memcmp below read `other` with this frame's
  // sizes.
  if (!(targetSize == other.targetSize) || !(area.origin == other.area.origin) || !(area.size == other.area.size) ||
      !sameBits(background, other.background) || calls.size() != other.calls.size() ||
      vertices.size() != other.vertices.size() || indices.size() != other.indices.size())
    return false;
  for (size_t i = 0; i < calls.size(); ++i) {
    const Call &a = calls[i], &b = other.calls[i];
    // Textures are compared by serial and version instead of by pointer, since the pointer alone
    // would not show that a picture's content has changed.
    if (a.isClip != b.isClip || a.clipped != b.clipped || !sameBits(a.clip, b.clip) || a.serial != b.serial ||
        a.version != b.version || a.firstVertex != b.firstVertex || a.vertexCount != b.vertexCount ||
        a.firstIndex != b.firstIndex || a.indexCount != b.indexCount)
      return false;
  }
  return (vertices.empty() || std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0) &&
         indices == other.indices;
}

void RenderSystem::Flush() {
  // Each batch is handed over with just the vertices it uses.
  const auto& indices = mesh_.indices();
  for (const auto& batch : mesh_.batches()) {
    if (batch.indexCount == 0) continue;
    auto first = indices.begin() + batch.firstIndex, last = first + batch.indexCount;
    const int lo = *std::min_element(first, last), hi = *std::max_element(first, last);
    FrameCalls::Call call;
    call.texture = batch.texture;
    call.firstVertex = static_cast<int>(frame_.vertices.size());
    call.vertexCount = hi - lo + 1;
    call.firstIndex = static_cast<int>(frame_.indices.size());
    call.indexCount = batch.indexCount;
    frame_.vertices.insert(frame_.vertices.end(), mesh_.vertices().begin() + lo, mesh_.vertices().begin() + hi + 1);
    // Indices are rebased onto the first copied vertex: for a batch using 40 to 43, lo is 40 and
    // the four copied vertices are addressed as 0 to 3.
    for (auto it = first; it != last; ++it) frame_.indices.push_back(*it - lo);
    frame_.calls.push_back(call);
  }
  mesh_.Clear();
}

void RenderSystem::Replay(const FrameCalls& frame) {
  // The bars of a letterboxed frame are black; the game's screen shows the camera's background.
  target_->Begin(Color::black());
  // The area's origin is counted from the bottom and the viewport's from the top: in a target 600
  // high, an area 500 high at y = 20 starts 80 from the top.
  target_->SetViewport({frame.area.origin.x, frame.targetSize.y - frame.area.origin.y - frame.area.size.y},
                       frame.area.size, frame.background);
  target_->SetClip(nullptr);
  for (const FrameCalls::Call& call : frame.calls) {
    if (call.isClip) {
      target_->SetClip(call.clipped ? &call.clip : nullptr);
      continue;
    }
    target_->Draw(call.texture, frame.vertices.data() + call.firstVertex, call.vertexCount,
                  frame.indices.data() + call.firstIndex, call.indexCount);
  }
  target_->SetClip(nullptr);
}

bool RenderSystem::Draw(bool mayRepeat) {
  if (!target_) return false;
  World& world = World::Current();
  GlyphAtlas::Shared().StartFrame();
  DrawList list = DrawList::Build(world);
  Camera* camera = Camera::main();
  frame_.Clear();
  frame_.targetSize = target_->size();
  frame_.area = Screen::Letterbox(frame_.targetSize);
  frame_.background = camera ? camera->backgroundColor : Color::black();

  const Vector2Int size = frame_.area.size;
  const Affine2D toTarget{1, 0, 0, -1, 0, float(size.y)};  // screen (y up) to target (y down)
  bool clipped = false;
  Rect clip;
  mesh_.Clear();
  for (const DrawItem& item : list.items()) {
    if (item.clipped != clipped || (clipped && !(item.clip == clip))) {
      // What mesh_ holds was made under the old clip, so it must become calls before the new clip
      // is recorded.
      Flush();
      clipped = item.clipped;
      clip = item.clip;
      FrameCalls::Call call;
      call.isClip = true;
      call.clipped = clipped;
      // Flipped to y down: in an area 500 high, a clip from y = 100 to 300 starts 200 from the
      // top.
      if (clipped) call.clip = {clip.x, float(size.y) - clip.yMax(), clip.width, clip.height};
      frame_.calls.push_back(call);
    }
    DrawContext context{toTarget * item.localToScreen, toTarget * item.worldToScreen};
    mesh_.SetMatrix(context.localToTarget);
    mesh_.SetTint({1, 1, 1, item.alpha});
    if (item.renderer) item.renderer->PopulateMesh(mesh_, context);
    if (item.graphic) item.graphic->PopulateMesh(mesh_, context);
  }
  Flush();
  // Pictures are read as they stand once the whole frame is put together (a glyph page may
  // have gained glyphs after its first batch).
  for (FrameCalls::Call& call : frame_.calls)
    if (call.texture) {
      call.serial = call.texture->serial();
      call.version = call.texture->version();
    }

  const bool repeated = mayRepeat && lastDrawnValid_ && target_->KeepsLastFrame() && frame_.SameAs(lastDrawn_);
  if (repeated) {
    ++framesRepeated_;
  } else {
    Replay(frame_);
    ++framesDrawn_;
  }

  // Saved before End. On a repeated frame nothing was sent, but the target keeps its last frame,
  // which equals this one.
  for (auto it = screenshots_.begin(); it != screenshots_.end();) {
    if (it->frame != Time::frameCount) {
      ++it;
      continue;
    }
    if (target_->SaveFrame(it->path))
      Debug::Log(fmt::format("Screenshot of frame {} written to {}", it->frame, it->path));
    // Erased even when saving failed, so a request is tried once.
    it = screenshots_.erase(it);
  }
  // A repeated frame had no Begin, so End is left out, and lastDrawn_ can stay because it equals
  // frame_.
  if (repeated) return true;
  target_->End();
  // This record becomes the one to compare with, and the older one goes to frame_, where the next
  // Draw clears it and fills it again.
  std::swap(frame_, lastDrawn_);
  lastDrawnValid_ = true;
  return true;
}
