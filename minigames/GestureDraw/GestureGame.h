#pragma once
// Drawing a shape with the finger.
//
// - GestureTrigger: listens to the drawing area among its children; a drawing recognised as its
//   pattern (any recognised pattern when idGesture is empty) shows and hides its objects and
//   completes.
// - GestureGameController: hands its recognizer and scoreToAccept to every drawing area; the first
//   gesture trigger to complete stops all drawing, and the controller completes completeDelay
//   seconds later. ShowHint (for a hint button) lays the dots of the recognizer's first pattern
//   over the first gesture trigger, a new set per call.

#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class GameObject;
class GestureDrawDetector;
class GestureRecognizer;
class RectTransform;
struct GestureResult;

class GestureTrigger : public BaseTrigger {
 public:
  std::string idGesture;  // empty: any recognised pattern
  std::vector<Ref<GameObject>> showObjects;
  std::vector<Ref<GameObject>> hideObjects;
  Ref<GestureDrawDetector> _drawDetector;  // the one among the descendants, found at the start
  Ref<RectTransform> _rectTransform;       // the trigger's own, cached at the start

  void OnRecognize(const GestureResult& result);

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<GestureTrigger> f);
};

class GestureGameController : public BaseTrigger {
 public:
  std::vector<Ref<GestureDrawDetector>> drawDetectors;
  std::vector<Ref<GestureTrigger>> gestureTriggers;
  Ref<GestureRecognizer> recognizer;  // its first pattern is the hint's
  float scoreToAccept = 0;
  float completeDelay = 1;  // seconds
  Ref<GameObject> hintPrefab;  // one hint dot

  /// Every drawing area gets the recognizer and scoreToAccept.
  void SetRecognizePatterns();
  /// Subscribes OnComplete to every gesture trigger.
  void SetGestureTriggerEvents();
  /// A gesture trigger completed: no more strokes, and the controller completes after the delay.
  void OnComplete();
  void ShowHint();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<GestureGameController> f);

 private:
  Routine SetCompleteDelayed();
};
