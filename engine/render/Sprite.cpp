/*
 * Builds sprites over texture regions and picks which copy of a redrawable one to show. Covering
 * is the per-drawable entry: it tracks the size on screen in a SpriteFit, then takes the sprite
 * itself, a copy of exactly that size, or a stepped copy from AtScale. Both kinds of copy come
 * from DrawnAt and are cached in the sprite's mutable members, so these const calls change shared
 * state.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace {
constexpr int kMaxSide = 2048, kMinSide = 8;  // the sides of copies drawn again, in pixels
}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect region, Vector2 pivot,
                                       float pixelsPerUnit, Vector4 border) {
  if (!texture) {
    Debug::LogError("Sprite::Create without a texture");
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = texture->name;
  if (region.width <= 0 || region.height <= 0)
    region = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  sprite->rect = region;
  sprite->pivot = pivot;
  // Keeps size() from dividing by zero.
  sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  sprite->border = border;
  // Moved last, because the name and the default region are read from the texture above.
  sprite->texture = std::move(texture);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path, float pixelsPerUnit, Vector2 pivot, Vector4 border) {
  auto texture = Texture2D::Load(path);
  if (!texture) return nullptr;
  texture->name = path;
  return Create(std::move(texture), {}, pivot, pixelsPerUnit, border);
}

Rect Sprite::localBounds() const {
  Vector2 s = size();
  return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect Sprite::uvRect() const {
  if (!texture) return {0, 0, 1, 1};
  float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

// Scaling pixelsPerUnit with the width keeps the size in units: 100 pixels at 100 per unit, drawn
// 168 wide, gives 168 per unit, still 1 unit. The copy gets no source, so it is never redrawn
// itself.
std::shared_ptr<Sprite> Sprite::DrawnAt(int width, int height) const {
  auto drawn = source->Draw(width, height);
  if (!drawn) return nullptr;
  drawn->name = texture->name;
  const float kx = static_cast<float>(width) / rect.width;
  auto copy = Create(std::move(drawn), {}, pivot, pixelsPerUnit * kx,
                     {border.x * kx, border.y * kx, border.z * kx, border.w * kx});
  copy->name = name;
  return copy;
}

const Sprite& Sprite::AtScale(float pixelsPerTexel) const {
  if (!source || !texture || !(pixelsPerTexel > 0) || !std::isfinite(pixelsPerTexel)) return *this;
  constexpr float kStepsPerOctave = 4.0f;
  const float longSide = std::max(rect.width, rect.height);
  // Round up to the next step, so that a copy is never sampled below one texel per pixel.
  int step = static_cast<int>(std::ceil(std::log2(pixelsPerTexel) * kStepsPerOctave - 1e-3f));
  // The long side bounds the step: for 100 x 50 at scale 1.5 the step is ceil(2.34) = 3, within
  // -14 to 17, so the copy is 168 x 84.
  step = std::min(step, static_cast<int>(std::floor(std::log2(kMaxSide / longSide) * kStepsPerOctave)));
  step = std::max(step, static_cast<int>(std::ceil(std::log2(kMinSide / longSide) * kStepsPerOctave)));
  if (step == 0) return *this;
  auto it = scaled_.find(step);
  if (it != scaled_.end()) return *it->second;
  const float k = std::exp2(static_cast<float>(step) / kStepsPerOctave);
  auto copy = DrawnAt(std::max(1, static_cast<int>(std::lround(rect.width * k))),
                      std::max(1, static_cast<int>(std::lround(rect.height * k))));
  if (!copy) return *this;
  return *scaled_.emplace(step, std::move(copy)).first->second;
}

std::shared_ptr<const Sprite> Sprite::ExactCopy(Vector2Int pixels) const {
  if (pixels.x < 1 || pixels.y < 1 || pixels.x > kMaxSide || pixels.y > kMaxSide) return nullptr;
  const int64_t frame = Time::frameCount;
  Exact* dropped = nullptr;
  for (Exact& e : exact_) {
    if (e.sprite->texture->width() == pixels.x && e.sprite->texture->height() == pixels.y) {
      e.usedInFrame = frame;
      return e.sprite;
    }
    // Only a copy that no drawable holds, and that no mesh of this frame may still point at.
    if (e.sprite.use_count() == 1 && e.usedInFrame != frame && (!dropped || e.usedInFrame < dropped->usedInFrame))
      dropped = &e;
  }
  // Every slot is shown or was used this frame; Covering then falls back to AtScale.
  if (!dropped && exact_.size() >= size_t(kExactCopies)) return nullptr;
  std::shared_ptr<const Sprite> copy = DrawnAt(pixels.x, pixels.y);
  if (!copy) return nullptr;
  // Replaced only after the drawing succeeded, so a failure costs no kept copy. An idle copy is
  // reused even while there is room to grow.
  if (dropped) *dropped = {copy, frame};
  else exact_.push_back({copy, frame});
  return copy;
}

const Sprite& Sprite::Covering(const QuadPixels& pixels, SpriteFit& fit) const {
  if (!source || !texture || !(rect.width > 0 && rect.height > 0)) return *this;
  // Sides that differ by less than this are the same size: a picture that only moves about
  // measures alike within float noise.
  constexpr float kStill = 1e-2f;
  const int64_t frame = Time::frameCount;
  if (fit.sprite_ != this || fit.picture_ != texture->serial()) {
    // A fresh fit counts as settled, so a new drawable gets its exact copy at once.
    fit = SpriteFit{};
    fit.sprite_ = this;
    fit.picture_ = texture->serial();
    fit.size_ = pixels.size;
    fit.heldSince_ = frame;
  } else if (std::fabs(pixels.size.x - fit.size_.x) > kStill || std::fabs(pixels.size.y - fit.size_.y) > kStill) {
    fit.size_ = pixels.size;
    fit.heldSince_ = frame;
    fit.moved_ = true;
    // Letting go of the copy lets ExactCopy reuse its slot.
    fit.exact_.reset();
  }
  // A size held since frame 100 settles at frame 130.
  if (fit.moved_ && frame - fit.heldSince_ >= kSettleFrames) fit.moved_ = false;
  if (!fit.moved_) {
    if (pixels.covered == Vector2Int{texture->width(), texture->height()}) {
      fit.exact_.reset();
      return *this;
    }
    fit.exact_ = ExactCopy(pixels.covered);
    if (fit.exact_) return *fit.exact_;
  }
  // The larger ratio serves the more stretched side: 100 x 50 shown at 150 x 100 asks for 2, not
  // 1.5.
  return AtScale(std::max(pixels.size.x / rect.width, pixels.size.y / rect.height));
}
