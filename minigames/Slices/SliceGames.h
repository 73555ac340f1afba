#pragma once
// Pie filling: one pie of one to three of six slice positions is on the table at a time; the
// player taps a plate to send it there. A plate takes only a pie none of whose slices it holds
// and adds them to its own; a plate with all six wins. A new pie that fits no plate restarts the
// level.
//
// - SlicePrefab: a pie, or a plate's display of the slices it holds (initEmpty). Its slice
//   pictures are the objects below it, one per position.
// - SliceReciver: a plate, a Reciver fed by the Tap on its own object. Each fitting plate is
//   offered the pie; a tap claims it (`IsMagneting`), makes it the receiver's target, and the
//   receiver takes it in by its own rules. Receiving adds the slices to the display, destroys the
//   pie and pulses the plate's completion.
// - SlicesGameController: makes a pie from `slicesPrefab` at start and after every plate's
//   pulse, offers it a frame later (once the pie has drawn its slices), and completes when a
//   plate is full.
//
// An offer is held weakly: a plate whose offered pie was taken in elsewhere, or destroyed in any
// other way, counts as offered none and ignores its taps.

#include <vector>

#include "components/receivers/Reciver.h"
#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class Tap;

/// A pie, or a plate's display of collected slices.
class SlicePrefab : public Behaviour {
 public:
  int sliceCapacity = 6;  // slice positions per pie
  int maxSliceCount = 3;  // most slices a generated pie has
  bool initEmpty = false;
  std::vector<Ref<GameObject>> _children;  // one slice picture per position
  std::vector<int> _childrenIndices;       // the positions present
  bool IsMagneting = false;                // claimed by a plate

  const std::vector<int>& ChildrenIndices() const { return _childrenIndices; }
  /// Stores the positions and shows slice picture i exactly when i is among them.
  void SetChildrenIndices(std::vector<int> indices);

  /// Collects the slice pictures (every object below the pie, hidden) and, unless initEmpty,
  /// draws the pie's slices.
  void Init();
  /// One to maxSliceCount distinct positions from the engine's Random, in the order drawn: one
  /// slice with odds 5/8, two 2/8, three 1/8 with the defaults. Never empty.
  std::vector<int> GenerateSlicesIndices() const;

  void Start() override { Init(); }
  static void Describe(Fields<SlicePrefab> f);
};

/// A plate: takes in the pie it was offered when tapped, if nobody claimed it first.
class SliceReciver : public Reciver {
 public:
  Ref<SlicePrefab> _dummySlice;  // the display among the plate's descendants
  Ref<Tap> _tap;                 // on the plate's own object
  Ref<SlicePrefab> _nextTarget;  // the pie offered to this plate
  Event<> onAllSlicesCollected;

  void PrepareTarget(GameObject* target);
  /// Claims the offered pie and makes it the target, unless none is offered or it is claimed.
  void StartMagneting();
  /// The display and the pie have no position in common.
  bool IsSliceComplementary(const SlicePrefab* newSlice) const;
  /// Adds the pie's positions to the display; six of them raise onAllSlicesCollected.
  void OnSliceRecived();

  void Start() override;
  void OnDestroy() override;
  /// The pie has arrived: hidden, added, destroyed; then the receiver's completion as a pulse.
  void SetComplete() override;
  static void Describe(Fields<SliceReciver> f);
};

/// The pie game: one pie at a time until a plate is full or a pie fits nowhere.
class SlicesGameController : public BaseTrigger {
 public:
  Ref<SlicePrefab> slicesPrefab;     // the pie template, kept inactive
  std::vector<Ref<SliceReciver>> recivers;

  void CreateNewSlices();
  /// Makes a pie, waits a frame, offers it to every plate it fits, or restarts the level.
  Routine EnumCreateNewSlices();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<SlicesGameController> f);

 private:
  void Subscribe(bool add);
};
