/*
 * Plays a timed coin flip in FixedUpdate, started by whichever call trigger completes first. The
 * handlers pass through StartRotation, which takes the call, rewinds _iterator and locks the call
 * objects. FixedUpdate then turns _iterator into a cosine that picks the picture and the height,
 * and at the end unlocks the objects and completes. _iterator and the two started flags are the
 * state that joins these steps.
 */
#include "components/motion/CoinRotation.h"

#include <cmath>

#include "components/input/Tap.h"
#include "components/input/TapAndMove.h"
#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"

void CoinRotation::Start() {
  _image = GetComponent<Image>();
  _transform = dynamic_cast<RectTransform*>(transform());
  // Starting at the end of the flip keeps FixedUpdate from animating before a call rewinds the
  // value to 0.
  _iterator = rotationTime;
  if (BaseTrigger* t = headTrigger.get()) t->onComplete.Add(this, &CoinRotation::StartRotationHeads);
  if (BaseTrigger* t = tailsTrigger.get()) t->onComplete.Add(this, &CoinRotation::StartRotationTails);
  if (BaseTrigger* t = headsOrTailsTrigger.get()) t->onComplete.Add(this, &CoinRotation::StartRotationHeads);
}

void CoinRotation::OnDestroy() {
  if (BaseTrigger* t = headTrigger.get()) t->onComplete.Remove(this, &CoinRotation::StartRotationHeads);
  if (BaseTrigger* t = tailsTrigger.get()) t->onComplete.Remove(this, &CoinRotation::StartRotationTails);
  if (BaseTrigger* t = headsOrTailsTrigger.get()) t->onComplete.Remove(this, &CoinRotation::StartRotationHeads);
}

void CoinRotation::StartRotationHeads() { StartRotation(false); }
void CoinRotation::StartRotationTails() { StartRotation(true); }

void CoinRotation::StartRotation(bool tailsCall) {
  // Neither flag is cleared in this class's code, so a later call of either kind changes nothing.
  if (_headStarted || _tailsStarted) return;
  (tailsCall ? _tailsStarted : _headStarted) = true;
  _iterator = 0;
  // The extra radian per second shifts the final phase by rotationTime radians. With speed 4 and a
  // time of about 3.14, a heads call ends near cos(12.56) = 1 and a tails call near cos(15.7) =
  // -1, on opposite faces.
  _actualSpeed = tailsCall ? speed + 1 : speed;
  ButtonSetActive(false);
}

std::shared_ptr<Sprite> CoinRotation::GetSprite(float scale) const {
  // The cosine is this small from about 78 to 102 degrees, when the coin is nearly flat. The edge
  // test must come before the sign test, or the edge would never show.
  if (std::fabs(scale) < 0.2f) return edge;
  return scale > 0 ? heads : tails;
}

void CoinRotation::ButtonSetActive(bool value) {
  for (const Ref<BaseTrigger>& call : {headTrigger, tailsTrigger}) {
    BaseTrigger* trigger = call.get();
    // A call trigger that is not set is skipped, and so is a component its object lacks, so a call
    // may use Tap, TapAndMove or both.
    if (!trigger) continue;
    if (auto* tap = trigger->GetComponent<Tap>()) tap->SetEnabled(value);
    if (auto* drag = trigger->GetComponent<TapAndMove>()) drag->SetEnabled(value);
  }
}

void CoinRotation::FixedUpdate() {
  if (_iterator < rotationTime) {
    // The first step uses time 0, so the flip begins on heads at full height for both calls. The
    // sign of the cosine picks the face, and only its absolute value becomes the height, so the
    // picture is never mirrored.
    const float s = std::cos(_iterator * _actualSpeed);
    if (Image* image = _image.get()) image->sprite = GetSprite(s);
    if (RectTransform* rect = _transform.get()) rect->SetLocalScale({1, std::fabs(s), 1});
    _iterator += Time::deltaTime;
  }
  // Checked after the advance, so the step that passes rotationTime also ends the flip. The flags
  // keep an uncalled coin, whose _iterator already stands at the end, from completing.
  if (_iterator >= rotationTime && (_headStarted || _tailsStarted)) {
    ButtonSetActive(true);
    SetComplete();
  }
}

void CoinRotation::Describe(Fields<CoinRotation> f) {
  BaseTrigger::Describe(f);
  f("heads", &CoinRotation::heads)("tails", &CoinRotation::tails)("edge", &CoinRotation::edge);
  f("speed", &CoinRotation::speed);
  f("rotationTime", &CoinRotation::rotationTime);
  f("headTrigger", &CoinRotation::headTrigger);
  f("tailsTrigger", &CoinRotation::tailsTrigger);
  f("headsOrTailsTrigger", &CoinRotation::headsOrTailsTrigger);
  f("_image", &CoinRotation::_image);
  f("_transform", &CoinRotation::_transform);
  f("_iterator", &CoinRotation::_iterator);
  f("_headStarted", &CoinRotation::_headStarted);
  f("_tailsStarted", &CoinRotation::_tailsStarted);
  f("_actualSpeed", &CoinRotation::_actualSpeed);
  f.method("StartRotationHeads", &CoinRotation::StartRotationHeads);
  f.method("StartRotationTails", &CoinRotation::StartRotationTails);
}
