#pragma once
// Lays out the active children of a rect in a grid of equal cells, row by row from the top
// left, the whole block centred in the rect. With constraintCount above 0 that many columns,
// otherwise as many as fit the rect's width. Children get centre anchors and the cell size; the
// layout is redone in the late update of every frame, so children added during the frame are
// in place before it is drawn.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"

class GridLayoutGroup : public Behaviour {
 public:
  Vector2 cellSize{100.0f, 100.0f};  // canvas units
  Vector2 spacing;                   // between cells
  int constraintCount = 0;           // columns; 0: as many as fit

  void LateUpdate() override { SetLayout(); }
  void SetLayout();

  static void Describe(Fields<GridLayoutGroup> f) {
    f("cellSize", &GridLayoutGroup::cellSize)("spacing", &GridLayoutGroup::spacing);
    f("constraintCount", &GridLayoutGroup::constraintCount);
  }
};
