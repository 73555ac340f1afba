#pragma once
// Lays a level out at random when it starts: every free point of a set gets one object, first
// the main objects in their listed order, then additional objects picked at random. It only sets
// the level up; the level's other triggers are played on what it placed.

#include <vector>

#include "game/BaseTrigger.h"

/// Fills the free points (those without a child) with the main objects in order, then with
/// randomly chosen additional objects; what is left over stays inactive. Never completes.
class ColorMultiplyGameController : public BaseTrigger {
 public:
  std::vector<Ref<Transform>> points;            // a point is free while it has no child
  std::vector<Ref<GameObject>> mainObjects;        // placed first, in this order
  std::vector<Ref<GameObject>> additionalObjects;  // then chosen at random

  void Start() override;
  static void Describe(Fields<ColorMultiplyGameController> f);

 private:
  std::vector<Transform*> FreePoints() const;
  /// The next object to place, taken out of its list; null once both lists are empty.
  GameObject* TakeNextObject();
};
