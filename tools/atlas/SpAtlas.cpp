/*
 * Turns source pictures into one packed picture and the sprite list that describes it. Each
 * picture becomes a rectangle that is trimmed, padded and sorted by size, then placed by a packer
 * that keeps a list of free rectangles. Packing is retried on larger areas until everything fits
 * or the size limit is reached. Only then are the padded pixels pasted, the sprites recorded and
 * the texture made, and the sheet text is written from those stored sprites. Border and pivot have
 * to be set before trimming, because trimming adjusts both.
 */
#include "tools/atlas/SpAtlas.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/render/Texture2D.h"

namespace {
// C++ gives a negative remainder for a negative v, so n is added and the remainder taken again: v
// = -1, n = 4 gives -1, then 3. n must not be 0.
int Wrap(int v, int n) { return ((v % n) + n) % n; }
}  // namespace

// --- SpPixels ---

SpPixels::SpPixels(const Texture2D& texture)
    : width(texture.width()), height(texture.height()), pixels(texture.GetPixels32()) {}

// The pixel count uses the members already clamped to 0, which works because width and height are
// declared before pixels. A negative size gives an empty picture.
SpPixels::SpPixels(int w, int h)
    : width(std::max(w, 0)), height(std::max(h, 0)), pixels(size_t(width) * size_t(height), Color32{0, 0, 0, 0}) {}

void SpPixels::Fill(Color32 c) { std::fill(pixels.begin(), pixels.end(), c); }

void SpPixels::FillRGB(Color32 c) {
  for (Color32& p : pixels) p = {c.r, c.g, c.b, p.a};
}

