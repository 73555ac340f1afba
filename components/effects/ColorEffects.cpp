/*
 * Listens to a watched trigger's onComplete and answers by writing colours, either at once or from
 * a routine that takes one step a frame. The handler is added in Awake, Start or OnEnable, and the
 * same object and method are removed in OnDestroy or OnDisable. A handler gets no data from the
 * trigger, so what a fade needs comes from the component's own fields. Images, labels and cameras
 * are looked up again at each use and skipped when null, so a routine runs to its end even if its
 * picture goes.
 */
#include "components/effects/ColorEffects.h"

#include "engine/core/Core.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/TextLabel.h"
#include "game/GameController.h"

// BackgroundChange

void BackgroundChange::Awake() {
  // The baseline that OnDestroy compares with; without a controller the field keeps the value it
  // had.
  if (GameController* controller = GameController::instance.get()) _lastLevelLoaded = controller->_levelIndex;
  if (initOnAwake)
    if (BaseTrigger* watched = waitForTrigger.get()) watched->onComplete.Add(this, &BackgroundChange::OnComplete);
}

void BackgroundChange::Start() {
  // The mirror of the test in Awake, so one of the two subscribes and a completion runs the
  // handler once. A flag changed between the two calls would give two subscriptions or none.
  if (!initOnAwake)
    if (BaseTrigger* watched = waitForTrigger.get()) watched->onComplete.Add(this, &BackgroundChange::OnComplete);
}

void BackgroundChange::OnComplete() {
  if (!instantChange) {
    StartRoutine(ChangeColor());
    return;
  }
  if (Camera* camera = Camera::main()) camera->backgroundColor = targetColor;
}

Routine BackgroundChange::ChangeColor() {
  float p = 0;
  do {
    // p moves before the first write, so the first frame already holds some of the target colour.
    // At speed 1 and 0.25 s a frame the writes use 0.25, 0.5, 0.75 and 1. Speed has to be above 0
    // for p to reach 1 and end the loop.
    p += Time::deltaTime * speed;
    if (Camera* camera = Camera::main()) camera->backgroundColor = Color::Lerp(Color::white(), targetColor, p);
    co_await NextFrame{};
  } while (p < 1);
}

void BackgroundChange::OnDestroy() {
  if (BaseTrigger* watched = waitForTrigger.get()) watched->onComplete.Remove(this, &BackgroundChange::OnComplete);
  Camera* camera = Camera::main();
  GameController* controller = GameController::instance.get();
  // A level position of 4 at creation and 5 now turns the background white; still 4, as when only
  // this object is removed, leaves the colour alone.
  if (camera && controller && controller->_levelIndex != _lastLevelLoaded) camera->backgroundColor = Color::white();
}

void BackgroundChange::Describe(Fields<BackgroundChange> f) {
  BaseTrigger::Describe(f);
  f("waitForTrigger", &BackgroundChange::waitForTrigger);
  f("speed", &BackgroundChange::speed);
  f("targetColor", &BackgroundChange::targetColor);
  f("initOnAwake", &BackgroundChange::initOnAwake);
  f("instantChange", &BackgroundChange::instantChange);
  f("_lastLevelLoaded", &BackgroundChange::_lastLevelLoaded);
  f.method("OnComplete", &BackgroundChange::OnComplete);
}

// SmoothColorChanger

Color SmoothColorChanger::ColorToChange() const {
  if (TextLabel* label = text.get()) return label->color;
  if (Image* picture = image.get()) return picture->color;
  return Color::clear();
}

void SmoothColorChanger::SetColorToChange(Color color) {
  // Picks its target in the same order as ColorToChange, text before image, so a fade starts from
  // the colour it then overwrites. With neither set, nothing is written.
  if (TextLabel* label = text.get())
    label->color = color;
  else if (Image* picture = image.get())
    picture->color = color;
}

void SmoothColorChanger::OnEnable() {
  // Paired with OnDisable, so a completion that comes while the component is disabled starts no
  // fade, and enabling again does not add a second subscription.
  if (BaseTrigger* watched = waitForTrigger.get()) watched->onComplete.Add(this, &SmoothColorChanger::OnActivate);
}

void SmoothColorChanger::OnDisable() {
  if (BaseTrigger* watched = waitForTrigger.get()) watched->onComplete.Remove(this, &SmoothColorChanger::OnActivate);
}

void SmoothColorChanger::OnActivate() { StartRoutine(SmoothColorChange()); }

Routine SmoothColorChanger::SmoothColorChange() {
  // Read once, so the blend runs between two fixed ends; reading the current colour at each step
  // would bend the fade.
  const Color start = ColorToChange();
  for (float t = 0; t < duration; t += Time::deltaTime) {
    // With duration 1 and frames of 0.25 s the weights are 0, 0.25, 0.5 and 0.75. A duration of 0
    // skips the loop, so there is no division by it.
    SetColorToChange(Color::Lerp(start, finalColor, t / duration));
    co_await NextFrame{};
  }
  // The loop stops short of weight 1, so the exact final colour is written here, before
  // SetComplete, and listeners find it in place.
  SetColorToChange(finalColor);
  SetComplete();
}

