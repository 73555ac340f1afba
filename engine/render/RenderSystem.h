#pragma once
// The render step of the frame. Every frame it lays out the root canvases for the screen; with
// a target it draws the sorted draw list over the main camera's background: every frame in a
// window, and in headless runs only on the frames that a screenshot asks for. Without a target
// (unit tests, headless runs without screenshots) nothing is drawn.
//
// A target that keeps showing its last frame (RenderTarget::KeepsLastFrame) is not asked to
// draw a frame that is the same as that one: every frame is first put together as the list of
// calls it makes of the target (viewport, clip rects, triangles with their pictures' serial and
// version), and drawn only when that list differs from the last one drawn. A loading screen that
// holds still costs the frame's layout, not its pixels.
//
// Screenshots are taken at a frame number (Time::frameCount: 1 is the first frame) and written
// as PNG files at the target's size (1080 x 1920 headless).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Screen.h"

struct ScreenshotRequest {
  int64_t frame = 0;
  std::string path;
};

/// Reads "FRAME:FILE.png"; nullopt when it is not of that form (FRAME a whole number >= 1).
std::optional<ScreenshotRequest> ParseScreenshotRequest(std::string_view text);

class RenderSystem : public EngineSystem {
 public:
  explicit RenderSystem(std::unique_ptr<RenderTarget> target = nullptr, bool drawEveryFrame = false);
  /// Logs an error line for every screenshot whose frame never came.
  ~RenderSystem() override;

  void PollInput() override;
  void Render() override;
  /// Draws the world into the target now, even a frame the target already shows; false without
  /// a target.
  bool DrawFrame() { return Draw(false); }
  /// Has the next frame drawn in full even when it is the one the target shows (a window was
  /// uncovered and lost its pixels).
  void RedrawNextFrame() { lastDrawnValid_ = false; }
  void RequestScreenshot(ScreenshotRequest request);
  RenderTarget* target() const { return target_.get(); }
  /// Frees the target now (a window's renderer must go before its window).
  void DropTarget() { target_.reset(); }
  /// Frames the target drew, and frames left as it showed them (the same as the last drawn).
  int framesDrawn() const { return framesDrawn_; }
  int framesRepeated() const { return framesRepeated_; }

 private:
  // A frame as the calls it makes of the target.
  struct FrameCalls {
    struct Call {
      bool isClip = false;  // a SetClip (clipped, clip); otherwise a Draw
      bool clipped = false;
      Rect clip;
      const Texture2D* texture = nullptr;  // valid while the frame is put together and drawn
      uint64_t serial = 0, version = 0;    // what the comparison looks at
      int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };
    Vector2Int targetSize;
    Screen::Area area;
    Color background;
    std::vector<Call> calls;
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear();
    /// The same pixels asked for: every call, vertex and index alike, bit for bit.
    bool SameAs(const FrameCalls& other) const;
  };

  bool Draw(bool mayRepeat);
  /// Moves the triangles gathered so far into the frame's calls, one Draw a batch.
  void Flush();
  void Replay(const FrameCalls& frame);

  std::unique_ptr<RenderTarget> target_;
  bool drawEveryFrame_;
  std::vector<ScreenshotRequest> screenshots_;
  MeshBuilder mesh_;
  FrameCalls frame_, lastDrawn_;
  bool lastDrawnValid_ = false;
  int framesDrawn_ = 0;
  int framesRepeated_ = 0;
};