// Needs a picture of at least 1 x 1: with a width or height of 0, std::clamp would get an upper
// bound below its lower one.
Color32 SpPixels::GetPixelClamp(int x, int y) const {
  return GetPixel(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

void SpPixels::SetPixelClamp(int x, int y, Color32 c) {
  SetPixel(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1), c);
}

Color32 SpPixels::GetPixelTransparent(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  return GetPixel(x, y);
}

Color32 SpPixels::GetPixelRepeat(int x, int y) const { return GetPixel(Wrap(x, width), Wrap(y, height)); }

// Copies row by row, because the rows of the two pictures have different lengths. Nothing checks
// the bounds here, so the caller must keep the region inside.
SpPixels SpPixels::GetSubset(int x, int y, int w, int h) const {
  SpPixels out(w, h);
  for (int j = 0; j < h; ++j)
    std::copy_n(pixels.begin() + std::ptrdiff_t(size_t(y + j) * size_t(width) + size_t(x)), w,
                out.pixels.begin() + std::ptrdiff_t(size_t(j) * size_t(w)));
  return out;
}

void SpPixels::SetPixels(int x, int y, const SpPixels& source) {
  for (int j = 0; j < source.height; ++j)
    std::copy_n(source.pixels.begin() + std::ptrdiff_t(size_t(j) * size_t(source.width)), source.width,
                pixels.begin() + std::ptrdiff_t(size_t(y + j) * size_t(width) + size_t(x)));
}

void SpPixels::SetPixelsClamp(int x, int y, const SpPixels& source) {
  for (int j = 0; j < source.height; ++j)
    for (int i = 0; i < source.width; ++i)
      if (x + i >= 0 && y + j >= 0 && x + i < width && y + j < height) SetPixel(x + i, y + j, source.GetPixel(i, j));
}

// Row y becomes column height - 1 - y. In a 3 x 2 picture the bottom-right pixel (2, 0) lands at
// (1, 2), the top right of the 2 x 3 result.
SpPixels SpPixels::GetRotated90() const {
  SpPixels out(height, width);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.SetPixel(height - 1 - y, x, GetPixel(x, y));
  return out;
}

SpPixels SpPixels::GetRotated270() const {
  SpPixels out(height, width);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.SetPixel(y, width - 1 - x, GetPixel(x, y));
  return out;
}

SpPixels SpPixels::GetFlippedHorizontally() const {
  SpPixels out(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) out.SetPixel(width - 1 - x, y, GetPixel(x, y));
  return out;
}

SpPixels SpPixels::GetFlippedVertically() const {
  SpPixels out(width, height);
  for (int y = 0; y < height; ++y) out.SetPixels(0, height - 1 - y, GetSubset(0, y, width, 1));
  return out;
}

SpPixels SpPixels::GetTrimmed(SpRegion& trimmed, Vector4& border) const {
  // The bounds start inside out, so the first visible pixel sets all four, and x1 stays -1 when
  // there is none.
  int x0 = width, y0 = height, x1 = -1, y1 = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (GetPixel(x, y).a != 0) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  if (x1 < 0) {  // nothing visible
    trimmed = {0, 0, 0, 0};
    border = {};
    return SpPixels(0, 0);
  }
  trimmed = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
  // With width 10 and visible columns 2 to 5, 2 columns go on the left and 4 on the right, so left
  // and right borders of 3 become 1 and 0.
  auto shrink = [](float& edge, int removed) { edge = std::max(0.0f, edge - float(removed)); };
  shrink(border.x, x0);
  shrink(border.y, y0);
  shrink(border.z, width - 1 - x1);
  shrink(border.w, height - 1 - y1);
  return GetSubset(trimmed.x, trimmed.y, trimmed.w, trimmed.h);
}

std::shared_ptr<Texture2D> SpPixels::Apply() const {
  auto texture = Texture2D::Create(width, height);
  if (width > 0 && height > 0) texture->SetPixels32(pixels);
  texture->Apply();
  return texture;
}

// --- SpRect ---

SpRegion SpRect::Rect() const {
  // X and Y are the corner of the padding, so the picture starts PadSize further in: X = 10 with a
  // padding of 1 gives 11.
  const int pad = Source ? Source->PadSize : 0;
  return {X + pad, Y + pad, Pixels.width, Pixels.height};
}

void SpRect::Trim() {
  const int pad = Source ? Source->PadSize : 0;
  if (Source && Source->Trim) {
    SpRegion trimmed;
    // Taken before Pixels is replaced, since the pivot is a fraction of the untrimmed size.
    const Vector2 oldSize{float(Pixels.width), float(Pixels.height)};
    Pixels = Pixels.GetTrimmed(trimmed, Border);
    // A pivot of 0.5 on a width of 10 is pixel 5; with 2 columns cut on the left and 4 kept it
    // becomes (5 - 2) / 4 = 0.75. It can leave the range 0 to 1 when the pivot lay in a removed
    // part, and is 0 when nothing is left.
    Pivot = {SpHelper::Divide(Pivot.x * oldSize.x - float(trimmed.x), float(trimmed.w)),
             SpHelper::Divide(Pivot.y * oldSize.y - float(trimmed.y), float(trimmed.h))};
  }
  W = Pixels.width + 2 * pad;
  H = Pixels.height + 2 * pad;
}

SpPixels SpRect::ExpandedPixels() const {
  const int pad = Source ? Source->PadSize : 0;
  const SpPadStyle style = Source ? Source->PadStyle : SpPadStyle::Transparent;
  SpPixels out(Pixels.width + 2 * pad, Pixels.height + 2 * pad);
  // An empty picture has no edge to clamp to and no size to wrap by, so its padding stays
  // transparent.
  if (Pixels.width == 0 || Pixels.height == 0) return out;
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      // Negative in the left and bottom padding: with a padding of 1, x = 0 gives sx = -1, which
      // Clamp reads as column 0 and Repeat as the last column.
      const int sx = x - pad, sy = y - pad;
      switch (style) {
        case SpPadStyle::Transparent: out.SetPixel(x, y, Pixels.GetPixelTransparent(sx, sy)); break;
        case SpPadStyle::Clamp: out.SetPixel(x, y, Pixels.GetPixelClamp(sx, sy)); break;
        case SpPadStyle::Repeat: out.SetPixel(x, y, Pixels.GetPixelRepeat(sx, sy)); break;
      }
    }
  return out;
}

void SpRect::PasteInto(SpPixels& atlas) const { atlas.SetPixelsClamp(X, Y, ExpandedPixels()); }

// --- SpMaxRects ---

std::vector<SpMaxRects> SpMaxRects::newChildrenA;
// Scratch lists shared by all packers and refilled at each placement, so two placements must not
// run at the same time.
std::vector<SpMaxRects> SpMaxRects::newChildrenB;

