/*
 * Completes a level when the player draws a wanted gesture. Each GestureTrigger listens to the
 * detector it finds beneath it, filters the results and completes on a match.
 * GestureGameController gives its listed detectors one common recognizer and score, and listens
 * for the completion of its triggers. The first trigger to complete is enough: the detectors are
 * switched off and the controller itself completes after completeDelay.
 */
#include "minigames/GestureDraw/GestureGame.h"

#include "components/input/GestureDraw.h"
#include "engine/core/Debug.h"
#include "engine/data/Template.h"
#include "engine/render/RectTransform.h"

// ---- GestureTrigger ----

void GestureTrigger::Start() {
  _rectTransform = GetComponent<RectTransform>();
  // The argument true extends the search to inactive children, so a detector that is still hidden
  // at this point is found as well.
  _drawDetector = GetComponentInChildren<GestureDrawDetector>(true);
  if (GestureDrawDetector* detector = _drawDetector.get()) detector->onRecognize.Add(this, &GestureTrigger::OnRecognize);
}

void GestureTrigger::OnDestroy() {
  // Undoes the subscription made in Start with the same object and method, so the detector is not
  // left calling a destroyed trigger.
  if (GestureDrawDetector* detector = _drawDetector.get())
    detector->onRecognize.Remove(this, &GestureTrigger::OnRecognize);
}

void GestureTrigger::OnRecognize(const GestureResult& result) {
  Debug::LogFormat("On recognize {0}", result.ToString());
  // An empty result has to be dropped before the id test, because a trigger without an idGesture
  // accepts every result that gets past this line.
  if (result.empty) return;
  if (!idGesture.empty() && result.id != idGesture) return;
  for (const Ref<GameObject>& o : showObjects)
    if (GameObject* shown = o.get()) shown->SetActive(true);
  for (const Ref<GameObject>& o : hideObjects)
    if (GameObject* hidden = o.get()) hidden->SetActive(false);
  // Completion comes last, so whoever listens to it finds the objects already shown and hidden.
  SetComplete();
}

void GestureTrigger::Describe(Fields<GestureTrigger> f) {
  BaseTrigger::Describe(f);
  f("idGesture", &GestureTrigger::idGesture)("showObjects", &GestureTrigger::showObjects);
  f("hideObjects", &GestureTrigger::hideObjects);
  f("_drawDetector", &GestureTrigger::_drawDetector)("_rectTransform", &GestureTrigger::_rectTransform);
}

// ---- GestureGameController ----

void GestureGameController::Start() {
  SetRecognizePatterns();
  SetGestureTriggerEvents();
}

void GestureGameController::OnDestroy() {
  for (const Ref<GestureTrigger>& t : gestureTriggers)
    if (GestureTrigger* trigger = t.get()) trigger->onComplete.Remove(this, &GestureGameController::OnComplete);
}

void GestureGameController::SetRecognizePatterns() {
  for (const Ref<GestureDrawDetector>& d : drawDetectors)
    if (GestureDrawDetector* detector = d.get()) {
      // Replaces whatever recognizer and threshold the detector had, so the controller's values
      // win for every detector in its list.
      detector->recognizer = recognizer;
      detector->scoreToAccept = scoreToAccept;
    }
}

void GestureGameController::SetGestureTriggerEvents() {
  for (const Ref<GestureTrigger>& t : gestureTriggers)
    if (GestureTrigger* trigger = t.get()) trigger->onComplete.Add(this, &GestureGameController::OnComplete);
}

void GestureGameController::OnComplete() {
  if (Complete) return;
  // Drawing is switched off at once rather than after the delay.
  for (const Ref<GestureDrawDetector>& d : drawDetectors)
    if (GestureDrawDetector* detector = d.get()) detector->SetEnabled(false);
  StartRoutine(SetCompleteDelayed());
}

Routine GestureGameController::SetCompleteDelayed() {
  co_await RoutineGuard{this};
  co_await Seconds{completeDelay};
  SetComplete();
}

// Draws the first pattern of the recognizer as dots over the first trigger's area. Other patterns
// and triggers are not considered, so the order of both lists decides which hint appears.
void GestureGameController::ShowHint() {
  const GestureRecognizer* r = recognizer.get();
  if (!r || r->patterns.empty()) {
    Debug::LogError("GesturePattern not found for " + gameObject()->name);
    return;
  }
  // The list is tested first because front() on an empty vector is undefined.
  GestureTrigger* trigger = gestureTriggers.empty() ? nullptr : gestureTriggers.front().get();
  RectTransform* area = trigger ? trigger->GetComponent<RectTransform>() : nullptr;
  GameObject* dot = hintPrefab.get();
  if (!area || !dot) {
    Debug::LogError("Gesture hint has no trigger or dot on " + gameObject()->name);
    return;
  }
  const Rect rect = area->rect();
  for (const auto& line : r->patterns.front().lines)
    for (const Vector2& p : line) {
      GameObject* copy = Instantiate(dot, trigger->transform());
      // Activating the copy lets the dot it is made from stay inactive in the scene.
      copy->SetActive(true);
      // Pattern points run from 0 to 1 with 0.5 as the middle, and are scaled to the area about
      // its local origin. In an area 200 wide and 100 high, the point (0.75, 0.5) lands at (50, 0)
      // and (0, 1) at (-100, 50).
      copy->transform()->SetLocalPosition({(p.x - 0.5f) * rect.width, (p.y - 0.5f) * rect.height, 0});
    }
}

void GestureGameController::Describe(Fields<GestureGameController> f) {
  BaseTrigger::Describe(f);
  f("drawDetectors", &GestureGameController::drawDetectors)("gestureTriggers", &GestureGameController::gestureTriggers);
  f("recognizer", &GestureGameController::recognizer)("scoreToAccept", &GestureGameController::scoreToAccept);
  f("completeDelay", &GestureGameController::completeDelay)("hintPrefab", &GestureGameController::hintPrefab);
  f.method("ShowHint", &GestureGameController::ShowHint);
}
