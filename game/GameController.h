#pragma once
// The level controller of the game scene (one per scene).
//
// So far only what analytics relies on is here: the live controller and its level-loaded event.
// The level road (level order, loading, completion, errors, the other level events) comes next.

#include "engine/core/Core.h"

class GameController : public Behaviour {
 public:
  /// The live controller: set when the component is created, cleared when it is destroyed, but
  /// only while it still points to this one (a newer controller may have taken over).
  static inline Ref<GameController> instance;

  /// Raised after a level template was instantiated and its position saved.
  Event<> onLevelLoaded;

  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
