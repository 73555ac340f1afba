#pragma once
// The menu window with the level list; its content comes with the menu screen. The advert
// manager tells it when no video is ready, and it toggles its own not-ready popup.

#include "screens/BaseWindow.h"

class MenuWindow : public BaseWindow {
 public:
  virtual void OnAdNotReadyWidget() {}
};
