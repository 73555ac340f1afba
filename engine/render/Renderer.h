#pragma once
// The base of drawables in world space (SpriteRenderer, LineRenderer, ParticleSystem): sorted
// into the draw list by sorting layer, then order in layer, then distance from the camera
// (farther first), then creation order.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/render/Mesh.h"

class Renderer : public Behaviour {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  /// Draw position of the sorting layer (see SortingLayer).
  int sortingLayerValue() const;
  /// World-space bounds of what is drawn; empty at the object's position when nothing is.
  virtual Bounds bounds() const = 0;
  /// Adds this renderer's triangles; the mesh's matrix maps local space to target pixels.
  virtual void PopulateMesh(MeshBuilder& mesh, const DrawContext& context) = 0;

  static void Describe(Fields<Renderer> f) {
    f("sortingLayerName", &Renderer::sortingLayerName);
    f("sortingOrder", &Renderer::sortingOrder);
  }
};
