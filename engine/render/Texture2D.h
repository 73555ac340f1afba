#pragma once
// A picture in CPU memory, 8-bit RGBA, rows bottom-up (pixel (0, 0) is the bottom-left corner,
// as texture coordinates run). Writes stay on the CPU until Apply(); the renderer uploads a
// texture again when its version has changed. Always held by shared_ptr (Create, Load), so
// that the renderer can tell when the GPU copy may go.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

enum class FilterMode { Point, Bilinear };

class Texture2D : public std::enable_shared_from_this<Texture2D> {
 public:
  /// A width x height texture filled with `fill`; sizes below 1 become 1.
  static std::shared_ptr<Texture2D> Create(int width, int height, Color32 fill = {0, 0, 0, 0});
  /// A PNG file, or null with one error line naming the file.
  static std::shared_ptr<Texture2D> Load(const std::string& path);
  /// A width x height texture whose pixels `paint` writes (every one, rows bottom-up) when they are
  /// first read or written, so that a picture no frame shows is never made. Its size is known at once.
  static std::shared_ptr<Texture2D> CreateDeferred(int width, int height, std::function<void(Color32* pixels)> paint);
  /// Pixels given top row first, as images are stored in files.
  static std::shared_ptr<Texture2D> FromTopDownRgba(int width, int height, const uint8_t* rgba, int pitch);

  std::string name;
  FilterMode filterMode = FilterMode::Bilinear;

  int width() const { return width_; }
  int height() const { return height_; }
  /// Outside the texture: clamped to the edge.
  Color32 GetPixel(int x, int y) const;
  /// Outside the texture: ignored.
  void SetPixel(int x, int y, Color32 c);
  const std::vector<Color32>& GetPixels32() const { return Painted(); }
  /// Row by row from the bottom, index y * width + x; a wrong length is refused with an error.
  void SetPixels32(const std::vector<Color32>& pixels);
  std::vector<Color32>& pixels() { return Painted(); }
  void Fill(Color32 c);
  /// Makes the written pixels visible to the renderer.
  void Apply() { ++version_; }

  uint64_t version() const { return version_; }
  /// Unique for the life of the process (unlike the address).
  uint64_t serial() const { return serial_; }
  /// A copy resampled to `width` x `height` (a Catmull-Rom filter, widened when shrinking so
  /// that every source pixel counts; colours weighed by their alpha).
  std::shared_ptr<Texture2D> Resized(int width, int height) const;
  /// Writes the texture as a PNG file; false with one error line when it cannot.
  bool SavePng(const std::string& path) const;

  Texture2D(int width, int height, Color32 fill);  // prefer Create

 private:
  std::vector<Color32>& Painted() const {
    if (paint_) Paint();
    return pixels_;
  }
  void Paint() const;

  int width_, height_;
  mutable std::vector<Color32> pixels_;
  mutable std::function<void(Color32*)> paint_;  // set until a deferred picture is made
  uint64_t version_ = 1;
  uint64_t serial_;
};
