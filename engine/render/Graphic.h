#pragma once
// The base of every UI drawable (Image, RawImage, TextLabel): a colour and a mesh laid out in
// the object's RectTransform, drawn by the nearest canvas above it in hierarchy order. With
// raycastTarget it can receive pointer hits. Outside a canvas a graphic is not drawn.

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/render/Mesh.h"

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
 public:
  Color color = Color::white();
  bool raycastTarget = true;

  /// The RectTransform of this object; null (logged once) when it has a plain Transform.
  RectTransform* rectTransform() const;
  Canvas* canvas() const;

  /// Adds this graphic's triangles in its local space (the mesh's matrix is already set).
  virtual void PopulateMesh(MeshBuilder& mesh, const DrawContext& context) = 0;
  /// Whether a point in local space counts as a hit; the rect by default.
  virtual bool IsRaycastLocationValid(Vector2 local) const;

  static void Describe(Fields<Graphic> f) {
    f("color", &Graphic::color);
    f("raycastTarget", &Graphic::raycastTarget);
  }

 private:
  mutable bool reportedPlainTransform_ = false;
};
