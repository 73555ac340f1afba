#pragma once
// Colour changes when a level trigger completes. Three are triggers themselves and complete when
// their effect has ended, so a level can wait for the fade or the flash. Their routines run on
// their own objects and stop with them; a second completion during a fade starts a second
// routine beside the first.
//
// - BackgroundChange: the main camera's background takes targetColor, at once or by a fade that
//   always starts from white. The colour stays after the component goes, unless the level
//   position has changed by then (it goes back to white). Never completes.
// - SmoothColorChanger: the text's colour (else the image's) fades to finalColor over `duration`,
//   then it completes.
// - LightningEffect: a white full-screen image flashes in and out once per element of
//   `durations` (x: seconds in, y: seconds out); completes one frame after the last flash.
// - ImageTrigger: while `baseTrigger` is complete, `image` shows highlightColor (useColor) and
//   the image on this object lets touches through (disableOnComplete).

#include <vector>

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class Image;
class TextLabel;

class BackgroundChange : public BaseTrigger {
 public:
  Ref<BaseTrigger> waitForTrigger;
  float speed = 1;  // fade per second (1: one second)
  Color targetColor = Color::clear();
  bool initOnAwake = false;    // subscribe when created instead of when started
  bool instantChange = false;  // no fade
  int _lastLevelLoaded = 0;    // the controller's level position when created

  void OnComplete();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<BackgroundChange> f);

 private:
  Routine ChangeColor();
};

class SmoothColorChanger : public BaseTrigger {
 public:
  Ref<BaseTrigger> waitForTrigger;
  Ref<Image> image;
  Ref<TextLabel> text;  // when set, the one that changes
  Color finalColor;
  float duration = 1;  // seconds

  void OnActivate();
  /// The colour of `text` when set, otherwise of `image` (the property `_ColorToChange`).
  Color ColorToChange() const;
  void SetColorToChange(Color color);

  void OnEnable() override;
  void OnDisable() override;
  static void Describe(Fields<SmoothColorChanger> f);

 private:
  Routine SmoothColorChange();
};

class LightningEffect : public BaseTrigger {
 public:
  Ref<BaseTrigger> waitForTrigger;
  Ref<Image> whiteQuad;  // covers the screen
  std::vector<Vector2> durations;  // per flash: x seconds in, y seconds out

  void StartCoroutines();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<LightningEffect> f);

 private:
  Routine MainCoroutine();
  Routine SmoothAlphaChange(float duration, bool increase);
};

class ImageTrigger : public Behaviour {
 public:
  Ref<BaseTrigger> baseTrigger;
  bool useColor = false;
  Color highlightColor;
  bool disableOnComplete = false;
  Ref<Image> image;  // default: the image on this object
  Color _baseColor;
  Ref<Image> _image;  // the image on this object; the one that stops taking touches

  void OnComplete();
  void OnReset();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<ImageTrigger> f);
};
