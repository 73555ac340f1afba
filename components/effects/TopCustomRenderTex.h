#pragma once
// Paints, wipes or reveals a picture where points pass: a custom render texture updated in one
// zone under each of `points`, every frame. The component sits on the object that shows the
// texture (its RawImage, when it has one, is given the texture); the object is taken as one unit
// square scaled by its local scale around its world position, so a point on its centre is at
// texture coordinates (0.5, 0.5) and one half its scale right and up is at (1, 0): v runs
// downward. Without initEveryFrame the painting accumulates; with it only the current zones show.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"
#include "engine/render/CustomRenderTexture.h"

class TopCustomRenderTex : public Behaviour {
 public:
  std::shared_ptr<CustomRenderTexture> customRenderTexture;
  std::vector<Ref<Transform>> points;  // one zone follows each
  float radius = 0.05f;                // zone size, texture coordinates
  bool initEveryFrame = false;
  std::vector<CustomRenderTextureUpdateZone> _zones;  // one per point, in the order of points
  Ref<Transform> _transform;

  void Start() override;
  void Update() override;
  static void Describe(Fields<TopCustomRenderTex> f);
};
