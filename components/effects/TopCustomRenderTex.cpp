/*
 * Moves the update zones of a custom render texture along with the tracked points. Start creates
 * the zones and Update recomputes their centres, then submits them before the texture is updated.
 */
#include "components/effects/TopCustomRenderTex.h"

#include "engine/core/GameObject.h"
#include "engine/render/RawImage.h"

void TopCustomRenderTex::Start() {
  _transform = transform();
  // The zone count is fixed here; points added later get no zone, and the loop in Update stops at
  // the shorter list.
  _zones.assign(points.size(), CustomRenderTextureUpdateZone{{0, 0, 0}, {radius, radius, radius}, 0, 0, false});
  CustomRenderTexture* texture = customRenderTexture.get();
  if (!texture) return;
  texture->SetUpdateZones(_zones);
  texture->Initialize();
  if (auto* image = GetComponent<RawImage>()) image->texture = texture->texture();
}

void TopCustomRenderTex::Update() {
  CustomRenderTexture* texture = customRenderTexture.get();
  Transform* own = _transform.get();
  if (!texture || !own) return;
  const Vector3 o = own->position(), s = own->localScale();
  for (size_t i = 0; i < points.size() && i < _zones.size(); ++i) {
    const Transform* point = points[i].get();
    // A missing point leaves its zone at the last centre.
    if (!point) continue;
    // Example: object at (10, 5) with scale 4 and point at (11, 6) give (0.75, 0.25).
    const Vector3 p = point->position();
    // A zero scale gives a centre that is not a number; the texture draws nothing there.
    _zones[i].updateZoneCenter = {(p.x - o.x) / s.x + 0.5f, 0.5f - (p.y - o.y) / s.y, 0};
  }
  texture->SetUpdateZones(_zones);
  if (initEveryFrame) texture->Initialize();
  texture->Update();
}

void TopCustomRenderTex::Describe(Fields<TopCustomRenderTex> f) {
  f("customRenderTexture", &TopCustomRenderTex::customRenderTexture);
  f("points", &TopCustomRenderTex::points);
  f("radius", &TopCustomRenderTex::radius);
  f("initEveryFrame", &TopCustomRenderTex::initEveryFrame);
  f("_transform", &TopCustomRenderTex::_transform);
}
