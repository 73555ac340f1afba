#include "engine/render/SoftwareCompositor.h"

#include <pixman.h>

#include <algorithm>
#include <cstdlib>

namespace {
uint32_t Pack(Color32 c) { return uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a; }

// pixman keeps 16 bits a channel and uses the top 8 of them for an 8-bit frame.
pixman_color_t Wide(unsigned r, unsigned g, unsigned b, unsigned a) {
  return {uint16_t(r * 257), uint16_t(g * 257), uint16_t(b * 257), uint16_t(a * 257)};
}
}  // namespace

SoftwareCompositor::SoftwareCompositor(uint32_t* pixels, int width, int height, int stride)
    : frame_(pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, width, height, pixels, stride)),
      pixels_(pixels),
      width_(width),
      height_(height),
      stride_(stride),
      clip_{0, 0, width, height} {}

SoftwareCompositor::~SoftwareCompositor() {
  for (auto& [key, picture] : pictures_) pixman_image_unref(picture.image);
  for (auto& [key, turned] : turned_)
    if (turned.image) pixman_image_unref(turned.image);
  if (frame_) pixman_image_unref(frame_);
}

void SoftwareCompositor::SetClip(Box box) {
  if (!frame_) return;
  box = {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, width_), std::min(box.y1, height_)};
  clip_ = box;
  pixman_region32_t region;
  if (box.x1 > box.x0 && box.y1 > box.y0)
    pixman_region32_init_rect(&region, box.x0, box.y0, unsigned(box.x1 - box.x0), unsigned(box.y1 - box.y0));
  else
    pixman_region32_init(&region);  // empty: nothing is drawn
  pixman_image_set_clip_region32(frame_, &region);
  pixman_region32_fini(&region);
}

void SoftwareCompositor::Fill(Box box, Color32 c) {
  if (!frame_ || c.a == 0 || box.x1 <= box.x0 || box.y1 <= box.y0) return;
  const pixman_box32_t b{box.x0, box.y0, box.x1, box.y1};
  if (c.a == 255) {
    const pixman_color_t color = Wide(c.r, c.g, c.b, 255);
    pixman_image_fill_boxes(PIXMAN_OP_SRC, frame_, &color, 1, &b);
    return;
  }
  // SDL premultiplies a blended fill's colour by its alpha, cutting each channel down.
  const pixman_color_t color = Wide(c.r * c.a / 255u, c.g * c.a / 255u, c.b * c.a / 255u, c.a);
  pixman_image_fill_boxes(PIXMAN_OP_OVER, frame_, &color, 1, &b);
}

namespace {
// Premultiplies straight-alpha RGBA pixels (rows `rowBytes` apart from `top`) under a tint into
// ARGB words, as SDL blends a tinted copy: tint, then alpha, each product cut down to a whole
// unit. The pixels are read as bytes, so that `top` may be the words being written (in place).
void Premultiply(const uint8_t* top, ptrdiff_t rowBytes, uint32_t* to, int width, int height, Color32 tint) {
  for (int row = 0; row < height; ++row) {
    const uint8_t* from = top + rowBytes * row;
    uint32_t* out = to + size_t(row) * size_t(width);
    for (int i = 0; i < width; ++i, from += 4) {
      const unsigned a = from[3] * tint.a / 255u;
      const unsigned r = from[0] * tint.r / 255u * a / 255u, g = from[1] * tint.g / 255u * a / 255u,
                     b = from[2] * tint.b / 255u * a / 255u;
      out[i] = a << 24 | r << 16 | g << 8 | b;
    }
  }
}
}  // namespace

SoftwareCompositor::Picture* SoftwareCompositor::Entry(const TintedKey& key, int width, int height) {
  Picture& p = pictures_[key];
  if (!p.image) {
    // Not cleared: whoever makes the picture writes every pixel of it before it is read.
    p.bits.reset(new uint32_t[size_t(width) * size_t(height)]);
    p.width = width;
    p.height = height;
    p.image = pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, width, height, p.bits.get(), width * 4);
    if (!p.image) {
      pictures_.erase(key);
      return nullptr;
    }
  }
  return &p;
}

void SoftwareCompositor::Composite(const Picture& p, int x, int y) {
  pixman_image_composite32(PIXMAN_OP_OVER, p.image, nullptr, frame_, 0, 0, 0, 0, x, y, p.width, p.height);
}

SoftwareCompositor::Picture* SoftwareCompositor::Premultiplied(const PictureKey& key, uint64_t version,
                                                               const Color32* top, ptrdiff_t rowStep, int width,
                                                               int height, Color32 tint) {
  Picture* p = Entry({key, Pack(tint)}, width, height);
  if (!p) return nullptr;
  if (!p->made || p->version != version) {
    Premultiply(reinterpret_cast<const uint8_t*>(top), rowStep * ptrdiff_t(sizeof(Color32)), p->bits.get(), width,
                height, tint);
    p->made = true;
    p->version = version;
  }
  p->usedInFrame = frameIndex_;
  return p;
}