SpMaxRects::SpMaxRects(int width, int height) : x(0), y(0), w(width), h(height) {
  children.push_back({0, 0, width, height});
}

bool SpMaxRects::TryPack(std::vector<SpRect>& rects) {
  for (SpRect& rect : rects)
    if (!TryPack(rect)) return false;
  return true;
}

// Free rectangles may overlap one another but never a placed one; the steps below restore that
// after each placement. When nothing fits, neither the rectangle nor the free list changes.
bool SpMaxRects::TryPack(SpRect& rect) {
  // 1. The first free rectangle that holds it.
  auto found = std::find_if(children.begin(), children.end(),
                            [&](const SpMaxRects& f) { return f.w >= rect.W && f.h >= rect.H; });
  if (found == children.end()) return false;
  // 2. Place it there; 3. what is left to the right and above stays free.
  const SpMaxRects free = *found;
  // The free rectangle was copied first, because erasing invalidates the iterator.
  children.erase(found);
  rect.X = free.x;
  rect.Y = free.y;
  // This piece keeps the full height and the next one the full width, so they share the corner
  // above and to the right, and a later picture can use either shape.
  if (free.w - rect.W > 0) children.push_back({free.x + rect.W, free.y, free.w - rect.W, free.h});
  if (free.h - rect.H > 0) children.push_back({free.x, free.y + rect.H, free.w, free.h - rect.H});

  // 4. Split the free rectangles that meet it into their parts around it.
  const SpMaxRects placed{rect.X, rect.Y, rect.W, rect.H};
  newChildrenA.clear();
  for (const SpMaxRects& f : children) {
    // Strict comparisons: rectangles that only share an edge do not meet, so the two pieces just
    // added pass through whole.
    const bool meets = f.x < placed.r() && f.r() > placed.x && f.y < placed.t() && f.t() > placed.y;
    if (!meets) {
      newChildrenA.push_back(f);
      continue;
    }
    // Each part spans the full height or width of the old one. A 10 x 10 free rectangle at (0, 0)
    // met by a 4 x 3 one at (3, 0) leaves 3 x 10 on the left, 3 x 10 on the right and 10 x 7
    // above.
    if (placed.x - f.x > 0) newChildrenA.push_back({f.x, f.y, placed.x - f.x, f.h});
    if (placed.y - f.y > 0) newChildrenA.push_back({f.x, f.y, f.w, placed.y - f.y});
    if (f.r() - placed.r() > 0) newChildrenA.push_back({placed.r(), f.y, f.r() - placed.r(), f.h});
    if (f.t() - placed.t() > 0) newChildrenA.push_back({f.x, placed.t(), f.w, f.t() - placed.t()});
  }

  // 5. Drop the free rectangles wholly inside another, from the last to the first.
  newChildrenB = newChildrenA;
  // Going backwards, an erase shifts only entries already checked. Of two equal rectangles the
  // later is dropped and the earlier then has no twin, so one survives.
  for (size_t i = newChildrenB.size(); i-- > 0;) {
    const SpMaxRects& a = newChildrenB[i];
    for (size_t j = 0; j < newChildrenB.size(); ++j) {
      const SpMaxRects& b = newChildrenB[j];
      if (j != i && a.x >= b.x && a.y >= b.y && a.r() <= b.r() && a.t() <= b.t()) {
        newChildrenB.erase(newChildrenB.begin() + std::ptrdiff_t(i));
        break;
      }
    }
  }
  children = newChildrenB;
  return true;
}

// --- packing an atlas ---

namespace {
std::vector<SpRect> RectsFor(const SpAtlas& atlas, const std::vector<SpPixels>& pictures) {
  std::vector<SpRect> rects;
  for (size_t i = 0; i < atlas.Sources.size(); ++i) {
    const auto& source = atlas.Sources[i];
    SpRect rect;
    rect.Name = source->Identifier;
    rect.Source = source;
    rect.Pixels = pictures[i];
    if (source->UseCustomBorder) rect.Border = source->CustomBorder;
    if (source->UseCustomPivot) rect.Pivot = source->CustomPivot;
    // Has to follow the border and pivot, which it adjusts, and precede the sort, which compares
    // the W and H it sets.
    rect.Trim();
    rects.push_back(std::move(rect));
  }
  // Tall pictures first pack tighter; the name keeps the order the same from run to run.
  std::stable_sort(rects.begin(), rects.end(), [](const SpRect& a, const SpRect& b) {
    if (a.H != b.H) return a.H > b.H;
    if (a.W != b.W) return a.W > b.W;
    return a.Name < b.Name;
  });
  return rects;
}
}  // namespace

