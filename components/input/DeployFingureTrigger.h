#pragma once
// A multi-cell piece for grid-packing puzzles, on an object with its own TapAndMove and Tap;
// the piece's children are its cells (but those in excludeChilds). The board is the children of
// cellParent, each with a trigger whose Complete flag means "free" (authored complete, or a
// trigger that completes itself at start).
//
// A tap turns a loose piece a quarter turn. When a drag ends, every cell of the piece must be
// nearest to a distinct free board cell; the piece then snaps onto the grid, takes those cells
// and completes. Otherwise it stays loose where it was dropped. Picking it up frees its cells and
// resets it at the moment the drag starts.

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class Tap;
class TapAndMove;

class DeployFingureTrigger : public BaseTrigger {
 public:
  Ref<TapAndMove> _tapAndMove;
  Ref<Tap> _tap;
  Ref<Transform> cellParent;
  std::vector<Ref<Transform>> excludeChilds;
  Ref<Transform> alignTransform;  // the piece's own origin when unset
  bool animateScale = false;
  float targetScale = 1.1f;
  float animationSpeed = 6;  // the pop's way up and way down each take 1 / animationSpeed s
  std::vector<Ref<GameObject>> _closedCells;
  bool _isDragging = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  /// The child of cellParent nearest to `position` (world); the earlier one on a tie.
  Transform* GetNearestCell(Vector3 position) const;
  static void Describe(Fields<DeployFingureTrigger> f);

 private:
  void OnTap();
  void StartDrag();
  void FinishDrag();
  /// Step 2 of placing: true when every cell found a distinct free board cell (in _closedCells).
  bool FindCells();
  void Snap();
  Routine Pop();
  static BaseTrigger* CellState(GameObject* cell);

  // A tap's release ends the drag its press began, so a tap on a placed piece lifts it first;
  // this keeps such a tap from turning it.
  bool _liftedPlaced = false;
};
