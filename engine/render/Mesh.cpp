#include "engine/render/Mesh.h"

#include "engine/core/Transform.h"

Affine2D Affine2D::inverse() const {
  float det = determinant();
  if (std::fabs(det) < 1e-20f) return {};
  float inv = 1.0f / det;
  Affine2D r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

float Affine2D::scale() const { return std::sqrt(std::fabs(determinant())); }

Affine2D Affine2D::LocalToWorld(const Transform& t) {
  Vector3 o = t.TransformPoint({0, 0, 0});
  Vector3 x = t.TransformPoint({1, 0, 0}) - o;
  Vector3 y = t.TransformPoint({0, 1, 0}) - o;
  return {x.x, x.y, y.x, y.y, o.x, o.y};
}

void MeshBuilder::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  texture_ = nullptr;
  matrix_ = {};
  tint_ = Color::white();
}

void MeshBuilder::SetTexture(const Texture2D* texture) {
  if (texture == texture_ && !batches_.empty()) return;
  texture_ = texture;
  if (!batches_.empty() && batches_.back().indexCount == 0) {
    batches_.back().texture = texture;
    return;
  }
  batches_.push_back({texture, static_cast<int>(indices_.size()), 0});
}

int MeshBuilder::AddVertex(Vector2 position, Color color, Vector2 uv) {
  vertices_.push_back({matrix_ * position, Color32(color * tint_), uv});
  return static_cast<int>(vertices_.size()) - 1;
}

void MeshBuilder::AddTriangle(int i0, int i1, int i2) {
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

void MeshBuilder::AddQuad(const Vector2 corners[4], const Vector2 uvs[4], Color color) {
  int i0 = AddVertex(corners[0], color, uvs[0]);
  int i1 = AddVertex(corners[1], color, uvs[1]);
  int i2 = AddVertex(corners[2], color, uvs[2]);
  int i3 = AddVertex(corners[3], color, uvs[3]);
  AddTriangle(i0, i1, i2);
  AddTriangle(i2, i3, i0);
}
