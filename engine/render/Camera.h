#pragma once
// The orthographic camera: it shows 2 * orthographicSize world units of height, centred on its
// position and turned with its z rotation, over the whole screen. Screen points are pixels with
// the origin at the bottom left, viewport points are 0..1, and the z of a screen or viewport
// point is the distance in front of the camera along its forward axis.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/render/Mesh.h"

class Camera : public Behaviour {
 public:
  float orthographicSize = 5.0f;
  Color backgroundColor{0.192f, 0.302f, 0.475f, 1.0f};
  bool orthographic = true;  // only orthographic projection is drawn
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;

  /// The first live camera, in the order cameras were enabled; null when there is none.
  static Camera* main();
  static const std::vector<Camera*>& allCameras();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  /// World x, y to screen pixels (z dropped).
  Affine2D WorldToScreen() const;
  /// Pixels per world unit.
  float pixelsPerUnit() const;

  void OnEnable() override;
  void OnDisable() override;

  static void Describe(Fields<Camera> f) {
    f("orthographicSize", &Camera::orthographicSize);
    f("backgroundColor", &Camera::backgroundColor);
    f("orthographic", &Camera::orthographic);
    f("nearClipPlane", &Camera::nearClipPlane);
    f("farClipPlane", &Camera::farClipPlane);
    f("depth", &Camera::depth);
  }
};
