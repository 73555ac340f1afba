/*
 * Paints into a texture on the CPU by running a list of zones, each with the pass it selects.
 * Initialize creates or refills the picture, and Update calls it when there is none yet. Each run
 * then takes a copy of the pixels for the zones to read from while they write into the live ones,
 * and Apply follows once after the last run. Loading from JSON fills in only the settings and
 * passes; the picture itself waits for the first Initialize or Update.
 */
#include "engine/render/CustomRenderTexture.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderResources.h"

std::shared_ptr<CustomRenderTexture> CustomRenderTexture::Create(int width, int height) {
  auto made = std::make_shared<CustomRenderTexture>();
  made->width = width;
  made->height = height;
  // A zone's default pass index is 0, which RunZone would skip if the list were empty.
  made->passes.push_back({});
  return made;
}

void CustomRenderTexture::Initialize() {
  const int w = std::max(1, width), h = std::max(1, height);
  // The texture object is kept while the size stays the same, so those who hold it see the
  // refilled picture; after a size change they must fetch texture() again.
  if (!texture_ || texture_->width() != w || texture_->height() != h) {
    texture_ = Texture2D::Create(w, h);
    texture_->name = Resources::PathOf(this);
  }
  if (const Texture2D* picture = initializationTexture.get()) {
    if (picture->width() == w && picture->height() == h)
      texture_->SetPixels32(picture->GetPixels32());
    else
      texture_->SetPixels32(picture->Resized(w, h)->GetPixels32());
  } else {
    texture_->Fill(Color32(initializationColor));
  }
  texture_->Apply();
}

void CustomRenderTexture::Update(int count) {
  if (!texture_) Initialize();
  std::vector<Color32>& pixels = texture_->pixels();
  for (int run = 0; run < count; ++run) {
    // Zones without a swap read the picture as it was when the run began.
    std::vector<Color32> source = pixels;
    for (const CustomRenderTextureUpdateZone& zone : zones_) {
      RunZone(zone, source, pixels);
      // Without the swap, two overlapping Paint zones both blend with the old picture, and the
      // later one replaces the earlier one's result where they overlap.
      if (zone.needSwap) source = pixels;
    }
  }
  texture_->Apply();
}

