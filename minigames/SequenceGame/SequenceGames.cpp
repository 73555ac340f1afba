/*
 * Writes tap numbers by looking at state rather than at the event: any complete tap with an empty
 * label is taken to be the new one. The empty label is therefore the sign of "not numbered yet",
 * which is why both components clear all labels at start and after a reset. One is called back by
 * the sequence and uses its index as it is; the other listens to the taps and adds 1. Clearing
 * runs in a routine, a short delay after the reset.
 */
#include "minigames/SequenceGame/SequenceGames.h"

#include <algorithm>
#include <string>

#include "components/input/Tap.h"
#include "components/logic/Sequences.h"
#include "engine/render/TextLabel.h"

namespace {
constexpr float kClearDelay = 0.1f;  // seconds from the reset to the cleared numbers

void ClearTexts(const std::vector<Ref<TextLabel>>& texts) {
  for (const Ref<TextLabel>& t : texts)
    if (TextLabel* label = t.get()) label->SetText("");
}

/// Writes `number` on every item whose tap is complete and whose label is still empty; calls
/// `onNumbered` with each such item's index.
template <class OnNumbered>
void NumberCompleteItems(const std::vector<Ref<Tap>>& taps, const std::vector<Ref<TextLabel>>& texts, int number,
                         OnNumbered onNumbered) {
  // Taps and labels are paired by index, so entries beyond the shorter list are ignored.
  const size_t count = std::min(taps.size(), texts.size());
  for (size_t i = 0; i < count; ++i) {
    const Tap* tap = taps[i].get();
    TextLabel* label = texts[i].get();
    // Skipping filled labels keeps earlier numbers: when the second item gets 2, the first, still
    // complete, keeps its 1.
    if (!tap || !label || !tap->Complete || !label->text.empty()) continue;
    onNumbered(i);
    label->SetText(std::to_string(number));
  }
}
}  // namespace

// ---- SequenceGameController ----

void SequenceGameController::Start() {
  if (SequenceTrigger* s = sequenceTrigger.get()) {
    // This assigns the callback rather than adding to a list. It holds a Ref and checks it on each
    // call, so a call after this component is gone does nothing.
    s->OnUpdateIndexAction = [self = Ref<SequenceGameController>(this)] {
      if (SequenceGameController* c = self.get()) c->OnTap();
    };
    s->onReset.Add(this, &SequenceGameController::OnReset);
  }
  ClearTexts(texts);
  for (const Ref<GameObject>& o : gameObjects)
    if (GameObject* marker = o.get()) marker->SetActive(false);
}

void SequenceGameController::OnTap() {
  const SequenceTrigger* s = sequenceTrigger.get();
  if (!s) return;
  NumberCompleteItems(taps, texts, s->index, [this](size_t i) {
    // The marker list may be shorter than the taps; such an item still gets its number.
    if (i < gameObjects.size())
      if (GameObject* marker = gameObjects[i].get()) marker->SetActive(true);
  });
}

void SequenceGameController::OnReset() { StartRoutine(ResetWithDelay()); }

Routine SequenceGameController::ResetWithDelay() {
  // The guard names this component before the wait, because the code after the wait uses its
  // members.
  co_await RoutineGuard{this};
  co_await Seconds{kClearDelay};
  // Taps and labels have to be undone together: a tap left complete beside an empty label would be
  // numbered at the next step.
  for (const Ref<Tap>& t : taps)
    if (Tap* tap = t.get()) tap->Reset();
  ClearTexts(texts);
  for (const Ref<GameObject>& o : gameObjects)
    if (GameObject* marker = o.get()) marker->SetActive(false);
}

void SequenceGameController::Describe(Fields<SequenceGameController> f) {
  f("sequenceTrigger", &SequenceGameController::sequenceTrigger);
  f("gameObjects", &SequenceGameController::gameObjects);
  f("texts", &SequenceGameController::texts);
  f("taps", &SequenceGameController::taps);
}

// ---- SequenceSoundGameController ----

void SequenceSoundGameController::Start() {
  // The handler is not told which tap fired, so one handler serves them all and the search by
  // empty label finds the item.
  for (const Ref<Tap>& t : taps)
    if (Tap* tap = t.get()) tap->onComplete.Add(this, &SequenceSoundGameController::OnTap);
  if (SequenceTrigger* s = sequenceTrigger.get()) s->onReset.Add(this, &SequenceSoundGameController::OnReset);
  ClearTexts(texts);
}

void SequenceSoundGameController::OnDestroy() {
  for (const Ref<Tap>& t : taps)
    if (Tap* tap = t.get()) tap->onComplete.Remove(this, &SequenceSoundGameController::OnTap);
  if (SequenceTrigger* s = sequenceTrigger.get()) s->onReset.Remove(this, &SequenceSoundGameController::OnReset);
}

void SequenceSoundGameController::OnTap() {
  const SequenceTrigger* s = sequenceTrigger.get();
  if (!s) return;
  // On the third tap the sequence still stands at 2, so the label gets 3.
  NumberCompleteItems(taps, texts, s->index + 1, [](size_t) {});
}

void SequenceSoundGameController::OnReset() { StartRoutine(ResetWithDelay()); }

// Clears only the labels, and leaves the state of the taps alone.
Routine SequenceSoundGameController::ResetWithDelay() {
  co_await RoutineGuard{this};
  co_await Seconds{kClearDelay};
  ClearTexts(texts);
}

void SequenceSoundGameController::Describe(Fields<SequenceSoundGameController> f) {
  f("sequenceTrigger", &SequenceSoundGameController::sequenceTrigger);
  f("texts", &SequenceSoundGameController::texts);
  f("taps", &SequenceSoundGameController::taps);
}
