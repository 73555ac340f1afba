#pragma once
// The shop list of the menu: rows of ShopSettings, each a key for a rewarded video. It runs on the
// presenter-driven list of the rank list (IQCollectionScroller).
//
// - ShopPresenter: the rows of ShopSettings, in order.
// - ShopCollectionItem: one row: the key icon, its description, the watch-a-video marking and the
//   button that plays the video; the key is added when the video rewards, then flies to the
//   counter.

#include "screens/IQRank.h"

class GameWindowAnimation;

/// The rows of the shop list.
class ShopPresenter : public AbstractScrollablePresenter {
 public:
  std::vector<AbstractScrollableItemData*> LoadData() override;
};

/// One row of the shop list.
class ShopCollectionItem : public AbstractScrollableItem {
 public:
  Ref<Image> hintIcon;
  Ref<TextLabel> description;
  Ref<Image> watchAdIcon;
  Ref<TextLabel> watchAdText;
  Ref<Image> freeStroke;  // carries the row's button
  Ref<GameWindowAnimation> hintAnimation;
  Ref<Button> _itemButton;

  void SetData(AbstractScrollableItemData* data) override;
  void OnShowVideoClicked();
  /// The reward: one key, added and saved now, then flown to the counter.
  void OnVideoWatched();
  void OnKeyAnimationEnd(int count) {}

  static void Describe(Fields<ShopCollectionItem> f);

 private:
  bool _listening = false;  // the button's click is hooked once per view
};
