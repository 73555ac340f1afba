/*
 * Keeps the latest action given to Show and runs it only after hiding the popup, so an action that
 * shows the popup again is not undone by the close.
 */
#include "screens/NeedMoreKeysWidget.h"

#include "screens/ScreenSounds.h"

void NeedMoreKeysWidget::Show(std::function<void()> onWatchAdAction) {
  _onWatchAdAction = std::move(onWatchAdAction);
  gameObject()->SetActive(true);
}

void NeedMoreKeysWidget::OnButtonCloseClicked() {
  PlayTap();
  gameObject()->SetActive(false);
}

void NeedMoreKeysWidget::OnButtonWatchAdClicked() {
  PlayTap();
  gameObject()->SetActive(false);
  std::function<void()> action = _onWatchAdAction;  // a copy: the action may Show this popup again
  if (action) action();
}
