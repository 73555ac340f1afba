#pragma once
// A balloon race. The player picks a balloon with one of the start buttons (bound to
// OnButtonStartClicked with the balloon's index), which hides every button and tether. From then
// on every balloon rises along its parent's up axis: the player's at `mineSpeed`, the others at
// `otherSpeed`, local units per second; a balloon whose tap is complete stays where it is. The
// first goal receiver to complete decides: the player's balloon completes this trigger, any
// other restarts the level (also before a balloon is picked). When several goals are complete
// they are judged in array order; the level keeps the first decision.
//
// The balloon arrays are parallel, one entry per balloon.

#include <vector>

#include "game/BaseTrigger.h"

class Reciver;
class Tap;

class BallonGameController : public BaseTrigger {
 public:
  std::vector<Ref<GameObject>> buttons;      // the start buttons, hidden once a balloon is picked
  std::vector<Ref<GameObject>> knots;        // the tethers, hidden once a balloon is picked
  std::vector<Ref<Component>> ballons;       // moved along their parent's up axis
  std::vector<Ref<Reciver>> ballonRecivers;  // the goal of each balloon
  std::vector<Ref<Tap>> taps;                // while one is complete, its balloon stays put
  float mineSpeed = 5;                       // local units per second
  float otherSpeed = 10;                     // local units per second
  int _mineIndex = -1;                       // the player's balloon; -1 until picked
  Ref<BaseLevel> _baseLevel;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnButtonStartClicked(int index);
  /// A goal receiver completed: each complete goal, in order, wins (the player's) or restarts.
  void OnExlose();

  static void Describe(Fields<BallonGameController> f);
};
