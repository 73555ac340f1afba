#pragma once
// The render step of the frame. Every frame it lays out the root canvases for the screen; with
// a target it draws the sorted draw list over the main camera's background: every frame in a
// window, and in headless runs only on the frames that a screenshot asks for. Without a target
// (unit tests, headless runs without screenshots) nothing is drawn.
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
  /// Draws the world into the target now; false without a target.
  bool DrawFrame();
  void RequestScreenshot(ScreenshotRequest request);
  RenderTarget* target() const { return target_.get(); }
  /// Frees the target now (a window's renderer must go before its window).
  void DropTarget() { target_.reset(); }
  int framesDrawn() const { return framesDrawn_; }

 private:
  void Flush();

  std::unique_ptr<RenderTarget> target_;
  bool drawEveryFrame_;
  std::vector<ScreenshotRequest> screenshots_;
  MeshBuilder mesh_;
  std::vector<int> batchIndices_;
  int framesDrawn_ = 0;
};