void SmoothColorChanger::Describe(Fields<SmoothColorChanger> f) {
  BaseTrigger::Describe(f);
  f("waitForTrigger", &SmoothColorChanger::waitForTrigger);
  f("image", &SmoothColorChanger::image);
  f("text", &SmoothColorChanger::text);
  f("finalColor", &SmoothColorChanger::finalColor);
  f("duration", &SmoothColorChanger::duration);
  f.method("OnActivate", &SmoothColorChanger::OnActivate);
}

// LightningEffect

void LightningEffect::Start() {
  if (BaseTrigger* watched = waitForTrigger.get()) watched->onComplete.Add(this, &LightningEffect::StartCoroutines);
}

void LightningEffect::StartCoroutines() { StartRoutine(MainCoroutine()); }

Routine LightningEffect::MainCoroutine() {
  // A copy, because the loop is suspended for many frames and a change to `durations` in that time
  // would otherwise invalidate its iterators.
  const std::vector<Vector2> flashes = durations;
  for (const Vector2& flash : flashes) {
    // Each wait lasts until the inner routine has ended, so rise and fall never overlap. An
    // element of (0.1, 0.3) brightens for 0.1 s and then fades for 0.3 s.
    co_await SmoothAlphaChange(flash.x, true);
    co_await SmoothAlphaChange(flash.y, false);
  }
  // Also reached when `durations` is empty, so completion still comes a frame later and not inside
  // the call that started the routine.
  co_await NextFrame{};
  SetComplete();
}

Routine LightningEffect::SmoothAlphaChange(float duration, bool increase) {
  for (float t = 0; t < duration; t += Time::deltaTime) {
    const float a = t / duration;
    if (Image* quad = whiteQuad.get()) quad->color = {1, 1, 1, increase ? a : 1 - a};
    co_await NextFrame{};
  }
  // Writes the end value the loop stops short of, and the sole value when the duration is 0. After
  // a fall it leaves alpha at 0, so no faint white remains.
  if (Image* quad = whiteQuad.get()) quad->color = {1, 1, 1, increase ? 1.0f : 0.0f};
}

void LightningEffect::OnDestroy() {
  if (BaseTrigger* watched = waitForTrigger.get()) watched->onComplete.Remove(this, &LightningEffect::StartCoroutines);
}

void LightningEffect::Describe(Fields<LightningEffect> f) {
  BaseTrigger::Describe(f);
  f("waitForTrigger", &LightningEffect::waitForTrigger);
  f("whiteQuad", &LightningEffect::whiteQuad);
  f("durations", &LightningEffect::durations);
  f.method("StartCoroutines", &LightningEffect::StartCoroutines);
}

// ImageTrigger

void ImageTrigger::Start() {
  _image = GetComponent<Image>();
  if (!image) image = _image;
  // Has to follow the default for `image` above, or the base colour of the object's own image
  // would be missed, and to precede the subscriptions, so OnReset has a colour to return to.
  if (Image* picture = image.get(); picture && useColor) _baseColor = picture->color;
  if (BaseTrigger* watched = baseTrigger.get()) {
    watched->onComplete.Add(this, &ImageTrigger::OnComplete);
    watched->onReset.Add(this, &ImageTrigger::OnReset);
  }
}

void ImageTrigger::OnComplete() {
  if (Image* picture = image.get(); picture && useColor) picture->color = highlightColor;
  // The colour goes to `image` but the touch switch to `_image`; when `image` is set to another
  // object's picture, the two lines act on different images.
  if (Image* own = _image.get(); own && disableOnComplete) own->raycastTarget = false;
}

void ImageTrigger::OnReset() {
  // Returns to the colour read in Start, not to the one shown just before the highlight, so a
  // colour set by other code in between is lost.
  if (Image* picture = image.get(); picture && useColor) picture->color = _baseColor;
  if (Image* own = _image.get(); own && disableOnComplete) own->raycastTarget = true;
}

void ImageTrigger::OnDestroy() {
  if (BaseTrigger* watched = baseTrigger.get()) {
    watched->onComplete.Remove(this, &ImageTrigger::OnComplete);
    watched->onReset.Remove(this, &ImageTrigger::OnReset);
  }
}

void ImageTrigger::Describe(Fields<ImageTrigger> f) {
  f("baseTrigger", &ImageTrigger::baseTrigger);
  f("useColor", &ImageTrigger::useColor);
  f("highlightColor", &ImageTrigger::highlightColor);
  f("disableOnComplete", &ImageTrigger::disableOnComplete);
  f("image", &ImageTrigger::image);
  f("_baseColor", &ImageTrigger::_baseColor);
  f("_image", &ImageTrigger::_image);
  f.method("OnComplete", &ImageTrigger::OnComplete);
  f.method("OnReset", &ImageTrigger::OnReset);
}