void CustomRenderTexture::RunZone(const CustomRenderTextureUpdateZone& zone, const std::vector<Color32>& source,
                                  std::vector<Color32>& target) const {
  if (zone.passIndex < 0 || zone.passIndex >= static_cast<int>(passes.size())) return;
  const float cu = zone.updateZoneCenter.x, cv = zone.updateZoneCenter.y;
  const float sx = zone.updateZoneSize.x, sy = zone.updateZoneSize.y;
  // NaN would slip through the range test below, since its comparisons are false, and then reach
  // the integer casts, where the conversion is undefined.
  if (!std::isfinite(cu) || !std::isfinite(cv) || !std::isfinite(sx) || !std::isfinite(sy) ||
      !std::isfinite(zone.rotation) || sx <= 0 || sy <= 0)
    return;
  const CustomRenderTexturePass& pass = passes[zone.passIndex];
  const int w = texture_->width(), h = texture_->height();

  // The pixels that the zone, turned any way, can reach.
  const float reach = 0.5f * std::sqrt(sx * sx + sy * sy);
  // Half the diagonal covers the zone at any angle, so the rotation need not enter the bounds: a
  // size of 0.6 by 0.8 reaches 0.5 * 1.0 = 0.5 each way.
  const float uMin = cu - reach, uMax = cu + reach, vMin = cv - reach, vMax = cv + reach;
  // Clamping would otherwise pull a zone that lies off the picture onto its edge pixels and test
  // them for nothing.
  if (uMax < 0 || uMin > 1 || vMax < 0 || vMin > 1) return;
  const int x0 = std::clamp(static_cast<int>(std::floor(uMin * w)), 0, w - 1);
  const int x1 = std::clamp(static_cast<int>(std::ceil(uMax * w)), 0, w - 1);
  const int top0 = std::clamp(static_cast<int>(std::floor(vMin * h)), 0, h - 1);
  const int top1 = std::clamp(static_cast<int>(std::ceil(vMax * h)), 0, h - 1);

  const float radians = zone.rotation * Mathf::Deg2Rad, c = std::cos(radians), s = std::sin(radians);
  const float hx = sx * 0.5f, hy = sy * 0.5f;
  const Color paint = pass.color;
  for (int row = top0; row <= top1; ++row) {
    const int y = h - 1 - row;  // rows are stored bottom-up; v runs down from the top
    // Offsets on the picture, y up, turned back by the zone's rotation.
    const float dy = cv - (row + 0.5f) / h;
    for (int x = x0; x <= x1; ++x) {
      const float dx = (x + 0.5f) / w - cu;
      // At 90 degrees c is 0 and s is 1, so a pixel 0.1 above the centre gets lx 0.1 and ly 0: it
      // lies along the zone's own x axis. Offsets are fractions of each side, not pixels, so on a
      // texture that is not square a turned zone looks stretched.
      const float lx = dx * c + dy * s, ly = -dx * s + dy * c;
      const bool inside = pass.shape == UpdateZoneShape::Circle
                              ? (lx * lx) / (hx * hx) + (ly * ly) / (hy * hy) <= 1
                              : std::fabs(lx) <= hx && std::fabs(ly) <= hy;
      if (!inside) continue;
      const size_t i = static_cast<size_t>(y) * w + x;
      const Color under = source[i];
      switch (pass.mode) {
        case UpdatePassMode::Replace:
          target[i] = Color32(paint);
          break;
        case UpdatePassMode::Erase:
          // Only the alpha shrinks and the colour stays: alpha 0.8 at strength 0.25 becomes 0.6.
          target[i] = Color32(Color{under.r, under.g, under.b, under.a * (1 - Mathf::Clamp01(pass.strength))});
          break;
        case UpdatePassMode::Paint: {
          // Source-over blending with straight alpha: paint alpha 0.5 over pixel alpha 0.5 gives
          // outA 0.75, and mix weighs the two colours 2/3 and 1/3.
          const float a = paint.a, outA = a + under.a * (1 - a);
          // Both layers are fully transparent here, and mix would divide by zero.
          if (outA <= 0) {
            target[i] = Color32(Color::clear());
            break;
          }
          auto mix = [&](float top, float bottom) { return (top * a + bottom * under.a * (1 - a)) / outA; };
          target[i] = Color32(Color{mix(paint.r, under.r), mix(paint.g, under.g), mix(paint.b, under.b), outA});
          break;
        }
      }
    }
  }
}

void CustomRenderTexture::Describe(Fields<CustomRenderTexture> f) {
  f("width", &CustomRenderTexture::width)("height", &CustomRenderTexture::height);
  f("initializationColor", &CustomRenderTexture::initializationColor);
  f("initializationTexture", &CustomRenderTexture::initializationTexture);
  f("passes", &CustomRenderTexture::passes);
}

std::shared_ptr<CustomRenderTexture> ResourceLoader<CustomRenderTexture>::Load(const ResourceFile& file,
                                                                               std::string& error) {
  auto made = std::make_shared<CustomRenderTexture>();
  std::string text;
  if (!Resources::ReadText(file, text, error)) return nullptr;
  Json doc;
  try {
    doc = Json::parse(text);
  } catch (const Json::parse_error& e) {
    error = file.fileName + ": bad JSON: " + e.what();
    return nullptr;
  }
  LoadContext c(file.fileName);
  if (!TableOf<CustomRenderTexture>().ReadObject(made.get(), doc, c, "asset") || !c.RunDeferred()) {
    error = c.error();
    return nullptr;
  }
  // Only loaded files have this limit; for sizes set in code, Initialize just raises values below
  // 1 to 1.
  if (made->width < 1 || made->width > 2048 || made->height < 1 || made->height > 2048) {
    error = file.fileName + ": /width: the size must be 1 to 2048 pixels a side";
    return nullptr;
  }
  if (made->passes.empty()) made->passes.push_back({});
  return made;
}
