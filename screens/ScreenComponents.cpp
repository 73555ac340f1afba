#include "screens/ScreenComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "screens/CollectionScroller.h"
#include "screens/DailyRewardWidget.h"
#include "screens/ErrorWidget.h"
#include "screens/GameWindow.h"
#include "screens/GameWindowAnimation.h"
#include "screens/HintWidget.h"
#include "screens/IQRank.h"
#include "screens/MenuWindow.h"
#include "screens/NeedMoreKeysWidget.h"
#include "screens/PreCompleteWidget.h"
#include "screens/RateUsWidget.h"
#include "screens/ScrollList.h"
#include "screens/SettingsWindow.h"
#include "screens/Shop.h"
#include "screens/SkipLevelWidget.h"
#include "screens/WindowManager.h"

void RegisterScreenComponents(ComponentRegistry& registry) {
  registry.Add<WindowManager>("WindowManager");
  registry.Add<GameWindow>("GameWindow");
  registry.Add<SettingsWindow>("SettingsWindow");
  registry.Add<PreCompleteWidget>("PreCompleteWidget");
  registry.Add<CollectionScroller>("CollectionScroller");
  registry.Add<ErrorWidget>("ErrorWidget");
  registry.Add<SkipLevelWidget>("SkipLevelWidget");
  registry.Add<HintWidget>("HintWidget");
  registry.Add<NeedMoreKeysWidget>("NeedMoreKeysWidget");
  registry.Add<DailyRewardWidget>("DailyRewardWidget");
  registry.Add<GameWindowAnimation>("GameWindowAnimation");
  registry.Add<RateUsWidget>("RateUsWidget");
  registry.Add<Star>("Star");
  registry.Add<Switcher>("Switcher");
  registry.Add<DailyButton>("DailyButton");
  registry.Add<MenuWindow>("MenuWindow");
  registry.Add<MenuData>("MenuData");
  registry.Add<NewMenuSpriteChanger>("NewMenuSpriteChanger");
  registry.Add<ScrollList>("ScrollList");
  registry.Add<LevelListWidget>("LevelListWidget");
  registry.Add<LevelGroupItem>("LevelGroupItem");
  registry.Add<ComingSoonCollectionItem>("ComingSoonCollectionItem");
  registry.Add<LevelCollectionItem>("LevelCollectionItem");
  registry.Add<IQCollectionScroller>("IQCollectionScroller");
  registry.Add<IQLevelPresenter>("IQLevelPresenter");
  registry.Add<IQLevelCollectionItem>("IQLevelCollectionItem");
  registry.Add<IQLevelListWidget>("IQLevelListWidget");
  registry.Add<IQBar>("IQBar");
  registry.Add<IQLevelPopup>("IQLevelPopup");
  registry.Add<ShopPresenter>("ShopPresenter");
  registry.Add<ShopCollectionItem>("ShopCollectionItem");
}