void SoftwareCompositor::Blend(const PictureKey& key, uint64_t version, const Color32* top, ptrdiff_t rowStep,
                               int width, int height, int x, int y, Color32 tint) {
  if (!frame_ || width <= 0 || height <= 0 || tint.a == 0) return;
  if (Picture* p = Premultiplied(key, version, top, rowStep, width, height, tint)) Composite(*p, x, y);
}

bool SoftwareCompositor::BlendKept(const PictureKey& key, uint64_t version, int x, int y, Color32 tint) {
  if (!frame_ || tint.a == 0) return true;
  const auto kept = pictures_.find({key, Pack(tint)});
  if (kept == pictures_.end() || !kept->second.made || kept->second.version != version) return false;
  kept->second.usedInFrame = frameIndex_;
  Composite(kept->second, x, y);
  return true;
}

bool SoftwareCompositor::BlendMade(const PictureKey& key, uint64_t version, int width, int height, int x, int y,
                                   Color32 tint, const PixelMaker& make) {
  if (!frame_ || width <= 0 || height <= 0 || tint.a == 0) return true;
  const TintedKey tinted{key, Pack(tint)};
  Picture* p = Entry(tinted, width, height);
  if (!p) return false;
  if ((!p->made || p->version != version) && !MakePicture(key, version, *p, tint, make)) {
    pixman_image_unref(p->image);
    pictures_.erase(tinted);
    return false;
  }
  p->usedInFrame = frameIndex_;
  Composite(*p, x, y);
  return true;
}

bool SoftwareCompositor::MakePicture(const PictureKey& key, uint64_t version, Picture& p, Color32 tint,
                                     const PixelMaker& make) {
  const size_t count = size_t(p.width) * size_t(p.height);
  const ptrdiff_t rowBytes = ptrdiff_t(p.width) * 4;
  auto [entry, first] = made_.try_emplace(key);
  Made& m = entry->second;
  // Only what was made in this frame or the last is known: made again at the same version, the
  // picture is being drawn in a new tint every frame (a fade), and its straight pixels pay.
  const bool again = !first && m.version == version;
  m.madeInFrame = frameIndex_;
  if (m.straight || again) {
    if (!m.straight || m.version != version) {
      if (!m.straight) m.straight.reset(new uint32_t[count]);
      if (!make(m.straight.get())) {
        made_.erase(entry);
        return false;
      }
    }
    m.version = version;
    Premultiply(reinterpret_cast<const uint8_t*>(m.straight.get()), rowBytes, p.bits.get(), p.width, p.height, tint);
  } else {
    if (!make(p.bits.get())) {
      made_.erase(entry);
      return false;
    }
    m.version = version;
    Premultiply(reinterpret_cast<const uint8_t*>(p.bits.get()), rowBytes, p.bits.get(), p.width, p.height, tint);
  }
  p.made = true;
  p.version = version;
  return true;
}

