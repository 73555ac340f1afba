#include "engine/core/Core.h"
#include "game/GameComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "game/BaseTrigger.h"
#include "foundation/LocalizedItem.h"
#include "foundation/PermissionManager.h"
#include "game/BaseLevel.h"
#include "game/GameController.h"
#include "game/GameLoader.h"
#include "screens/CollectionScroller.h"
#include "screens/ErrorWidget.h"
#include "screens/GameWindow.h"
#include "screens/GameWindowAnimation.h"
#include "screens/HintWidget.h"
#include "screens/NeedMoreKeysWidget.h"
#include "screens/PreCompleteWidget.h"
#include "screens/RateUsWidget.h"
#include "screens/SettingsWindow.h"
#include "screens/SkipLevelWidget.h"
#include "screens/Widgets.h"
#include "screens/WindowManager.h"

void RegisterGameComponents(ComponentRegistry& registry) {
  registry.Add<GameLoader>("GameLoader");
  registry.Add<GameController>("GameController");
  registry.Add<BaseLevel>("BaseLevel");
  registry.Add<BaseControl>("BaseControl");
  registry.Add<BaseTrigger>("BaseTrigger");
  registry.Add<PermissionManager>("PermissionManager");
  registry.Add<LocalizedItem>("LocalizedItem");
  registry.Add<LegacyLocalizedItem>("LegacyLocalizedItem");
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
}
