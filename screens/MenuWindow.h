#pragma once
// The menu: the player's key count and IQ rank, the play button, the level list, the rank list,
// the shop and the daily reward. The advert manager tells it when no video is ready, and it
// toggles its own not-ready popup.
//
// - MenuWindow: the window.
// - MenuData: the game screen's key counter, for the level trick that recolours the screen's texts.
// - NewMenuSpriteChanger: gives an image the menu's look when it starts.

#include <vector>

#include "engine/data/Fields.h"
#include "screens/BaseWindow.h"

class DailyRewardWidget;
class IQLevelPresenter;
class Image;
class Sprite;
class TextLabel;

class MenuWindow : public BaseWindow {
 public:
  Ref<GameObject> buttonLevels;  // not used by code
  Ref<GameObject> levelListWidget;
  Ref<GameObject> iqLevelListWidget;
  Ref<GameObject> shopWidget;
  Ref<DailyRewardWidget> dailyRewardWidget;
  Ref<GameObject> adNotReadyWidget;
  Ref<Image> currentLevelImage;
  Ref<TextLabel> currentLevelNumber;
  Ref<TextLabel> currentLevelName;
  Ref<TextLabel> nextLevelRequired;
  Ref<TextLabel> playText;
  Ref<IQLevelPresenter> iQLevelPresenter;
  Ref<GameObject> hintIcon;
  Ref<TextLabel> keyCountText;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void StartGame(bool sound);
  void OnButtonShowLevelsClicked();
  void OnButtonSettings();
  void OnButtonShowIQLevelsClicked();
  void OnButtonShop();
  void OnButtonDailyReward();
  virtual void OnAdNotReadyWidget();
  void OnKeyChangeCount();
  void DisableLevelWidget();
  void OnDailyRewardClose();
  void SetupCurrentLevel();

  static void Describe(Fields<MenuWindow> f);

 private:
  // What the handlers were added to: each is removed from its own source while that still lives.
  Ref<Behaviour> _levelLoadSource;
  const void* _keyCountSource = nullptr;
  Ref<DailyRewardWidget> _dailyCloseSource;
};

/// The game screen's key counter, for the level trick that recolours the screen's texts.
class MenuData : public Behaviour {
 public:
  Ref<GameObject> keys;
  /// The first active text label on `keys` or its children.
  std::vector<Ref<TextLabel>> Texts() const;
  static void Describe(Fields<MenuData> f) { f("keys", &MenuData::keys); }
};

/// Gives an image the menu's picture and its native size when it starts.
class NewMenuSpriteChanger : public Behaviour {
 public:
  Ref<Image> image;
  std::shared_ptr<Sprite> newMenuSprite;
  std::shared_ptr<Sprite> oldSprite;  // not used

  void Start() override;
  static void Describe(Fields<NewMenuSpriteChanger> f);
};
