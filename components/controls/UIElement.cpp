/*
 * On start, moves its own rectangle under the game window's level container, and leaves it where
 * it is when the rectangle, controller, window or container is absent.
 */
#include "components/controls/UIElement.h"

#include "engine/render/RectTransform.h"
#include "game/GameController.h"
#include "screens/GameWindow.h"

void UIElement::Start() {
  _rectTransform = dynamic_cast<RectTransform*>(transform());
  MigrateToGameWindow();
}

void UIElement::MigrateToGameWindow() {
  RectTransform* rect = _rectTransform.get();
  GameController* controller = GameController::instance.get();
  GameWindow* screen = controller ? controller->gameWindow.get() : nullptr;
  Transform* container = screen ? screen->levelContainer.get() : nullptr;
  if (!rect || !container) return;
  // Both values are read before the parent changes and written back after it, so whatever the move
  // does to them is undone.
  const Vector3 anchored = rect->anchoredPosition3D();
  const Quaternion rotation = rect->rotation();
  rect->SetParent(container, true);
  rect->SetAnchoredPosition3D(anchored);
  rect->SetLocalScale({1, 1, 1});
  rect->SetRotation(rotation);
}
