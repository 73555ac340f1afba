#pragma once
// The level list under the game screen. LoadData rebuilds it from the profile; the list itself
// comes with the menu screens.

#include "engine/core/Component.h"

class CollectionScroller : public Behaviour {
 public:
  virtual void LoadData() {}
};
