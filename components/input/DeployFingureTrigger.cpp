/*
 * Follows the piece's drag by polling isTracking once a frame and acting when it changes. The
 * start of a drag sets the cells in _closedCells complete again, which marks them free, and
 * empties the list. The end refills it through FindCells, resets those cells to mark them taken,
 * and snaps and completes the piece. Taps arrive by event, before or after Update has noticed the
 * end of the drag, so OnTap allows for both.
 */
#include "components/input/DeployFingureTrigger.h"

#include <algorithm>

#include "components/input/Tap.h"
#include "components/input/TapAndMove.h"
#include "engine/core/Core.h"

void DeployFingureTrigger::Start() {
  _tapAndMove = GetComponent<TapAndMove>();
  _tap = GetComponent<Tap>();
  if (Tap* tap = _tap.get()) tap->onComplete.Add(this, &DeployFingureTrigger::OnTap);
}

void DeployFingureTrigger::OnDestroy() {
  if (Tap* tap = _tap.get()) tap->onComplete.Remove(this, &DeployFingureTrigger::OnTap);
}

void DeployFingureTrigger::OnTap() {
  // Complete stops a tap reported after FinishDrag has placed the piece again; the second test
  // stops one reported while _isDragging is still set.
  if (Complete || (_isDragging && _liftedPlaced)) return;
  Vector3 angles = transform()->localEulerAngles();
  angles.z += 90;
  transform()->SetLocalEulerAngles(angles);
}

void DeployFingureTrigger::Update() {
  const TapAndMove* drag = _tapAndMove.get();
  const bool tracking = drag && drag->isTracking;
  if (tracking && !_isDragging)
    StartDrag();
  else if (!tracking && _isDragging)
    FinishDrag();
}

BaseTrigger* DeployFingureTrigger::CellState(GameObject* cell) { return cell ? cell->GetComponent<BaseTrigger>() : nullptr; }

void DeployFingureTrigger::StartDrag() {
  _isDragging = true;
  // Read before the Reset below, which ends the completed state.
  _liftedPlaced = Complete;
  for (const Ref<GameObject>& cell : _closedCells)
    if (BaseTrigger* state = CellState(cell.get())) state->SetComplete();
  _closedCells.clear();
  if (Complete) Reset();
}

void DeployFingureTrigger::FinishDrag() {
  _isDragging = false;
  if (!FindCells()) return;
  for (const Ref<GameObject>& cell : _closedCells)
    if (BaseTrigger* state = CellState(cell.get())) state->Reset();
  Snap();
  SetComplete();
  if (animateScale) StartRoutine(Pop());
}

// Expects the empty list StartDrag leaves. Board cells change state only once the whole piece
// fits, so a failure has just the list to undo.
bool DeployFingureTrigger::FindCells() {
  Transform* piece = transform();
  for (int i = 0; i < piece->childCount(); ++i) {
    Transform* child = piece->GetChild(i);
    const bool excluded = std::any_of(excludeChilds.begin(), excludeChilds.end(),
                                      [child](const Ref<Transform>& e) { return e.get() == child; });
    if (excluded) continue;
    Transform* nearest = GetNearestCell(child->position());
    GameObject* cell = nearest ? nearest->gameObject() : nullptr;
    const BaseTrigger* state = CellState(cell);
    // Cells picked in this pass still read as free, so two children nearest to the same cell are
    // caught here.
    const bool taken = std::any_of(_closedCells.begin(), _closedCells.end(),
                                   [cell](const Ref<GameObject>& c) { return c.get() == cell; });
    if (!cell || taken || !state || !state->Complete) {
      _closedCells.clear();
      return false;
    }
    _closedCells.emplace_back(cell);
  }
  return true;
}

// Shifts the piece by the gap between its reference point and the nearest cell: reference at x
// 2.8, cell at 3 and piece at 2.3 put the piece at 2.5.
void DeployFingureTrigger::Snap() {
  Transform* piece = transform();
  Transform* align = alignTransform.get();
  const Vector3 from = align ? align->position() : piece->position();
  if (Transform* cell = GetNearestCell(from)) piece->SetPosition(piece->position() + (cell->position() - from));
}

// Taken cells count too, so a child over an occupied cell fails the placement instead of picking a
// free neighbour.
Transform* DeployFingureTrigger::GetNearestCell(Vector3 position) const {
  Transform* board = cellParent.get();
  if (!board) return nullptr;
  Transform* nearest = nullptr;
  float best = 0;
  for (int i = 0; i < board->childCount(); ++i) {
    Transform* cell = board->GetChild(i);
    const float d = (cell->position() - position).sqrMagnitude();
    if (!nearest || d < best) nearest = cell, best = d;
  }
  return nearest;
}

Routine DeployFingureTrigger::Pop() {
  const auto scaleAt = [this](float p) {
    const float s = Mathf::Lerp(1, targetScale, p);
    transform()->SetLocalScale({s, s, s});
  };
  for (float p = 0; p < 1; p += Time::deltaTime * animationSpeed) {
    scaleAt(p);
    co_await NextFrame{};
  }
  for (float p = 1; p > 0; p -= Time::deltaTime * animationSpeed) {
    scaleAt(p);
    co_await NextFrame{};
  }
  // The loop above ends without drawing p = 0, so this brings the scale to exactly 1.
  scaleAt(0);
}

void DeployFingureTrigger::Describe(Fields<DeployFingureTrigger> f) {
  BaseTrigger::Describe(f);
  f("_tapAndMove", &DeployFingureTrigger::_tapAndMove);
  f("_tap", &DeployFingureTrigger::_tap);
  f("cellParent", &DeployFingureTrigger::cellParent);
  f("excludeChilds", &DeployFingureTrigger::excludeChilds);
  f("alignTransform", &DeployFingureTrigger::alignTransform);
  f("animateScale", &DeployFingureTrigger::animateScale);
  f("targetScale", &DeployFingureTrigger::targetScale);
  f("animationSpeed", &DeployFingureTrigger::animationSpeed);
  f("_closedCells", &DeployFingureTrigger::_closedCells);
  f("_isDragging", &DeployFingureTrigger::_isDragging);
}
