#pragma once
// Numbers on the items of a tap-in-order level. A SequenceTrigger over the items' taps judges
// the order; these components only write each tapped item's place in it and clear the numbers a
// moment after the sequence is reset (a wrong tap resets it). Neither completes or fails anything.

#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Component.h"
#include "engine/data/Fields.h"

class SequenceTrigger;
class Tap;
class TextLabel;

/// Numbers each tapped item and shows its marker; on a reset of the sequence, 0.1 s later,
/// clears the numbers, hides the markers and makes the taps tappable again.
class SequenceGameController : public Behaviour {
 public:
  Ref<SequenceTrigger> sequenceTrigger;
  std::vector<Ref<GameObject>> gameObjects;  // one marker per item
  std::vector<Ref<TextLabel>> texts;         // one label per item
  std::vector<Ref<Tap>> taps;                // the items, in the order of `texts`

  /// Each time the sequence takes a step: every complete tap whose label is still empty gets its
  /// marker and the sequence's index (1 for the first step).
  void OnTap();
  void OnReset();

  void Start() override;
  static void Describe(Fields<SequenceGameController> f);

 private:
  Routine ResetWithDelay();
};

/// Numbers each tapped item only. Its handler on a tap must run before the sequence counts that
/// tap, so it writes the sequence's index + 1: put it before the SequenceTrigger in the level.
class SequenceSoundGameController : public Behaviour {
 public:
  Ref<SequenceTrigger> sequenceTrigger;
  std::vector<Ref<TextLabel>> texts;
  std::vector<Ref<Tap>> taps;

  void OnTap();
  void OnReset();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<SequenceSoundGameController> f);

 private:
  Routine ResetWithDelay();
};
