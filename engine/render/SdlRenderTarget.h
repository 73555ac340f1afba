#pragma once
// The SDL2 renderer as a render target: the accelerated renderer of a window, or the software
// renderer drawing into a surface: an off-screen one (headless frames and screenshots) or, when
// the window has no accelerated renderer, the window's own. Textures are uploaded on first use
// and again whenever their version changes; the copies of textures that are gone are dropped
// after each frame. On a surface, fills and upright copies go through the SoftwareCompositor
// into the surface's pixels instead (within two units per channel of what SDL draws), turned
// pictures too (the texels SDL's triangles take), and SDL draws the rest (other triangles,
// quarter-turned copies) in the same order.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderTarget.h"
#include "engine/render/SoftwareCompositor.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

class SdlRenderTarget : public RenderTarget {
 public:
  /// A software renderer over a width x height surface; null (logged) when SDL refuses.
  static std::unique_ptr<SdlRenderTarget> CreateOffscreen(int width, int height);
  /// The window's accelerated renderer; when there is none (or the software one is asked for),
  /// the software renderer and the compositor drawing into the window's surface.
  static std::unique_ptr<SdlRenderTarget> CreateForWindow(SDL_Window* window);
  /// The SDL renderer's name: "opengl", "software", ...
  std::string rendererName() const;
  ~SdlRenderTarget() override;

  Vector2Int size() const override;
  void Begin(Color background) override;
  void SetViewport(Vector2Int origin, Vector2Int size, Color background) override;
  void SetClip(const Rect* clip) override;
  void Draw(const Texture2D* texture, const Vertex* vertices, int vertexCount, const int* indices,
            int indexCount) override;
  void End() override;
  /// Off-screen and in a window's surface the frame is pixels of ours that stay; a renderer's
  /// back buffer is undefined once shown.
  bool KeepsLastFrame() const override { return compositor_ != nullptr; }
  std::shared_ptr<Texture2D> ReadPixels() override;
  /// Off-screen, written straight from the frame's pixels.
  bool SaveFrame(const std::string& path) override;

 private:
  SdlRenderTarget(SDL_Renderer* renderer, SDL_Surface* surface, SDL_Window* window = nullptr);
  void SetUpRenderer();
  /// Draws into the window's surface as it is now (made again when the window was resized):
  /// a software renderer and a compositor over its pixels. False when the surface cannot be.
  bool AttachWindowSurface();
  /// Forgets every uploaded texture (they belong to a renderer that goes).
  void DropUploads();
  SDL_Texture* Upload(const Texture2D& texture);
  /// Notes a texture drawn this frame, so that what is kept for it lives as long as it does.
  void Track(const Texture2D& texture);
  /// Lets SDL finish what it was asked to draw before the compositor draws over it.
  void SyncSdl();
  /// Clears the whole frame to the colour Begin asked for, unless something covered it already.
  void ClearIfPending();
  void UpdateClip();
  void SetMod(SDL_Texture* texture, Color32 color);
  void DropDeadTextures();
  void Fill(const struct SDL_FRect* rect, Color32 color);
  void Copy(const Texture2D& texture, const struct SDL_Rect& src, const struct SDL_FRect& dst, Color32 color);
  /// Whether every texture coordinate of the mesh in vertices_ lies on the picture.
  bool UvInside() const;
  /// Blends a turned picture quad through the compositor, as SDL's triangles would draw it.
  void TurnedQuad(const Texture2D& texture, const int* quad, Color32 color);
  /// The one colour of an opaque source rect, or nullopt when it has more or is see-through.
  std::optional<Color32> UniformOpaque(const Texture2D& texture, const struct SDL_Rect& src);
  /// The source rect stretched to width x height by SDL's smoothing into `out` (RGBA bytes, rows
  /// top-down, every one written); false when SDL refuses.
  bool Stretch(const Texture2D& texture, const struct SDL_Rect& src, int width, int height, void* out);

  struct Uploaded {
    std::weak_ptr<const Texture2D> owner;  // empty for textures not held by shared_ptr
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    int width = 0, height = 0;
  };
  // The pixels of an off-screen frame.
  struct FramePixels {
    explicit FramePixels(size_t size);
    ~FramePixels();
    FramePixels(const FramePixels&) = delete;
    FramePixels& operator=(const FramePixels&) = delete;
    void* data = nullptr;  // null when the memory was refused
    size_t bytes = 0;
  };
  std::unique_ptr<FramePixels> framePixels_;  // declared first: the surface below is freed before it
  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  // owned when off-screen
  SDL_Window* window_;    // set when drawing into the window's surface
  Vector2Int compositorSize_;       // the window surface the compositor draws into
  void* compositorPixels_ = nullptr;
  bool software_ = false;
  std::unordered_map<uint64_t, Uploaded> textures_;  // by texture serial
  // Rows reused from call to call (uploads, stretches): grown without being cleared, as each
  // use writes all that it reads.
  struct Scratch {
    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0;
    uint8_t* Get(size_t n) {
      if (n > size) {
        bytes.reset(new uint8_t[n]);
        size = n;
      }
      return bytes.get();
    }
  };
  Scratch scratch_;
  std::vector<struct SDL_Vertex> vertices_;
  // Smoothed copies stretched once (SDL's software renderer drawing them): by texture, source
  // rect and size, kept while they are drawn every frame. (The compositor keeps its own.)
  using StretchKey = std::tuple<uint64_t, int, int, int, int, int, int>;
  struct Stretched {
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    int64_t usedInFrame = 0;
  };
  std::map<StretchKey, Stretched> stretched_;
  std::unique_ptr<SoftwareCompositor> compositor_;  // off-screen frames
  SoftwareCompositor::Box viewport_;                 // target pixels
  std::optional<SoftwareCompositor::Box> clip_;      // relative to the viewport
  bool sdlDrew_ = false;
  std::optional<Color32> pendingClear_;
  int64_t frame_ = 0;
  using UniformKey = std::tuple<uint64_t, int, int, int, int>;
  struct Uniform {
    bool checked = false;
    uint64_t version = 0;
    std::optional<Color32> color;
  };
  std::map<UniformKey, Uniform> uniform_;  // by texture and source rect

  int fillBlend_ = 0;  // the SDL_BlendMode fills were last drawn with
  SDL_Texture* modTexture_ = nullptr;  // the texture whose colour and alpha mod were set last
  Color32 modColor_;
};
