#pragma once
// A polyline of solid colour through `positions` (world space, or the object's local space
// without useWorldSpace). Width and colour run from the start values to the end values along
// the line's length; corners are mitred (bevelled when very sharp); numCapVertices > 0 rounds
// the two ends.

#include <vector>

#include "engine/render/Renderer.h"

class LineRenderer : public Renderer {
 public:
  std::vector<Vector3> positions;
  float startWidth = 1.0f;
  float endWidth = 1.0f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  bool useWorldSpace = true;
  bool loop = false;
  int numCapVertices = 0;

  int positionCount() const { return static_cast<int>(positions.size()); }
  /// Grows with copies of the last point (or the origin) or cuts the list.
  void SetPositionCount(int count);
  /// Out of range: logged and ignored.
  void SetPosition(int index, Vector3 position);
  /// Out of range: logged, the origin.
  Vector3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vector3>& points) { positions = points; }
  void SetWidth(float start, float end) {
    startWidth = start;
    endWidth = end;
  }
  void SetColors(Color start, Color end) {
    startColor = start;
    endColor = end;
  }

  Bounds bounds() const override;
  void PopulateMesh(MeshBuilder& mesh, const DrawContext& context) override;

  static void Describe(Fields<LineRenderer> f) {
    Renderer::Describe(f);
    f("positions", &LineRenderer::positions);
    f("startWidth", &LineRenderer::startWidth);
    f("endWidth", &LineRenderer::endWidth);
    f("startColor", &LineRenderer::startColor);
    f("endColor", &LineRenderer::endColor);
    f("useWorldSpace", &LineRenderer::useWorldSpace);
    f("loop", &LineRenderer::loop);
    f("numCapVertices", &LineRenderer::numCapVertices);
  }
};