namespace {
using Triangle = SoftwareCompositor::Triangle;

// The edge function of c against the edge a -> b (twice the signed area of a, b, c).
int64_t Edge(Vector2Int a, Vector2Int b, int64_t cx, int64_t cy) {
  return int64_t(b.x - a.x) * (cy - a.y) - int64_t(b.y - a.y) * (cx - a.x);
}

// The top-left rule: which edges own the pixels whose centres lie on them.
bool TopLeft(Vector2Int a, Vector2Int b, bool clockwise) {
  if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
  return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

int64_t FloorDiv(int64_t n, int64_t d) {  // d > 0
  return n >= 0 ? n / d : -((-n + d - 1) / d);
}

bool FitsInt(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }
}  // namespace

bool SoftwareCompositor::BlendTriangles(const PictureKey& key, uint64_t version, const Color32* top,
                                        ptrdiff_t rowStep, int width, int height, const Triangle* triangles,
                                        int count, Color32 tint) {
  if (!frame_ || width <= 0 || height <= 0) return false;
  std::vector<Triangle> prepared(triangles, triangles + count);
  for (Triangle& t : prepared) {
    // SDL steps texels up to the largest ones included, so the far texels of the triangle's
    // source rect come one in.
    for (int axis = 0; axis < 2; ++axis) {
      auto at = [&](int i) -> int& { return axis ? t.texel[i].y : t.texel[i].x; };
      const int lo = std::min({at(0), at(1), at(2)}), hi = std::max({at(0), at(1), at(2)});
      if (hi > lo)
        for (int i = 0; i < 3; ++i)
          if (at(i) == hi) --at(i);
    }
    const int64_t area = std::abs(Edge(t.corner[0], t.corner[1], t.corner[2].x, t.corner[2].y));
    for (const Vector2Int& s : t.texel)
      if (s.x < 0 || s.y < 0 || s.x >= width || s.y >= height) return false;
    // SDL keeps a corner texel times the area in 32 bits.
    if (!FitsInt(area * std::max(width, height))) return false;
  }
  if (tint.a == 0) return true;
  const Picture* p = Premultiplied(key, version, top, rowStep, width, height, tint);
  if (!p) return false;
  if (BlendKeptTurned({key, Pack(tint)}, version, *p, width, prepared)) return true;
  const Target frame{pixels_, stride_, {0, 0}, clip_};
  for (const Triangle& t : prepared) BlendTriangle(*p, width, t, frame);
  return true;
}

namespace {
// The pixels of a triangle's corners' bounding rect (corners in half pixels), as SDL takes it.
SoftwareCompositor::Box CornerBounds(const Triangle& t) {
  const int minX = std::min({t.corner[0].x, t.corner[1].x, t.corner[2].x});
  const int maxX = std::max({t.corner[0].x, t.corner[1].x, t.corner[2].x});
  const int minY = std::min({t.corner[0].y, t.corner[1].y, t.corner[2].y});
  const int maxY = std::max({t.corner[0].y, t.corner[1].y, t.corner[2].y});
  return {minX >> 1, minY >> 1, (minX >> 1) + ((maxX - minX) >> 1), (minY >> 1) + ((maxY - minY) >> 1)};
}
}  // namespace

bool SoftwareCompositor::BlendKeptTurned(const TintedKey& key, uint64_t version, const Picture& picture, int width,
                                         const std::vector<Triangle>& triangles) {
  // One quad's two triangles cover each pixel at most once, so laid out over nothing and then
  // blended over the frame they leave what blending them straight would (within pixman's rounding).
  if (triangles.size() != 2) return false;
  TurnedKey turnedKey{key, version, {}};
  auto& numbers = std::get<2>(turnedKey);
  for (size_t i = 0; i < 2; ++i)
    for (int k = 0; k < 3; ++k) {
      const Triangle& t = triangles[i];
      const size_t at = i * 12 + size_t(k) * 4;
      numbers[at] = t.corner[k].x;
      numbers[at + 1] = t.corner[k].y;
      numbers[at + 2] = t.texel[k].x;
      numbers[at + 3] = t.texel[k].y;
    }
  auto [entry, made] = turned_.try_emplace(turnedKey);
  Turned& kept = entry->second;
  const bool again = !made && kept.drawnInFrame == frameIndex_ - 1;
  if (!made && kept.drawnInFrame == frameIndex_ && !kept.image) return false;  // twice in one frame
  kept.drawnInFrame = frameIndex_;
  if (!kept.image) {
    if (!again) return false;  // a picture turned anew each frame is drawn straight
    Box box{width_, height_, 0, 0};
    for (const Triangle& t : triangles) {
      const Box b = CornerBounds(t);
      box = {std::min(box.x0, b.x0), std::min(box.y0, b.y0), std::max(box.x1, b.x1), std::max(box.y1, b.y1)};
    }
    box = {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, width_), std::min(box.y1, height_)};
    if (box.x1 <= box.x0 || box.y1 <= box.y0) return true;  // nothing of it on the frame
    const int w = box.x1 - box.x0, h = box.y1 - box.y0;
    kept.bits.assign(size_t(w) * size_t(h), 0);
    kept.image = pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, w, h, kept.bits.data(), w * 4);
    if (!kept.image) {
      turned_.erase(entry);
      return false;
    }
    kept.box = box;
    const Target laidOut{kept.bits.data(), w * 4, {box.x0, box.y0}, box};
    for (const Triangle& t : triangles) BlendTriangle(picture, width, t, laidOut);
  }
  const Box& b = kept.box;
  pixman_image_composite32(PIXMAN_OP_OVER, kept.image, nullptr, frame_, 0, 0, 0, 0, b.x0, b.y0, b.x1 - b.x0,
                           b.y1 - b.y0);
  return true;
}

