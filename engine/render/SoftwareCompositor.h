#pragma once
// Fills, upright copies and textured triangles into a 32-bit ARGB frame in memory: the software
// target's fast path. Fills and copies go through pixman's SIMD compositing. Pictures are blended
// from premultiplied copies made once and kept while they are drawn every frame (dropped after a
// frame without them).
//
// A picture whose pixels cost to make (a stretch) is made straight into the memory of its
// premultiplied copy and premultiplied there, so that a still picture is held once; only one
// made again at one version from frame to frame (its tint changing: a fade) keeps its straight
// pixels too, for as long as that goes on, so that it is stretched once however its tint moves.
//
// The results are SDL's software renderer's within two units per channel: the premultiplied
// colours are made with SDL's integer steps (the tint multiplied, then the alpha, each cut down
// to a whole unit), and the last step, the blend over what the frame holds, is pixman's, which
// divides by 255 and rounds where SDL's blenders cut down (those of stretched copies dividing by
// 256), a unit or two apart. Textured triangles (turned pictures) take the texels SDL's software
// triangles take, pixel for pixel: the same edge functions on half-pixel points, the same
// top-left rule and integer texel steps, and SDL's own blend; only each row's covered span is
// visited, and the texel is stepped along it without a division per pixel. A turned picture
// drawn the same (picture, tint, corners and texels) in two frames running is kept turned: its
// texels laid out once over its bounding box, then blended by pixman like an upright copy
// (within a unit of the direct blend) for as long as it is drawn so every frame; one turned
// anew each frame is blended directly.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"

typedef union pixman_image pixman_image_t;

class SoftwareCompositor {
 public:
  /// Pixel rect of the frame: [x0, x1) x [y0, y1).
  struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  };
  /// What a picture is cut from: the texture, its version, the source rect and the size drawn.
  using PictureKey = std::tuple<uint64_t, int, int, int, int, int, int>;

  /// Draws into `pixels` (ARGB8888 words, `stride` bytes a row), which must outlive it.
  SoftwareCompositor(uint32_t* pixels, int width, int height, int stride);
  ~SoftwareCompositor();
  SoftwareCompositor(const SoftwareCompositor&) = delete;
  SoftwareCompositor& operator=(const SoftwareCompositor&) = delete;

  /// Limits the following draws to `box` (clipped to the frame).
  void SetClip(Box box);
  /// Fills `box` with `color`: written as it is when opaque, blended over the frame otherwise.
  void Fill(Box box, Color32 color);
  /// Blends a straight-alpha picture of `width` x `height` at (x, y), its rows from `top` on,
  /// `rowStep` pixels apart (negative for bottom-up rows), tinted by `tint` as SDL tints copies.
  /// The pixels are read only when no premultiplied copy of (key, version, tint) is kept.
  void Blend(const PictureKey& key, uint64_t version, const Color32* top, std::ptrdiff_t rowStep, int width, int height,
             int x, int y, Color32 tint);
  /// Blends the kept premultiplied copy of (key, version, tint) at (x, y), as Blend would, with
  /// no pixels needed: false, with nothing drawn, when no such copy is kept. (True for a tint
  /// of alpha 0, which draws nothing.)
  bool BlendKept(const PictureKey& key, uint64_t version, int x, int y, Color32 tint);
  /// Writes a picture's straight-alpha pixels into `out`: RGBA bytes, rows top-down, all of them;
  /// false when it cannot.
  using PixelMaker = std::function<bool(void* out)>;
  /// Blends a picture whose pixels `make` writes, as Blend would, when no premultiplied copy of
  /// (key, version, tint) is kept. `make` writes straight into the copy's memory, which is then
  /// premultiplied in place; a key made a second time at one version in frames running (another
  /// tint) keeps its straight pixels from then on, while it is made every frame, and premultiplies
  /// each new tint from them. False, with nothing drawn, when `make` fails.
  bool BlendMade(const PictureKey& key, uint64_t version, int width, int height, int x, int y, Color32 tint,
                 const PixelMaker& make);
  /// One triangle as SDL's software renderer takes it: corners in half pixels of the frame
  /// (whole pixels times two) and texels of the picture, top-down.
  struct Triangle {
    Vector2Int corner[3];
    Vector2Int texel[3];
  };
  /// Blends textured triangles of one straight-alpha picture (as for Blend, the whole picture)
  /// tinted by `tint`, each drawn as SDL draws it. False, with nothing drawn, for triangles SDL
  /// would read outside the picture for or whose steps outgrow SDL's integers: those stay SDL's.
  bool BlendTriangles(const PictureKey& key, uint64_t version, const Color32* top, std::ptrdiff_t rowStep, int width,
                      int height, const Triangle* triangles, int count, Color32 tint);
  /// Ends a frame: drops the pictures it did not draw.
  void EndFrame();

  size_t keptPictures() const { return pictures_.size(); }

 private:
  struct Picture {
    pixman_image_t* image = nullptr;
    std::unique_ptr<uint32_t[]> bits;  // premultiplied ARGB, written in full before they are read
    int width = 0, height = 0;
    bool made = false;  // its bits hold the picture at `version`
    uint64_t version = 0;
    int64_t usedInFrame = 0;
  };
  using TintedKey = std::tuple<PictureKey, uint32_t>;
  /// What is known of a picture made by its caller in this frame or the last.
  struct Made {
    uint64_t version = 0;                  // the version made last
    std::unique_ptr<uint32_t[]> straight;  // its straight pixels, once it is made again at one version
    int64_t madeInFrame = 0;
  };
  /// A turned picture laid out over its bounding box (clipped to the frame), premultiplied and
  /// see-through where no triangle covers it.
  struct Turned {
    pixman_image_t* image = nullptr;
    std::vector<uint32_t> bits;
    Box box;
    int64_t drawnInFrame = -1;
  };
  /// The picture, its version and tint, and the triangles' corners and texels as drawn.
  using TurnedKey = std::tuple<TintedKey, uint64_t, std::array<int, 24>>;
  /// Where a triangle's texels are blended: the frame, or a kept result whose first pixel is
  /// the frame's pixel `origin`; only the frame pixels of `box` are drawn.
  struct Target {
    uint32_t* pixels;
    int stride;
    Vector2Int origin;
    Box box;
  };

  /// The entry of the tinted picture with its memory (not yet written when new); null when
  /// pixman refuses it.
  Picture* Entry(const TintedKey& key, int width, int height);
  void Composite(const Picture& picture, int x, int y);
  /// Writes the straight pixels of a picture being made into `picture`, or into the kept ones
  /// and from them into `picture`, premultiplied by `tint`; false when `make` fails.
  bool MakePicture(const PictureKey& key, uint64_t version, Picture& picture, Color32 tint, const PixelMaker& make);
  /// The premultiplied copy of the tinted picture, made when it is missing or out of date.
  Picture* Premultiplied(const PictureKey& key, uint64_t version, const Color32* top, std::ptrdiff_t rowStep, int width,
                         int height, Color32 tint);
  /// Blends the triangles from a kept turned result; false when it is not kept (yet).
  bool BlendKeptTurned(const TintedKey& key, uint64_t version, const Picture& picture, int width,
                       const std::vector<Triangle>& triangles);
  void BlendTriangle(const Picture& picture, int width, const Triangle& t, const Target& target);

  pixman_image_t* frame_;
  uint32_t* pixels_;
  int width_, height_, stride_;
  Box clip_;
  std::map<TintedKey, Picture> pictures_;
  std::map<PictureKey, Made> made_;
  std::map<TurnedKey, Turned> turned_;
  int64_t frameIndex_ = 0;
};
