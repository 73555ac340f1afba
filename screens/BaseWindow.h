#pragma once
// A full-screen view of the game scene (the game screen, settings, menu). Windows are scene
// objects that are shown and hidden, never created at run time. Show/close parameters are
// whatever the caller passes; every caller in the game passes none.

#include <any>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

class BaseWindow : public Behaviour {
 public:
  bool isPermanent = false;  // never on the stack; closed only by a forced show

  /// Only when the window's own object is active: deactivates it, then OnWindowClose.
  virtual void Close(const std::any& closeParam = {});
  virtual void OnWindowClose() {}
  virtual void OnWindowShow(const std::any& showParams) {}
  virtual void OnWindowActivate(const std::any& showParams) {}

  /// Draws the window on top of its siblings; activates it and calls OnWindowShow when it is not
  /// active in the hierarchy, else calls OnWindowActivate.
  void Show(const std::any& showParams = {});

  static void Describe(Fields<BaseWindow> f) { f("isPermanent", &BaseWindow::isPermanent); }
};
