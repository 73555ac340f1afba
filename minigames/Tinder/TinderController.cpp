/*
 * Turns the ring by passing sprites and angles between fixed places; the objects themselves never
 * move. The judge reads just one thing from the ring, its Step, and compares it when a tap
 * completes. A swipe leaves a flag that the next tap uses up, so the swipe has to complete before
 * the tap that ends the same gesture.
 */
#include "minigames/Tinder/TinderController.h"

#include "components/input/SwipeTrigger.h"
#include "components/input/Tap.h"
#include "engine/render/SpriteRenderer.h"
#include "game/BaseLevel.h"

// ---- ImageSequencer ----

void ImageSequencer::Start() {
  _transforms.clear();
  // A missing image still gets a null entry, so an index means the same place in both lists.
  for (const Ref<SpriteRenderer>& image : images) _transforms.push_back(image ? image->transform() : nullptr);
  if (BaseTrigger* t = waitForTrigger.get()) t->onComplete.Add(this, &ImageSequencer::Sequence);
}

void ImageSequencer::OnDestroy() {
  if (BaseTrigger* t = waitForTrigger.get()) t->onComplete.Remove(this, &ImageSequencer::Sequence);
}

void ImageSequencer::Sequence() {
  const size_t count = images.size();
  if (count == 0) return;
  // If `images` no longer matches the cache in size, the transforms are read from the images
  // instead.
  const bool cached = _transforms.size() == count;
  auto place = [&](size_t i) -> Transform* {
    if (cached) return _transforms[i].get();
    return images[i] ? images[i]->transform() : nullptr;
  };
  // The loop overwrites place 0 first, so the front's sprite and angles are saved here for the
  // last place. Pictures A B C become B C A.
  SpriteRenderer* front = images[0].get();
  const std::shared_ptr<Sprite> frontSprite = front ? front->sprite : nullptr;
  const Vector3 frontAngles = place(0) ? place(0)->localEulerAngles() : Vector3::zero();
  // Front to back, so that each place reads its successor before that one is overwritten.
  for (size_t i = 0; i + 1 < count; ++i) {
    SpriteRenderer* here = images[i].get();
    const SpriteRenderer* next = images[i + 1].get();
    if (here) here->sprite = next ? next->sprite : nullptr;
    if (Transform* t = place(i)) t->SetLocalEulerAngles(place(i + 1) ? place(i + 1)->localEulerAngles() : Vector3::zero());
  }
  if (SpriteRenderer* last = images[count - 1].get()) last->sprite = frontSprite;
  if (Transform* t = place(count - 1)) t->SetLocalEulerAngles(frontAngles);
  // With three places Step runs 0, 1, 2, 0, so a full turn brings the same count back with the
  // same picture.
  Step = (Step + 1) % static_cast<int>(count);
}

void ImageSequencer::Describe(Fields<ImageSequencer> f) {
  BaseTrigger::Describe(f);
  f("waitForTrigger", &ImageSequencer::waitForTrigger);
  f("images", &ImageSequencer::images);
  f("Step", &ImageSequencer::Step);
}

// ---- TinderController ----

void TinderController::Start() {
  if (Tap* t = tap.get()) t->onComplete.Add(this, &TinderController::OnTap);
  if (SwipeTrigger* s = swipe.get()) s->onComplete.Add(this, &TinderController::OnSwipe);
  if (BaseTrigger* c = completeTrigger.get())
    c->onComplete.Add(this, &TinderController::SetCanBeCompleted);
  else
    _canBeCompleted = true;
}

void TinderController::OnDestroy() {
  if (Tap* t = tap.get()) t->onComplete.Remove(this, &TinderController::OnTap);
  if (SwipeTrigger* s = swipe.get()) s->onComplete.Remove(this, &TinderController::OnSwipe);
  if (BaseTrigger* c = completeTrigger.get()) c->onComplete.Remove(this, &TinderController::SetCanBeCompleted);
}

void TinderController::OnSwipe() { _swipeTriggered = true; }

void TinderController::SetCanBeCompleted() { _canBeCompleted = true; }

void TinderController::OnTap() {
  const bool swiped = _swipeTriggered;
  // Cleared before the return, so a swipe cancels one tap and the next one counts again.
  _swipeTriggered = false;
  if (swiped) return;  // the tap ended a swipe
  // Comes before the verdict, so a wrong choice shows these objects too.
  for (const Ref<GameObject>& o : enableOnTap)
    if (GameObject* shown = o.get()) shown->SetActive(true);
  const ImageSequencer* ring = sequencer.get();
  // The right picture tapped before `completeTrigger` has completed counts as wrong, and so does
  // any tap without a sequencer.
  if (ring && correctIndex == ring->Step && _canBeCompleted) {
    SetComplete();
    return;
  }
  if (BaseLevel* level = baseLevel ? baseLevel.get() : GetBaseLevel()) level->OnRestart();
}

void TinderController::Describe(Fields<TinderController> f) {
  BaseTrigger::Describe(f);
  f("sequencer", &TinderController::sequencer);
  f("tap", &TinderController::tap);
  f("swipe", &TinderController::swipe);
  f("correctIndex", &TinderController::correctIndex);
  f("baseLevel", &TinderController::baseLevel);
  f("completeTrigger", &TinderController::completeTrigger);
  f("enableOnTap", &TinderController::enableOnTap);
  f("_swipeTriggered", &TinderController::_swipeTriggered);
  f("_canBeCompleted", &TinderController::_canBeCompleted);
}
