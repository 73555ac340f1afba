/*
 * Closes the popup before running the stored action, so an action that calls Show leaves it open;
 * the close button keeps the action stored until the next Show replaces it.
 */
#include "screens/SkipLevelWidget.h"

#include "screens/ScreenSounds.h"

void SkipLevelWidget::Show(int cost, std::function<void()> onSkipAction) {
  _onSkipAction = std::move(onSkipAction);
  for (auto& label : costTexts)
    if (TextLabel* t = label.get()) t->SetText(std::to_string(cost));
  gameObject()->SetActive(true);
}

void SkipLevelWidget::OnButtonCloseClicked() {
  PlayTap();
  gameObject()->SetActive(false);
}

void SkipLevelWidget::OnButtonSkipClicked() {
  PlayTap();
  gameObject()->SetActive(false);
  std::function<void()> action = _onSkipAction;  // a copy: the action may Show this popup again
  if (action) action();
}
