/*
 * Swaps an item of the game screen for an object of the level in OnEnable and swaps it back in
 * OnDisable. Both components look the window up when enabled and use that stored reference
 * afterwards; without a window they change nothing. The earlier visibility is not remembered:
 * disabling switches the screen's item on and the level's own off.
 */
#include "components/logic/GameScreenOverrides.h"

#include "components/input/Tap.h"
#include "engine/input/Button.h"
#include "engine/render/TextLabel.h"
#include "screens/GameWindow.h"
#include "screens/WindowManager.h"

namespace {
void SetActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.get()) o->SetActive(active);
}
}  // namespace

// ---- CustomHint ----

void CustomHint::OnEnable() {
  _gameWindow = WindowManager::GetWindowInstance<GameWindow>();
  GameWindow* window = _gameWindow.get();
  if (!window) return;
  GameObject* hint = customHint.get();
  _hintTap = hint ? hint->GetComponent<Tap>() : nullptr;
  _hintButton = hint ? hint->GetComponent<Button>() : nullptr;
  if (Button* button = _hintButton.get()) {
    // The listener keeps a reference instead of a bare this and checks it at the click, since the
    // button's event may outlive the component.
    Ref<CustomHint> self = this;
    _clickToken = button->onClick.AddListener([self] {
      if (CustomHint* h = self.get()) h->OnHintClick();
    });
    _listening = true;
  }
  SetActive(window->hintObject, false);
  SetActive(customHint, true);
}

void CustomHint::Start() {
  // The game screen shows or hides its hint button once the level has loaded, after this
  // component was first enabled: the swap is made again here, on the frame after.
  GameWindow* window = _gameWindow.get();
  if (!window) return;
  SetActive(window->hintObject, false);
  SetActive(customHint, true);
}

void CustomHint::OnDisable() {
  GameWindow* window = _gameWindow.get();
  if (!window) return;
  SetActive(window->hintObject, true);
  SetActive(customHint, false);
  // The token is valid only after a listener was added, which _listening records; clearing the
  // flag prevents a second removal.
  if (Button* button = _hintButton.get(); button && _listening) button->onClick.RemoveListener(_clickToken);
  _listening = false;
}

void CustomHint::OnHintClick() {
  const Tap* tap = _hintTap.get();
  // A hint object without a Tap does not open the hint flow, because there is nothing to tell a
  // click from a drag.
  if (GameWindow* window = _gameWindow.get(); window && tap && !tap->Moved()) window->OnShowHintButtonClicked();
}

void CustomHint::Describe(Fields<CustomHint> f) {
  f("customHint", &CustomHint::customHint);
  f.method("OnHintClick", &CustomHint::OnHintClick);
}

// ---- CustomLevelCount ----

void CustomLevelCount::OnEnable() {
  _gameWindow = WindowManager::GetWindowInstance<GameWindow>();
  GameWindow* window = _gameWindow.get();
  if (!window) return;
  // The label's whole object is hidden, so anything attached beneath it goes too.
  if (TextLabel* text = window->currentLongLevelText.get()) text->gameObject()->SetActive(false);
  SetActive(customLevelCount, true);
}

void CustomLevelCount::OnDisable() {
  GameWindow* window = _gameWindow.get();
  if (!window) return;
  if (TextLabel* text = window->currentLongLevelText.get()) text->gameObject()->SetActive(true);
  SetActive(customLevelCount, false);
}

void CustomLevelCount::Describe(Fields<CustomLevelCount> f) { f("customLevelCount", &CustomLevelCount::customLevelCount); }
