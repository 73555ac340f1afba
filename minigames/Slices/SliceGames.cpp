/*
 * Runs the pie game as a loop. The controller creates a pie, waits a frame and offers it to each
 * plate whose display shares no position with it. A tap makes the pie that plate's target, the
 * plate's SetComplete merges it into the display, and the plate's completion makes the controller
 * create the next pie. Slice sets are plain lists of position indices without duplicates, so a
 * list's size is the number of slices.
 */
#include "minigames/Slices/SliceGames.h"

#include <algorithm>

#include "components/input/Tap.h"
#include "engine/core/Random.h"
#include "engine/data/Template.h"
#include "game/BaseLevel.h"
#include "game/GameController.h"

namespace {
bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

// ---- SlicePrefab ----

void SlicePrefab::SetChildrenIndices(std::vector<int> indices) {
  _childrenIndices = std::move(indices);
  // Reads the stored list, because `indices` has been moved from. Both bounds are needed: this may
  // run before Init has filled `_children`.
  for (int i = 0; i < sliceCapacity && i < static_cast<int>(_children.size()); ++i)
    if (GameObject* slice = _children[i].get()) slice->SetActive(Contains(_childrenIndices, i));
}

void SlicePrefab::Init() {
  // A negative capacity is raised to 0, since the cast to size_t would turn it into a huge size.
  _children.assign(static_cast<size_t>(std::max(sliceCapacity, 0)), Ref<GameObject>{});
  size_t next = 0;
  // The pie's own transform is skipped, or the pie would hide itself. Objects beyond the capacity
  // are hidden too but get no position.
  for (Transform* t : GetComponentsInChildren<Transform>(true)) {
    if (t == transform()) continue;
    if (next < _children.size()) _children[next++] = t->gameObject();
    t->gameObject()->SetActive(false);
  }
  // Comes after the loop, which hides everything; the drawn slices are then shown again.
  if (!initEmpty) SetChildrenIndices(GenerateSlicesIndices());
}

// The number of slices is drawn from a weighted list. With a maximum of 3 the loop adds 1, 1, 1,
// 2, 2, 3 and the next line two more 1s, eight entries in all. Those two also keep the list from
// being empty when the maximum is 0.
std::vector<int> SlicePrefab::GenerateSlicesIndices() const {
  std::vector<int> counts;
  for (int i = 1; i <= maxSliceCount; ++i) counts.insert(counts.end(), maxSliceCount - i + 1, i);
  counts.insert(counts.end(), 2, 1);
  const int count = counts[Random::Range(0, static_cast<int>(counts.size()))];
  std::vector<int> indices;
  for (int slice = 0; slice < count; ++slice)
    for (int draw = 0; draw < 100; ++draw) {
      const int position = Random::Range(0, sliceCapacity);
      if (Contains(indices, position)) continue;
      indices.push_back(position);
      break;
    }
  if (indices.empty()) indices.push_back(0);
  return indices;
}

void SlicePrefab::Describe(Fields<SlicePrefab> f) {
  f("sliceCapacity", &SlicePrefab::sliceCapacity);
  f("maxSliceCount", &SlicePrefab::maxSliceCount);
  f("initEmpty", &SlicePrefab::initEmpty);
  f("_children", &SlicePrefab::_children);
  f("_childrenIndices", &SlicePrefab::_childrenIndices);
  f("IsMagneting", &SlicePrefab::IsMagneting);
}

// ---- SliceReciver ----

void SliceReciver::Start() {
  for (SlicePrefab* display : GetComponentsInChildren<SlicePrefab>(true))
    if (display->gameObject() != gameObject()) {
      _dummySlice = display;
      break;
    }
  _tap = GetComponent<Tap>();
  if (Tap* tap = _tap.get()) tap->onComplete.Add(this, &SliceReciver::StartMagneting);
  Reciver::Start();
}

void SliceReciver::OnDestroy() {
  if (Tap* tap = _tap.get()) tap->onComplete.Remove(this, &SliceReciver::StartMagneting);
}

void SliceReciver::PrepareTarget(GameObject* target) {
  // A null target withdraws the offer.
  _nextTarget = target ? target->GetComponent<SlicePrefab>() : nullptr;
}

void SliceReciver::StartMagneting() {
  SlicePrefab* pie = _nextTarget.get();
  // The claim is stored on the pie, which several plates may have been offered, so the first tap
  // wins and later taps on any plate do nothing.
  if (!pie || pie->IsMagneting) return;
  pie->IsMagneting = true;
  target = pie->gameObject();
}

// A display with 0, 1, 4 refuses a pie with 2, 4 and accepts one with 2, 3. An empty display
// accepts any pie, and a plate without a display is never offered one.
bool SliceReciver::IsSliceComplementary(const SlicePrefab* newSlice) const {
  const SlicePrefab* display = _dummySlice.get();
  if (!newSlice || !display) return false;
  for (int position : newSlice->ChildrenIndices())
    if (Contains(display->ChildrenIndices(), position)) return false;
  return true;
}

void SliceReciver::OnSliceRecived() {
  SlicePrefab* display = _dummySlice.get();
  const SlicePrefab* pie = target ? target->GetComponent<SlicePrefab>() : nullptr;
  if (!display || !pie) return;
  // Works on a copy and skips positions already present, so the size tested below counts distinct
  // slices: 0, 1, 4 joined with 2, 3, 5 gives 6.
  std::vector<int> merged = display->ChildrenIndices();
  for (int position : pie->ChildrenIndices())
    if (!Contains(merged, position)) merged.push_back(position);
  display->SetChildrenIndices(std::move(merged));
  if (display->ChildrenIndices().size() == 6) onAllSlicesCollected.Invoke();
}

// The order matters: OnSliceRecived reads the pie through `target`, so the pie is destroyed only
// afterwards. The final Reset readies the plate for the next pie.
void SliceReciver::SetComplete() {
  if (GameObject* pie = target.get()) {
    pie->SetActive(false);
    OnSliceRecived();
    Object::Destroy(pie);
  }
  Reciver::SetComplete();
  Reset();
}

void SliceReciver::Describe(Fields<SliceReciver> f) {
  Reciver::Describe(f);
  f("_dummySlice", &SliceReciver::_dummySlice);
  f("_tap", &SliceReciver::_tap);
  f("_nextTarget", &SliceReciver::_nextTarget);
}

// ---- SlicesGameController ----

void SlicesGameController::Start() {
  Subscribe(true);
  // The first pie is made here because no plate has completed yet to ask for one.
  StartRoutine(EnumCreateNewSlices());
}

void SlicesGameController::OnDestroy() { Subscribe(false); }

void SlicesGameController::Subscribe(bool add) {
  // The handler is a BaseTrigger method, so the object is passed as that type. Adding and removing
  // must name the same pair.
  auto* self = static_cast<BaseTrigger*>(this);
  for (const Ref<SliceReciver>& ref : recivers)
    if (SliceReciver* plate = ref.get()) {
      if (add) {
        plate->onComplete.Add(this, &SlicesGameController::CreateNewSlices);
        plate->onAllSlicesCollected.Add(self, &BaseTrigger::SetComplete);
      } else {
        plate->onComplete.Remove(this, &SlicesGameController::CreateNewSlices);
        plate->onAllSlicesCollected.Remove(self, &BaseTrigger::SetComplete);
      }
    }
}

void SlicesGameController::CreateNewSlices() { StartRoutine(EnumCreateNewSlices()); }

Routine SlicesGameController::EnumCreateNewSlices() {
  SlicePrefab* original = slicesPrefab.get();
  if (!original) co_return;
  SlicePrefab* pie = Instantiate(original, transform());
  pie->gameObject()->SetActive(true);
  co_await RoutineGuard{pie};
  // Without this wait the pie's list could still be empty, and an empty list has nothing in common
  // with any plate, so the pie would seem to fit everywhere.
  co_await NextFrame{};
  bool offered = false;
  for (const Ref<SliceReciver>& ref : recivers)
    if (SliceReciver* plate = ref.get(); plate && plate->IsSliceComplementary(pie)) {
      plate->PrepareTarget(pie->gameObject());
      offered = true;
    }
  // One fitting plate is enough to go on; the restart below is for a pie that none can take.
  if (offered) co_return;
  const GameController* controller = GameController::instance.get();
  if (BaseLevel* level = controller ? controller->currentLevel.get() : nullptr) level->OnRestart();
}

void SlicesGameController::Describe(Fields<SlicesGameController> f) {
  BaseTrigger::Describe(f);
  f("slicesPrefab", &SlicesGameController::slicesPrefab);
  f("recivers", &SlicesGameController::recivers);
}
