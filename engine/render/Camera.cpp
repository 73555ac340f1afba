/*
 * Maps points between world, screen and viewport space for an orthographic camera, and keeps the
 * list of enabled cameras. World-to-viewport conversions go through screen pixels, so scale and
 * centring are worked out in one place for each direction.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace {
std::vector<Camera*>& Live() {
  static std::vector<Camera*> cameras;
  return cameras;
}
}  // namespace

Camera* Camera::main() { return Live().empty() ? nullptr : Live().front(); }
const std::vector<Camera*>& Camera::allCameras() { return Live(); }

void Camera::OnEnable() { Live().push_back(this); }
// A camera switched off and on again rejoins at the back, so main() may then return another one.
void Camera::OnDisable() { std::erase(Live(), this); }

int Camera::pixelWidth() const { return Screen::width; }
int Camera::pixelHeight() const { return Screen::height; }
float Camera::aspect() const { return pixelHeight() > 0 ? float(pixelWidth()) / float(pixelHeight()) : 1.0f; }

float Camera::pixelsPerUnit() const {
  return orthographicSize > 0 ? float(pixelHeight()) / (2.0f * orthographicSize) : 0.0f;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Transform* t = transform();
  // The inverse rotation brings the offset into camera axes. On a 1080 x 1920 screen with size 5 a
  // unit is 192 pixels, so a point 1 to the right lands at x = 540 + 192 = 732.
  Vector3 q = Quaternion::Inverse(t->rotation()) * (world - t->position());
  float ppu = pixelsPerUnit();
  return {float(pixelWidth()) * 0.5f + q.x * ppu, float(pixelHeight()) * 0.5f + q.y * ppu, q.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Transform* t = transform();
  float ppu = pixelsPerUnit();
  // With no scale, x and y collapse onto the camera's axis instead of dividing by zero.
  float inv = ppu > 0 ? 1.0f / ppu : 0.0f;
  Vector3 q{(screen.x - float(pixelWidth()) * 0.5f) * inv, (screen.y - float(pixelHeight()) * 0.5f) * inv, screen.z};
  return t->position() + t->rotation() * q;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
  float w = float(std::max(pixelWidth(), 1)), h = float(std::max(pixelHeight(), 1));
  return {s.x / w, s.y / h, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
  return {v.x * float(pixelWidth()), v.y * float(pixelHeight()), v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const { return ScreenToWorldPoint(ViewportToScreenPoint(viewport)); }

Affine2D Camera::WorldToScreen() const {
  // The map is affine, so the images of the origin and two unit points define it: two axis
  // columns, then the offset.
  Vector3 o = WorldToScreenPoint({0, 0, 0});
  Vector3 x = WorldToScreenPoint({1, 0, 0}) - o;
  Vector3 y = WorldToScreenPoint({0, 1, 0}) - o;
  return {x.x, x.y, y.x, y.y, o.x, o.y};
}
