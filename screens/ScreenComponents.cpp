/*
 * Ties the type names used by the game scene to the component classes, with one Add for each type.
 */
#include "screens/ScreenComponents.h"

#include "engine/data/ComponentRegistry.h"
#include "screens/CollectionScroller.h"
#include "screens/MenuData.h"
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

// Each string is the key that scene data uses for the class, so it has to stay the same when the
// C++ class is renamed. A new screen component named by the game scene needs its header included
// above and a line here. MenuWindow and the IQ rank components are not among these entries.
void RegisterScreenComponents(ComponentRegistry& registry) {
  registry.Add<WindowManager>("WindowManager");
  registry.Add<GameWindow>("GameWindow");
  registry.Add<MenuData>("MenuData");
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
