/*
 * Feeds the shop list and runs its rows. The presenter hands out pointers to the settings' rows,
 * SetData fills a view from one of them, and a click leads through the rewarded video to
 * OnVideoWatched, which credits the key and starts the flight.
 */
#include "screens/Shop.h"

#include "engine/input/Button.h"
#include "engine/render/Image.h"
#include "engine/render/TextLabel.h"
#include "foundation/LocaleService.h"
#include "foundation/ShopSettings.h"
#include "monetization/AdsManager.h"
#include "screens/GameWindowAnimation.h"
#include "screens/ScreenSounds.h"
#include "storage/UserDBManager.h"

std::vector<AbstractScrollableItemData*> ShopPresenter::LoadData() {
  std::vector<AbstractScrollableItemData*> rows;
  // Taken by reference, so the pointers lead to the settings' own rows; they hold only while
  // `data` isn't resized. Without settings the list is empty.
  if (ShopSettings* settings = ShopSettings::Instance())
    for (ShopItemData& row : settings->data) rows.push_back(&row);
  return rows;
}

void ShopCollectionItem::SetData(AbstractScrollableItemData* data) {
  auto* row = dynamic_cast<ShopItemData*>(data);
  // Data of another kind leaves the view as it was.
  if (!row) return;
  if (Image* icon = hintIcon.get()) icon->gameObject()->SetActive(true);
  if (TextLabel* text = description.get()) {
    text->SetText(row->isDescriptionLocalized ? Core::Services::LocaleService::Instance().GetString(row->itemDescription)
                                              : row->itemDescription);
    text->color = row->descriptionColor;
  }
  if (Image* icon = watchAdIcon.get()) icon->gameObject()->SetActive(true);
  if (TextLabel* text = watchAdText.get()) text->gameObject()->SetActive(true);
  Image* stroke = freeStroke.get();
  if (!stroke) return;
  stroke->gameObject()->SetActive(true);
  _itemButton = stroke->gameObject()->GetComponent<Button>();
  // SetData can run many times on one view; a second listener would ask for two videos on one
  // click.
  if (Button* button = _itemButton.get(); button && !_listening) {
    _listening = true;
    button->onClick.AddListener([view = Ref<ShopCollectionItem>(this)] {
      if (ShopCollectionItem* item = view.get()) item->OnShowVideoClicked();
    });
  }
}

void ShopCollectionItem::OnShowVideoClicked() {
  PlayTap();
  // The callback holds a Ref, so it can check whether the view still exists when the video ends.
  if (AdsManager* ads = AdsManager::Instance.get())
    ads->ShowVideo(true, "shop_hint_x1", [view = Ref<ShopCollectionItem>(this)] {
      if (ShopCollectionItem* item = view.get()) item->OnVideoWatched();
    });
}

void ShopCollectionItem::OnVideoWatched() {
  // Added and saved at the reward, so that leaving during the flight loses nothing.
  if (UserDBManager::user) UserDBManager::user->AddKey(1);
  // The flight is for show: its count of 1 is not credited again, as OnKeyAnimationEnd does
  // nothing. Without an animation the key is still added.
  if (GameWindowAnimation* fly = hintAnimation.get())
    fly->LaunchFlyKey(1, [view = Ref<ShopCollectionItem>(this)](int count) {
      if (ShopCollectionItem* item = view.get()) item->OnKeyAnimationEnd(count);
    });
}

void ShopCollectionItem::Describe(Fields<ShopCollectionItem> f) {
  f("hintIcon", &ShopCollectionItem::hintIcon)("description", &ShopCollectionItem::description);
  f("watchAdIcon", &ShopCollectionItem::watchAdIcon)("watchAdText", &ShopCollectionItem::watchAdText);
  f("freeStroke", &ShopCollectionItem::freeStroke)("hintAnimation", &ShopCollectionItem::hintAnimation);
}
