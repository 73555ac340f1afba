/*
 * Pairs draggable objects with pins by index and keeps each pin's list of acceptable objects up to
 * date. Start caches the transforms and hooks the pins' events; Update then checks positions every
 * frame, while the two handlers react when a pin begins pulling or completes. The shared index is
 * what ties the three lists together.
 */
#include "minigames/PinBoard/PinBoardController.h"

#include <cmath>

#include "components/input/TapAndMove.h"
#include "components/receivers/MultyReciver.h"

void PinBoardController::Start() {
  _transform = transform();
  _objectTransforms.clear();
  // An empty object still gets an entry, so that index i means the same object in all lists.
  for (const Ref<TapAndMove>& object : objects) _objectTransforms.emplace_back(object ? object->transform() : nullptr);
  for (size_t i = 0; i < pinRecivers.size(); ++i) {
    MultyReciverOr* pin = pinRecivers[i].get();
    if (!pin) continue;
    // Captured by value, so each handler keeps its own pin's index after the loop has moved on.
    const int idx = static_cast<int>(i);
    Ref<MultyReciverOr> self = pin;
    pin->onComplete.Add(this, [this, idx] { OnReciverComplete(idx); });
    pin->onStartMagneting.Add(this, [this, self](GameObject* target) { OnReciverStartMagneting(target, self.get()); });
  }
}

void PinBoardController::Update() {
  for (size_t i = 0; i < _objectTransforms.size() && i < pinRecivers.size(); ++i) {
    const Transform* object = _objectTransforms[i].get();
    if (MultyReciverOr* pin = pinRecivers[i].get(); pin && object) pin->SetEnabled(CheckTransformOnBoard(*object));
  }
}

bool PinBoardController::CheckTransformOnBoard(const Transform& t) const {
  const Vector3 p = t.position(), board = transform()->position();
  // Half the size to either side, edges excluded: a board at x 10 with width 4 accepts 8 < x < 12.
  // Depth and the board's rotation play no part.
  return std::fabs(p.x - board.x) < boardWidth / 2 && std::fabs(p.y - board.y) < boardHeight / 2;
}

void PinBoardController::OnReciverComplete(int idx) {
  // A negative index becomes a huge one here and fails both range checks.
  const size_t i = static_cast<size_t>(idx);
  if (i < objects.size())
    if (TapAndMove* object = objects[i].get()) {
      object->returnToStartAfterUntup = false;
      object->SetEnabled(false);
    }
  if (i < pinRecivers.size())
    if (MultyReciverOr* pin = pinRecivers[i].get()) pin->SetEnabled(false);
}

// Walks each list from the back, so erasing does not shift entries still to be visited, and
// duplicates of the target go too. Removing B from A, B, C with flags 0, 1, 0 leaves A, C with 0,
// 0.
void PinBoardController::OnReciverStartMagneting(GameObject* target, MultyReciverOr* reciver) {
  for (const Ref<MultyReciverOr>& other : pinRecivers) {
    MultyReciverOr* pin = other.get();
    if (!pin || pin == reciver) continue;
    // The take flags run beside the targets: an entry goes with its flag, so that the flags of
    // the others stay with their own objects.
    for (size_t j = pin->targets.size(); j-- > 0;)
      if (pin->targets[j].get() == target) {
        pin->targets.erase(pin->targets.begin() + static_cast<std::ptrdiff_t>(j));
        // The flag list may be shorter than the target list, hence the check.
        if (j < pin->completes.size()) pin->completes.erase(pin->completes.begin() + static_cast<std::ptrdiff_t>(j));
      }
  }
}

void PinBoardController::Describe(Fields<PinBoardController> f) {
  BaseTrigger::Describe(f);
  f("objects", &PinBoardController::objects);
  f("pinRecivers", &PinBoardController::pinRecivers);
  f("boardWidth", &PinBoardController::boardWidth);
  f("boardHeight", &PinBoardController::boardHeight);
}
