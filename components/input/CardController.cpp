/*
 * Drives a card through two states, held and opened, from the drag component's hooks. Until
 * isOpened is set, one hook clamps the position and the other tests the release height; afterwards
 * both return at once, and nothing here sets the flag back.
 */
#include "components/input/CardController.h"

#include <algorithm>

#include "components/input/Tap.h"
#include "components/input/TapAndMove.h"
#include "components/switches/Changer.h"
#include "engine/anim/Tween.h"
#include "engine/render/SpriteRenderer.h"

void CardController::Start() {
  startYPos = transform()->localPosition().y;
  if (Tap* tap = tapComponent.get()) tap->SetEnabled(false);
  if (Changer* changer = changerComponent.get()) changer->SetEnabled(false);
}

void CardController::OnEnable() {
  if (TapAndMove* drag = tapAndMoveComponent.get()) {
    // Cleared before adding, so enabling again doesn't stack a second handler.
    drag->onUpdateBounds.Clear();
    drag->onUpdateBounds.Add(this, &CardController::OnUpdateBoundsHandler);
    drag->onStopTracking.Clear();
    drag->onStopTracking.Add(this, &CardController::OnStopTrackingHandler);
  }
}

void CardController::OnDisable() {
  if (TapAndMove* drag = tapAndMoveComponent.get()) drag->onUpdateBounds.Clear();
}

void CardController::OnUpdateBoundsHandler() {
  if (isOpened) return;
  Vector3 p = transform()->localPosition();
  // With startYPos -1 and cardSize 4, y stays between -1 and 3; x passes through and z is set to
  // 0.
  transform()->SetLocalPosition({p.x, std::clamp(p.y, startYPos, startYPos + cardSize), 0});
}

void CardController::OnStopTrackingHandler() {
  if (isOpened) return;
  // With the defaults the card must be more than 3.2 units up; exactly 3.2 keeps it in.
  if (transform()->localPosition().y - startYPos <= cardSize * cardOpenThreshold) return;
  isOpened = true;
  if (Tap* tap = tapComponent.get()) tap->SetEnabled(true);
  if (Changer* changer = changerComponent.get()) changer->SetEnabled(true);
  if (TapAndMove* drag = tapAndMoveComponent.get()) {
    // Turned off so that the drag no longer takes the freed card back.
    drag->returnToStartAfterUntup = false;
    drag->lockX = false;
  }
  // The isOpened guard lets this run only once, so the orders can't pile up.
  for (const Ref<SpriteRenderer>& picture : sprites)
    if (SpriteRenderer* renderer = picture.get()) renderer->sortingOrder += 10;
  Tween::RotateZ(gameObject(), 0, cardRotationDuration).SetEase(Ease::OutQuad);
}

void CardController::Describe(Fields<CardController> f) {
  f("sprites", &CardController::sprites);
  f("tapAndMoveComponent", &CardController::tapAndMoveComponent);
  f("tapComponent", &CardController::tapComponent);
  f("changerComponent", &CardController::changerComponent);
  f("cardSize", &CardController::cardSize);
  f("cardOpenThreshold", &CardController::cardOpenThreshold);
  f("cardRotationDuration", &CardController::cardRotationDuration);
  f("startYPos", &CardController::startYPos);
  f("isOpened", &CardController::isOpened);
  f.method("OnUpdateBoundsHandler", &CardController::OnUpdateBoundsHandler);
  f.method("OnStopTrackingHandler", &CardController::OnStopTrackingHandler);
}
