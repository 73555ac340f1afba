#include "engine/render/SoftwareCompositor.h"

#include <pixman.h>

#include <algorithm>

namespace {
uint32_t Pack(Color32 c) { return uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a; }

// pixman keeps 16 bits a channel and uses the top 8 of them for an 8-bit frame.
pixman_color_t Wide(unsigned r, unsigned g, unsigned b, unsigned a) {
  return {uint16_t(r * 257), uint16_t(g * 257), uint16_t(b * 257), uint16_t(a * 257)};
}
}  // namespace

SoftwareCompositor::SoftwareCompositor(uint32_t* pixels, int width, int height, int stride)
    : frame_(pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, width, height, pixels, stride)),
      width_(width),
      height_(height) {}

SoftwareCompositor::~SoftwareCompositor() {
  for (auto& [key, picture] : pictures_) pixman_image_unref(picture.image);
  if (frame_) pixman_image_unref(frame_);
}

void SoftwareCompositor::SetClip(Box box) {
  if (!frame_) return;
  box = {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, width_), std::min(box.y1, height_)};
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

void SoftwareCompositor::Blend(const PictureKey& key, uint64_t version, const Color32* top, ptrdiff_t rowStep,
                               int width, int height, int x, int y, Color32 tint) {
  if (!frame_ || width <= 0 || height <= 0 || tint.a == 0) return;
  Picture& p = pictures_[{key, Pack(tint)}];
  if (!p.image || p.version != version) {
    if (!p.image) {
      p.bits.resize(size_t(width) * size_t(height));
      p.image = pixman_image_create_bits_no_clear(PIXMAN_a8r8g8b8, width, height, p.bits.data(), width * 4);
      if (!p.image) {
        pictures_.erase({key, Pack(tint)});
        return;
      }
    }
    for (int row = 0; row < height; ++row) {
      const Color32* from = top + rowStep * row;
      uint32_t* to = &p.bits[size_t(row) * size_t(width)];
      for (int i = 0; i < width; ++i) {
        const Color32 s = from[i];
        // SDL's blend: tint, then alpha, each product cut down to a whole unit.
        const unsigned a = s.a * tint.a / 255u;
        const unsigned r = s.r * tint.r / 255u * a / 255u, g = s.g * tint.g / 255u * a / 255u,
                       b = s.b * tint.b / 255u * a / 255u;
        to[i] = a << 24 | r << 16 | g << 8 | b;
      }
    }
    p.version = version;
  }
  p.usedInFrame = frameIndex_;
  pixman_image_composite32(PIXMAN_OP_OVER, p.image, nullptr, frame_, 0, 0, 0, 0, x, y, width, height);
}

void SoftwareCompositor::EndFrame() {
  std::erase_if(pictures_, [this](auto& entry) {
    if (entry.second.usedInFrame == frameIndex_) return false;
    pixman_image_unref(entry.second.image);
    return true;
  });
  ++frameIndex_;
}