// The atlas and its sources are left untouched until a size has been found, so a failure keeps the
// previous result.
bool PackAtlas(SpAtlas& atlas, const std::vector<SpPixels>& pictures, int maxSize, std::string& error) {
  if (pictures.size() != atlas.Sources.size()) {
    error = "one picture per source expected";
    return false;
  }
  std::vector<SpRect> rects = RectsFor(atlas, pictures);
  long area = 0;
  int widest = 1, tallest = 1;
  for (const SpRect& r : rects) area += long(r.W) * r.H, widest = std::max(widest, r.W), tallest = std::max(tallest, r.H);
  auto pow2 = [](int v) {
    int p = 1;
    while (p < v) p *= 2;
    return p;
  };
  // The first guess is about as wide as a square of the total padded area and as high as the
  // tallest picture. Ten 30 x 30 rectangles cover 9000 pixels, whose root rounds up to 95, so the
  // first try is 128 x 32.
  int w = pow2(std::max(widest, int(std::ceil(std::sqrt(double(area)))))), h = pow2(tallest);
  if (atlas.ForceSquare) w = h = std::max(w, h);
  // Height doubles first, then the sides take turns; once one reaches the limit only the other
  // grows. The example above goes on to 128 x 64, which holds 8, and then to 256 x 64.
  for (bool growWidth = false;; growWidth = !growWidth) {
    if (w <= maxSize && h <= maxSize) {
      // Each size starts from unplaced rectangles and a new packer, since a failed try leaves some
      // already placed.
      std::vector<SpRect> attempt = rects;
      SpMaxRects packer(w, h);
      if (packer.TryPack(attempt)) {
        rects = std::move(attempt);
        break;
      }
    }
    // Tested after the attempt, so the largest size is itself tried before giving up.
    if (w >= maxSize && h >= maxSize) {
      error = "the pictures do not fit an atlas of " + std::to_string(maxSize) + " x " + std::to_string(maxSize);
      return false;
    }
    // Doubling stops at maxSize, so a limit that is not a power of two can become a side: with
    // 1000, 512 grows to 1000.
    if (atlas.ForceSquare) w = h = std::min(w * 2, maxSize);
    else if ((growWidth && w < maxSize) || h >= maxSize) w = std::min(w * 2, maxSize);
    else h = std::min(h * 2, maxSize);
  }

  SpPixels pixels(w, h);
  atlas.Sprites.clear();
  for (const SpRect& r : rects) {
    r.PasteInto(pixels);
    atlas.Sprites.push_back({r.Name, r.Rect(), r.Pivot, r.Border});
    // The sources are shared with atlas.Sources, so the caller sees them marked as up to date.
    r.Source->Flag = SpFlag::None;
    r.Source->Dirty = false;
  }
  // Sorting by name makes the sheet's order independent of the packing order.
  std::sort(atlas.Sprites.begin(), atlas.Sprites.end(),
            [](const SpSprite& a, const SpSprite& b) { return a.name < b.name; });
  atlas.Width = w;
  atlas.Height = h;
  atlas.Texture = pixels.Apply();
  atlas.Texture->name = atlas.Identifier;
  atlas.Dirty = false;
  return true;
}

std::string SheetJson(const SpAtlas& atlas) {
  // The ordered variant writes keys in the order given here instead of alphabetically.
  nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
  for (const SpSprite& s : atlas.Sprites)
    sprites.push_back({{"name", s.name},
                       {"rect", {s.rect.x, s.rect.y, s.rect.w, s.rect.h}},
                       {"pivot", {s.pivot.x, s.pivot.y}},
                       {"border", {s.border.x, s.border.y, s.border.z, s.border.w}}});
  nlohmann::ordered_json sheet = {{"width", atlas.Width}, {"height", atlas.Height}, {"sprites", sprites}};
  return sheet.dump(2) + "\n";
}
