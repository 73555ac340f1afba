#pragma once
// Where frames are drawn: a window's renderer or an off-screen picture. Coordinates are target
// pixels with the origin at the top left; texture coordinates are bottom-up as in Texture2D.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

class RenderTarget {
 public:
  virtual ~RenderTarget() = default;
  virtual Vector2Int size() const = 0;
  /// Starts a frame cleared to `background`.
  virtual void Begin(Color background) = 0;
  /// Places the following draws in the rect of target pixels at `origin` (top left) of `size`,
  /// cleared to `background`: their coordinates and clip rects are relative to it. A size of
  /// zero is the whole target.
  virtual void SetViewport(Vector2Int origin, Vector2Int size, Color background) = 0;
  /// Limits the following draws to a rect of target pixels; null lifts the limit.
  virtual void SetClip(const Rect* clip) = 0;
  /// Draws indexed triangles; a null texture draws vertex colours only.
  virtual void Draw(const Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices,
                    int indexCount) = 0;
  /// Ends the frame (shows it, in a window).
  virtual void End() = 0;
  /// True when the last frame drawn stays in place, shown and readable, until the next Begin:
  /// a frame the same as that one then need not be drawn at all.
  virtual bool KeepsLastFrame() const { return false; }
  /// The pixels of the last frame drawn (the whole target), or null when they cannot be read.
  virtual std::shared_ptr<Texture2D> ReadPixels() = 0;
  /// Writes the last frame drawn as an opaque PNG file; false with one error line when it cannot.
  virtual bool SaveFrame(const std::string& path) {
    auto picture = ReadPixels();
    return picture && picture->SavePng(path);
  }
};
