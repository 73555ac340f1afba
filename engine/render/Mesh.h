#pragma once
// Geometry on its way to the screen: 2D affine maps, coloured textured vertices, and the mesh
// builder that drawables fill. Drawables add vertices in a space of their choice (local or
// world) after setting the map from that space to target pixels (origin top left, y down).

#include <vector>

#include "engine/core/Math.h"

class Texture2D;
class Transform;

/// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vector2 operator*(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// This map after `o`: (this * o)(p) = this(o(p)).
  Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  float determinant() const { return a * d - b * c; }
  /// The inverse, or the identity for a degenerate map.
  Affine2D inverse() const;
  /// Length that one unit becomes, on average over the two axes.
  float scale() const;

  static Affine2D Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  static Affine2D Scale(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
  /// The transform's local-to-world map, seen from the front (z dropped).
  static Affine2D LocalToWorld(const Transform& t);
};

/// What a drawable needs to know to fill its mesh: the maps from its local space and from world
/// space to target pixels (origin top left, y down).
struct DrawContext {
  Affine2D localToTarget;
  Affine2D worldToTarget;
};

struct Vertex {
  Vector2 position;  // target pixels
  Color32 color;
  Vector2 uv;  // texture coordinates, bottom-up
};

/// Where a quad lands on the target: the lengths of its sides (target pixels, along its own
/// edges: `size.x` along the picture's width) and the whole pixels the software target copies
/// a picture over. A quad whose edges run along the target's axes (turned by quarter turns or
/// not at all) covers the pixels between its rounded edges; a turned one, its sides rounded.
struct QuadPixels {
  Vector2 size;
  Vector2Int covered;
};

/// Triangles in runs of one texture each (null: untextured, vertex colours only).
class MeshBuilder {
 public:
  struct Batch {
    const Texture2D* texture;
    int firstIndex;
    int indexCount;
  };

  void Clear();
  void SetMatrix(const Affine2D& m) { matrix_ = m; }
  const Affine2D& matrix() const { return matrix_; }
  /// Multiplies every colour added afterwards (canvas group alpha, font material face colour).
  void SetTint(Color tint) { tint_ = tint; }
  Color tint() const { return tint_; }
  /// Following triangles sample this texture.
  void SetTexture(const Texture2D* texture);

  /// Adds a vertex given in the matrix's source space; returns its index.
  int AddVertex(Vector2 position, Color color, Vector2 uv = {});
  void AddTriangle(int i0, int i1, int i2);
  /// Corners counter-clockwise from the bottom left; uv is the matching rectangle.
  void AddQuad(const Rect& rect, const Rect& uv, Color color);
  /// A quad from four arbitrary corners (bottom left, top left, top right, bottom right).
  void AddQuad(const Vector2 corners[4], const Vector2 uvs[4], Color color);
  /// Where AddQuad(rect, ...) would land on the target under the current matrix.
  QuadPixels Measure(const Rect& rect) const;

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<Batch>& batches() const { return batches_; }
  bool empty() const { return indices_.empty(); }

 private:
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Batch> batches_;
  const Texture2D* texture_ = nullptr;
  Affine2D matrix_;
  Color tint_ = Color::white();
};