void SoftwareCompositor::BlendTriangle(const Picture& picture, int pictureWidth, const Triangle& t,
                                       const Target& target) {
  const Vector2Int d0 = t.corner[0], d1 = t.corner[1], d2 = t.corner[2];
  int64_t area = Edge(d0, d1, d2.x, d2.y);
  if (area == 0) return;
  // The pixels of the corners' bounding rect, within the target's box.
  const Box bounds = CornerBounds(t);
  const int x0 = std::max(bounds.x0, target.box.x0), x1 = std::min(bounds.x1, target.box.x1);
  const int y0 = std::max(bounds.y0, target.box.y0), y1 = std::min(bounds.y1, target.box.y1);
  if (x0 >= x1 || y0 >= y1) return;

  const bool clockwise = area > 0;
  const int64_t sign = clockwise ? 1 : -1;
  area = std::abs(area);
  // Each edge function at the first pixel's centre and its steps a pixel right and down.
  const Vector2Int from[3] = {d1, d2, d0}, to[3] = {d2, d0, d1};
  int64_t rowStart[3], stepX[3], stepY[3], bias[3];
  for (int e = 0; e < 3; ++e) {
    rowStart[e] = sign * Edge(from[e], to[e], int64_t(x0) * 2 + 1, int64_t(y0) * 2 + 1);
    stepX[e] = sign * int64_t(from[e].y - to[e].y) * 2;
    stepY[e] = sign * int64_t(to[e].x - from[e].x) * 2;
    bias[e] = TopLeft(from[e], to[e], clockwise) ? 0 : -1;
  }
  // The texel is (w0 * (s0 - s2) + w1 * (s1 - s2) + s2 * area) / area on each axis.
  const Vector2Int s0 = t.texel[0], s1 = t.texel[1], s2 = t.texel[2];
  const int64_t ax = s0.x - s2.x, bxs = s1.x - s2.x, ay = s0.y - s2.y, bys = s1.y - s2.y;
  const int64_t stepU = stepX[0] * ax + stepX[1] * bxs, stepV = stepX[0] * ay + stepX[1] * bys;
  const int32_t stepUq = int32_t(FloorDiv(stepU, area)), stepUr = int32_t(stepU - int64_t(stepUq) * area);
  const int32_t stepVq = int32_t(FloorDiv(stepV, area)), stepVr = int32_t(stepV - int64_t(stepVq) * area);
  const int32_t area32 = int32_t(area);
  const uint32_t* texels = picture.bits.get();
  const int span = x1 - x0;

  for (int y = y0; y < y1; ++y) {
    const int64_t row = y - y0;
    int64_t w[3];
    for (int e = 0; e < 3; ++e) w[e] = rowStart[e] + row * stepY[e];
    // The pixels of the row inside all three edges: w + k * step + bias >= 0.
    int64_t first = 0, last = span - 1;
    for (int e = 0; e < 3 && first <= last; ++e) {
      const int64_t at = w[e] + bias[e];
      if (stepX[e] > 0)
        first = std::max(first, FloorDiv(-at + stepX[e] - 1, stepX[e]));
      else if (stepX[e] < 0)
        last = std::min(last, FloorDiv(at, -stepX[e]));
      else if (at < 0)
        last = -1;
    }
    if (first > last) continue;
    const int64_t w0 = w[0] + first * stepX[0], w1 = w[1] + first * stepX[1];
    const int64_t u = w0 * ax + w1 * bxs + s2.x * area, v = w0 * ay + w1 * bys + s2.y * area;
    // Quotient and remainder stepped along the row (they fit 32 bits: the area does).
    int32_t uq = int32_t(u / area), ur = int32_t(u % area), vq = int32_t(v / area), vr = int32_t(v % area);
    uint32_t* out = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(target.pixels) +
                                                 ptrdiff_t(y - target.origin.y) * target.stride) +
                    (x0 - target.origin.x);
    for (int64_t k = first; k <= last; ++k) {
      const uint32_t s = texels[size_t(vq) * size_t(pictureWidth) + size_t(uq)];
      const uint32_t a = s >> 24;
      if (a == 255) {
        out[k] = s;
      } else if (a != 0) {
        // SDL's blend of a premultiplied texel: each channel plus what shows through, cut down.
        const uint32_t d = out[k], keep = 255 - a;
        auto channel = [&](int shift) {
          return (((s >> shift) & 255) + keep * ((d >> shift) & 255) / 255) << shift;
        };
        out[k] = channel(24) | channel(16) | channel(8) | channel(0);
      }
      // Without branches: on a turned picture the carries come at no steady rhythm.
      ur += stepUr;
      const int32_t carryU = -int32_t(ur >= area32);  // all ones on a carry
      ur -= area32 & carryU;
      uq += stepUq - carryU;
      vr += stepVr;
      const int32_t carryV = -int32_t(vr >= area32);
      vr -= area32 & carryV;
      vq += stepVq - carryV;
    }
  }
}

void SoftwareCompositor::EndFrame() {
  std::erase_if(pictures_, [this](auto& entry) {
    if (entry.second.usedInFrame == frameIndex_) return false;
    pixman_image_unref(entry.second.image);
    return true;
  });
  std::erase_if(made_, [this](const auto& entry) { return entry.second.madeInFrame != frameIndex_; });
  std::erase_if(turned_, [this](auto& entry) {
    if (entry.second.drawnInFrame == frameIndex_) return false;
    if (entry.second.image) pixman_image_unref(entry.second.image);
    return true;
  });
  ++frameIndex_;
}
