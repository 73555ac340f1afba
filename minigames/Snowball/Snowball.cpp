/*
 * Scales the ball frame by frame while the main trigger holds it running. The trigger callbacks
 * set two flags, direction and running, and Update reads both, so a change of direction takes
 * effect on the next scaled frame.
 */
#include "minigames/Snowball/Snowball.h"

#include <cmath>

#include "components/logic/LevelCalls.h"
#include "engine/core/Time.h"
#include "engine/render/Canvas.h"

void Snowball::Awake() {
  _transform = transform();
  logic::AddAll(triggersToScaleUp, &BaseTrigger::onComplete, this, &Snowball::OnScaleUp);
  logic::AddAll(triggersToScaleDown, &BaseTrigger::onComplete, this, &Snowball::OnScaleDown);
  if (BaseTrigger* main = mainTrigger.get()) {
    main->onComplete.Add(this, &Snowball::OnMainComplete);
    main->onReset.Add(this, &Snowball::OnMainReset);
  }
}

void Snowball::Update() {
  Transform* own = _transform.get();
  if (!_scaling || !own) return;
  // Dividing by the canvas scale turns world scale into level units. Growing from 1 at speed 0.3
  // with a 0.02 s frame gives 1.006.
  const float s =
      own->lossyScale().x / CanvasUnitScale(gameObject()) + (_scaleUp ? scalingSpeed : -scalingSpeed) * Time::deltaTime;
  if (std::abs(s - errorScale) < 0.01f) {
    _scaling = false;
    if (BaseLevel* level = baseLevel.get()) level->OnRestart();
  }
  // Checked independently of the error scale, so the two authored scales must lie more than 0.02
  // apart.
  if (std::abs(s - correctScale) < 0.01f) {
    _scaling = false;
    SetComplete();
  }
  // Also runs on the stopping frame, so the ball keeps the scale that was judged.
  own->SetLocalScale({s, s, 1});
}

void Snowball::Describe(Fields<Snowball> f) {
  BaseTrigger::Describe(f);
  f("triggersToScaleUp", &Snowball::triggersToScaleUp);
  f("triggersToScaleDown", &Snowball::triggersToScaleDown);
  f("mainTrigger", &Snowball::mainTrigger);
  f("scalingSpeed", &Snowball::scalingSpeed);
  f("correctScale", &Snowball::correctScale);
  f("errorScale", &Snowball::errorScale);
  f("baseLevel", &Snowball::baseLevel);
  f("_scaleUp", &Snowball::_scaleUp);
  f("_scaling", &Snowball::_scaling);
  f.method("OnScaleUp", &Snowball::OnScaleUp);
  f.method("OnScaleDown", &Snowball::OnScaleDown);
}
