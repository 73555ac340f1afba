/*
 * Places the active children in a centred grid, row by row from the top left.
 */
#include "engine/render/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/RectTransform.h"

void GridLayoutGroup::SetLayout() {
  auto* self = dynamic_cast<RectTransform*>(transform());
  if (!self) return;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < self->childCount(); ++i)
    if (auto* child = dynamic_cast<RectTransform*>(self->GetChild(i)); child && child->gameObject()->activeSelf())
      cells.push_back(child);
  // The clamp below needs an upper bound of at least 1.
  if (cells.empty()) return;

  const Rect area = self->rect();
  int columns = constraintCount;
  if (columns <= 0) {
    const float step = cellSize.x + spacing.x;
    // The last column needs no spacing after it, so one spacing is added to the width: 320 wide
    // with cells of 100 and spacing 10 gives 330 / 110 = 3.
    columns = step > 0 ? static_cast<int>(std::floor((area.width + spacing.x) / step)) : 1;
  }
  columns = std::clamp(columns, 1, static_cast<int>(cells.size()));
  // Rounds up, so 7 cells in 3 columns take 3 rows.
  const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
  const Vector2 block{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
  // The rect's centre in the children's anchor space (centre anchors sit at the rect's centre).
  const float left = -block.x / 2 + cellSize.x / 2;
  // Three rows of 50 with spacing 10 make a block 170 high, so the rows sit at 60, 0 and -60.
  const float top = block.y / 2 - cellSize.y / 2;
  for (size_t i = 0; i < cells.size(); ++i) {
    RectTransform* cell = cells[i];
    const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    cell->SetAnchorMin({0.5f, 0.5f});
    cell->SetAnchorMax({0.5f, 0.5f});
    cell->SetSizeDelta(cellSize);
    cell->SetAnchoredPosition({left + column * (cellSize.x + spacing.x), top - row * (cellSize.y + spacing.y)});
  }
}
