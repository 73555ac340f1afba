/*
 * Switches a window's object on or off and calls the matching hook.
 */
#include "screens/BaseWindow.h"

#include "engine/core/GameObject.h"

void BaseWindow::Close(const std::any&) {
  if (!gameObject()->activeSelf()) return;
  gameObject()->SetActive(false);
  OnWindowClose();
}

void BaseWindow::Show(const std::any& showParams) {
  transform()->SetAsLastSibling();
  // A window active itself under an inactive parent also takes this branch.
  if (!gameObject()->activeInHierarchy()) {
    gameObject()->SetActive(true);
    OnWindowShow(showParams);
  } else {
    OnWindowActivate(showParams);
  }
}
