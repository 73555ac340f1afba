#pragma once
// Level components that watch one condition each.
//
// - ErrorReciverOr: an error zone. A target let go within `radius` counts one level error,
//   with the error mark at the zone; once the target has lain still, and `waitForError` seconds
//   later, the zone re-arms for it and resets (its observers see a reset after each error). It
//   never completes.
// - FindText: one frame after it starts, finds the highlight's own text inside the searched
//   label and places the highlight over it (as the searched label's child), then completes.
// - ScaleOnAudio: each press of a hardware volume button moves a value by `speed`; the object's
//   scale follows it, and the trigger is complete while the value is at `targetValue`. The
//   device volume is put back after every press.

#include <vector>

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class TextLabel;

class ErrorReciverOr : public BaseTrigger {
 public:
  float radius = 10;  // world units
  std::vector<Ref<GameObject>> targets;
  bool needDeactiveTargetForComplete = false;  // count a target only once it is let go
  std::vector<bool> completes;  // per target: its error cycle is under way
  float waitForError = 1;       // seconds of stillness wait before re-arming

  void Start() override;
  void Update() override;
  static void Describe(Fields<ErrorReciverOr> f);

 private:
  Routine ErrorCycle(Ref<GameObject> target);
};

class FindText : public BaseTrigger {
 public:
  Ref<TextLabel> textToFind;    // the highlight; its own text is the word
  Ref<TextLabel> searchedText;  // the text searched

  /// Finds the word and places the highlight; nothing when complete or when it does not occur.
  void OnActivate();

  void Start() override;
  static void Describe(Fields<FindText> f);

 private:
  Routine ActivateNextFrame();
};

class ScaleOnAudio : public BaseTrigger {
 public:
  Vector3 startScale;
  Vector3 endScale;
  float speed = 0.25f;      // per press
  float startValue = 0;     // the moving value, 0..1
  float targetValue = 1;
  float _lastVolume = 0;    // fraction of the device maximum

  void Start() override;
  void Update() override;
  static void Describe(Fields<ScaleOnAudio> f);
};
