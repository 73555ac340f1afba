/*
 * Collects the vertices, indices and texture runs of a drawable and does the arithmetic of the 2D
 * maps they pass through. The builder's matrix, tint and texture are current state: they affect
 * what is added after they are set, so they must be set before the geometry. Quads come down to
 * vertices and triangles, and each triangle extends the last batch. Measure adds nothing and only
 * predicts the pixels a quad would cover.
 */
#include "engine/render/Mesh.h"

#include <cmath>

#include "engine/core/Transform.h"

Affine2D Affine2D::inverse() const {
  float det = determinant();
  if (std::fabs(det) < 1e-20f) return {};
  float inv = 1.0f / det;
  // The linear part is inverted first, then the offset is chosen to undo the old one. Scaling by 2
  // and moving by 10 inverts to a scale of 0.5 and an offset of -5: 3 goes to 16 and back to 3.
  Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

// The square root of the area factor: scales of 2 and 8 give 4. The absolute value is needed
// because a map that flips one axis has a negative determinant.
float Affine2D::scale() const { return std::sqrt(std::fabs(determinant())); }

// Transforms the origin and the two unit points; their differences are the columns of the map.
// Dropping z foreshortens an object turned out of the plane: 60 degrees about y halves its width.
Affine2D Affine2D::LocalToWorld(const Transform& t) {
  Vector3 o = t.TransformPoint({0, 0, 0});
  Vector3 x = t.TransformPoint({1, 0, 0}) - o;
  Vector3 y = t.TransformPoint({0, 1, 0}) - o;
  return {x.x, x.y, y.x, y.y, o.x, o.y};
}

void MeshBuilder::Clear() {
  // Clearing the vectors keeps their memory for the next fill. The matrix and tint are reset too,
  // so they have to be set again afterwards.
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  texture_ = nullptr;
  matrix_ = {};
  tint_ = Color::white();
}

void MeshBuilder::SetTexture(const Texture2D* texture) {
  // The check for no batches lets a first call with null open a batch, although null is already
  // the current texture.
  if (texture == texture_ && !batches_.empty()) return;
  texture_ = texture;
  // A batch without triangles is given the new texture, so changing it twice in a row leaves no
  // empty run.
  if (!batches_.empty() && batches_.back().indexCount == 0) {
    batches_.back().texture = texture;
    return;
  }
  batches_.push_back({texture, static_cast<int>(indices_.size()), 0});
}

int MeshBuilder::AddVertex(Vector2 position, Color color, Vector2 uv) {
  // Matrix and tint are applied here for good; changing them later leaves this vertex as it is.
  vertices_.push_back({matrix_ * position, Color32(color * tint_), uv});
  return static_cast<int>(vertices_.size()) - 1;
}

void MeshBuilder::AddTriangle(int i0, int i1, int i2) {
  // Triangles may come before any SetTexture call; they start a batch with the current texture,
  // which is null after Clear.
  if (batches_.empty()) batches_.push_back({texture_, static_cast<int>(indices_.size()), 0});
  indices_.insert(indices_.end(), {i0, i1, i2});
  batches_.back().indexCount += 3;
}

void MeshBuilder::AddQuad(const Rect& rect, const Rect& uv, Color color) {
  const Vector2 corners[4] = {{rect.xMin(), rect.yMin()}, {rect.xMin(), rect.yMax()},
                              {rect.xMax(), rect.yMax()}, {rect.xMax(), rect.yMin()}};
  const Vector2 uvs[4] = {{uv.xMin(), uv.yMin()}, {uv.xMin(), uv.yMax()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
  AddQuad(corners, uvs, color);
}

QuadPixels MeshBuilder::Measure(const Rect& rect) const {
  // The corners as AddQuad places them, and the sides, centre and rounding as the target takes
  // them (SdlRenderTarget, one rectangle copy), operation for operation: a picture drawn at the
  // size measured here is copied unscaled.
  const Vector2 p0 = matrix_ * Vector2{rect.xMin(), rect.yMin()}, p1 = matrix_ * Vector2{rect.xMin(), rect.yMax()};
  const Vector2 p2 = matrix_ * Vector2{rect.xMax(), rect.yMax()}, p3 = matrix_ * Vector2{rect.xMax(), rect.yMin()};
  const Vector2 up = p1 - p0, right = p3 - p0;
  const float w = right.magnitude(), h = up.magnitude();
  QuadPixels out{{w, h}, {static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))}};
  const double angle = std::atan2(right.y, right.x) * Mathf::Rad2Deg;
  // Sides without length, or an angle over a thousandth of a degree away from a quarter turn, keep
  // the rounded side lengths.
  if (!(w > 0 && h > 0) || std::fabs(std::remainder(angle, 90.0)) >= 1e-3) return out;
  const bool quarter = std::fabs(std::remainder(angle, 180.0)) > 1.0;
  const Vector2 centre = (p0 + p2) * 0.5f;
  // Subtracting and adding the half looks pointless, but in floats it can change the last bit, and
  // with it a rounding below.
  const float cx = (centre.x - w * 0.5f) + w * 0.5f, cy = (centre.y - h * 0.5f) + h * 0.5f;
  // After a quarter turn the picture's width runs along the target's y, so the sides are swapped
  // here and swapped back in the result.
  const float coverW = quarter ? h : w, coverH = quarter ? w : h;
  // Rounding the edges can differ from rounding the length: a width of 10.25 from x = 0.25 runs
  // from 0 to 11 and covers 11 pixels, not 10.
  const float x0 = std::round(cx - coverW * 0.5f), y0 = std::round(cy - coverH * 0.5f);
  const float x1 = std::round(cx + coverW * 0.5f), y1 = std::round(cy + coverH * 0.5f);
  out.covered = quarter ? Vector2Int{static_cast<int>(y1 - y0), static_cast<int>(x1 - x0)}
                        : Vector2Int{static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
  return out;
}

void MeshBuilder::AddQuad(const Vector2 corners[4], const Vector2 uvs[4], Color color) {
  int i0 = AddVertex(corners[0], color, uvs[0]);
  int i1 = AddVertex(corners[1], color, uvs[1]);
  int i2 = AddVertex(corners[2], color, uvs[2]);
  int i3 = AddVertex(corners[3], color, uvs[3]);
  // The two triangles share the diagonal from corner 0 to corner 2.
  AddTriangle(i0, i1, i2);
  AddTriangle(i2, i3, i0);
}
