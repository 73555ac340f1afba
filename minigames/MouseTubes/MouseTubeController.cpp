/*
 * Keeps a held flag for each tube, fed by the press and reset events of the taps, and moves the
 * mouse on each press. A release only clears its flag and leaves the mouse where it is. The index
 * of a tube is shared by `taps`, `tapped` and `mouses`.
 */
#include "minigames/MouseTubes/MouseTubeController.h"

#include "components/input/Tap.h"
#include "engine/core/Random.h"
#include "engine/render/Image.h"

void MouseTubeController::Start() {
  // Sized before the handlers are added, as they index it unchecked. A null tap would keep its
  // flag false and count as a free tube for good, so the catch needs every entry set.
  tapped.assign(taps.size(), false);
  for (size_t i = 0; i < taps.size(); ++i)
    if (Tap* tube = taps[i].get()) {
      const int idx = static_cast<int>(i);
      tube->onComplete.Add(this, [this, idx] { OnTap(idx); });
      tube->onReset.Add(this, [this, idx] { OnRelease(idx); });
    }
}

void MouseTubeController::OnRelease(int tapIdx) { tapped[tapIdx] = false; }

void MouseTubeController::ShowMouse(int idx, bool value) {
  if (idx >= 0 && idx < static_cast<int>(mouses.size()))
    if (Image* mouse = mouses[idx].get()) mouse->SetEnabled(value);
}

void MouseTubeController::OnTap(int tapIdx) {
  // Marked first, so the search cannot choose the tube just pressed. With four tubes, 0 held and 2
  // pressed, the mouse goes to 1 or 3.
  tapped[tapIdx] = true;
  const bool highest = Random::Range(0, 2) == 1;
  const int count = static_cast<int>(tapped.size());
  int target = -1;
  for (int k = 0; k < count; ++k) {
    const int i = highest ? count - 1 - k : k;
    if (!tapped[i]) {
      target = i;
      break;
    }
  }
  if (target < 0) {
    if (Image* caught = finalMouse.get()) caught->SetEnabled(true);
    SetComplete();
    ShowMouse(_currentIdx, false);
    return;
  }
  // Hidden before the new one is shown, so a mouse that stays in its tube ends up visible.
  ShowMouse(_currentIdx, false);
  _currentIdx = target;
  ShowMouse(_currentIdx, true);
}

void MouseTubeController::Describe(Fields<MouseTubeController> f) {
  BaseTrigger::Describe(f);
  f("mouses", &MouseTubeController::mouses);
  f("taps", &MouseTubeController::taps);
  f("finalMouse", &MouseTubeController::finalMouse);
  f("tapped", &MouseTubeController::tapped);
  f("_currentIdx", &MouseTubeController::_currentIdx);
}
