/*
 * Two stored values drive the popup: the help count of the current level and the player's keys.
 * Show turns the count into what is visible, and OpenSecondHint raises it and swaps the button for
 * the second text or picture. Show has to come first, because OpenSecondHint reads the sprite it
 * left in the image. Without the user tables neither of them changes anything.
 */
#include "screens/HintWidget.h"

#include "foundation/GameSettings.h"
#include "game/GameController.h"
#include "monetization/AdsManager.h"
#include "screens/ScreenSounds.h"
#include "storage/UserDBManager.h"

namespace {
int LevelNumber() {
  GameController* c = GameController::instance.get();
  return c ? c->LevelIndex() : 0;
}

void SetShown(GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
template <class C>
void SetShown(const Ref<C>& c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}
}  // namespace

void HintWidget::Show(int cost, const std::string& hint, const std::string& hint2, std::shared_ptr<Sprite> sprite,
                      std::shared_ptr<Sprite> sprite2) {
  if (!UserDBManager::userHelpLevel || !UserDBManager::user) return;
  const int level = LevelNumber();
  SetShown(number2.get(), !hint2.empty() || sprite2);

  // The count is read before it is raised, so the branches tell a first opening from a repeat.
  // With cost 1 and count 0, one key is asked for, "-1" and the key icon appear, and help goes on
  // as 1; at the next opening the cost stays blank.
  int help = UserDBManager::userHelpLevel->GetHelp(level);
  if (help > 0) {
    if (TextLabel* t = costText.get()) t->SetText("");
    SetShown(imageKey, false);
  } else {
    UserDBManager::userHelpLevel->AddHelp(level);
    UserDBManager::user->RemoveKey(cost);
    if (TextLabel* t = costText.get()) t->SetText(std::to_string(-cost));
    SetShown(imageKey, true);
    help = 1;
  }

  if (TextLabel* t = hintText.get()) t->SetText(hint);
  if (TextLabel* t = hintText2.get()) t->SetText(hint2);

  // A popup with a second-hint button shows its texts by the help count; one without a button
  // shows just the first sprite, or no picture when that is null.
  if (GameObject* button = getHintButton.get()) {
    SetShown(hintText, true);
    SetShown(hintText2, help >= 2 && !sprite2);
    button->SetActive(help <= 1 && !hint2.empty());
    if (Image* picture = image.get()) {
      // Stored even while the picture stays hidden: OpenSecondHint looks at this sprite to choose
      // between the picture and the second text.
      picture->sprite = sprite2;
      picture->gameObject()->SetActive(help >= 2 && sprite2);
    }
  } else if (Image* picture = image.get()) {
    picture->gameObject()->SetActive(sprite != nullptr);
    picture->sprite = sprite;
  }

  if (GameController* c = GameController::instance.get()) c->hintUsed += 1;
  gameObject()->SetActive(true);
}

void HintWidget::OnButtonGetHint() {
  PlayTap();
  GameSettings* settings = GameSettings::Instance();
  const int cost = settings ? settings->hintCostInKeys : 1;
  if (UserDBManager::user && UserDBManager::user->Current().keyCount.GetValue() >= cost) {
    OpenSecondHint();
    return;
  }
  if (AdsManager* ads = AdsManager::Instance.get())
    ads->ShowVideo(true, "add_key_hint2", [popup = Ref<HintWidget>(this)] {
      if (HintWidget* w = popup.get()) w->OpenSecondHint();
    });
}

void HintWidget::OpenSecondHint() {
  if (!UserDBManager::userHelpLevel || !UserDBManager::user) return;
  GameSettings* settings = GameSettings::Instance();
  UserDBManager::userHelpLevel->AddHelp(LevelNumber());
  UserDBManager::user->RemoveKey(settings ? settings->hintCostInKeys : 1);
  SetShown(getHintButton.get(), false);
  Image* picture = image.get();
  const bool hasPicture = picture && picture->sprite;
  SetShown(hintText2, !hasPicture);
  if (hasPicture) picture->gameObject()->SetActive(true);
}

void HintWidget::OnButtonCloseClicked() {
  PlayTap();
  gameObject()->SetActive(false);
}

void HintWidget::Describe(Fields<HintWidget> f) {
  f("costText", &HintWidget::costText)("hintText", &HintWidget::hintText)("hintText2", &HintWidget::hintText2);
  f("getHintButton", &HintWidget::getHintButton)("image", &HintWidget::image)("imageKey", &HintWidget::imageKey);
  f("number2", &HintWidget::number2);
  f.method("OnButtonGetHint", &HintWidget::OnButtonGetHint);
  f.method("OnButtonCloseClicked", &HintWidget::OnButtonCloseClicked);
}
