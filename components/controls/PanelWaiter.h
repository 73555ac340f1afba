#pragma once
// What every waiter shares: a level component that borrows one control of the game screen's
// control panel while it is enabled. When enabled it finds the game screen (none: it stays
// inert), takes its panel and, with hideOtherControls, hides every control first; its disable
// and destroy steps do nothing while it has no panel.

#include "components/controls/StandartControls.h"
#include "game/GameController.h"
#include "screens/GameWindow.h"
#include "screens/WindowManager.h"

template <class Base>
class PanelWaiter : public Base {
 public:
  bool hideOtherControls = true;
  Ref<StandartControls> _standartControls;

  static void Describe(Fields<PanelWaiter> f) {
    if constexpr (Described<Base>) Base::Describe(f);
    f("hideOtherControls", &PanelWaiter::hideOtherControls)("_standartControls", &PanelWaiter::_standartControls);
  }

 protected:
  /// The enable steps before the show: the panel, or null without a game screen.
  StandartControls* TakePanel() {
    GameWindow* screen = WindowManager::GetWindowInstance<GameWindow>();
    if (!screen) return nullptr;
    _standartControls = screen->standartControls;
    StandartControls* panel = _standartControls.get();
    if (panel && hideOtherControls) panel->HideAll();
    return panel;
  }
};

/// A waiter that hides its control when disabled, unless told not to.
template <class Base>
class HidingPanelWaiter : public PanelWaiter<Base> {
 public:
  bool hideOnDisable = true;

  static void Describe(Fields<HidingPanelWaiter> f) {
    PanelWaiter<Base>::Describe(f);
    f("hideOnDisable", &HidingPanelWaiter::hideOnDisable);
  }
};

/// The level error of the trigger waiters: counted even while the level is ending.
inline void ReportControlError() {
  if (GameController* controller = GameController::instance.get()) controller->Error();
}
