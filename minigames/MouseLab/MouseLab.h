#pragma once
// The mouse lab: a mouse runs on its own through a maze of corridors, and the player steers it
// only by opening and shutting doors.
//
// - MouseLabGameController: runs `mouse` from crossing to crossing at `speed` world units a
//   second along the authored direction vector (not normalised), from `StartGame` on. Within
//   `triggerCrossingDistance` (world) of `currentCrossing` the crossing picks the way; the mouse
//   turns where it is, without being put onto the crossing. A crossing with every way shut
//   restarts `baseLevel`; a completion of any of `catRecivers` stops the mouse. A corridor with no
//   next crossing is run along for ever.
// - MouseLabCrossing: a crossing and its corridors, in the order they are tried: the first open
//   wrong way, else the first open way of either kind, else none (a dead end).
//
// A door is a RotateOnTrigger authored with `returnOnSecond`, so that taps open and shut it; it
// is open while turned. Only the doors' state at the moment the mouse reaches a crossing counts.

#include <array>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"

class BaseLevel;
class Reciver;
class RotateOnTrigger;

namespace MouseLab {

class MouseLabCrossing : public Behaviour {
 public:
  enum class DirectionType { Incorrect, Correct };

  /// One corridor out of the crossing.
  struct Direction {
    DirectionType type = DirectionType::Incorrect;
    Vector3 direction;                  // running direction out of the crossing, world units
    Ref<MouseLabCrossing> nextCrossing;  // none: the corridor leads out of the maze
    Ref<RotateOnTrigger> door;           // none: an open corridor

    /// No door, or its door is turned open. A door without `returnOnSecond` never counts as open.
    bool IsOpen() const;
    static void Describe(Fields<Direction> f);
  };

  std::vector<Direction> directions;

  /// The way the mouse takes, or null at a dead end. Points into `directions`.
  const Direction* GetNext() const;

  static void Describe(Fields<MouseLabCrossing> f);
};

constexpr auto EnumNames(MouseLabCrossing::DirectionType) {
  using T = MouseLabCrossing::DirectionType;
  return std::array{std::pair{T::Incorrect, "Incorrect"}, std::pair{T::Correct, "Correct"}};
}

class MouseLabGameController : public Behaviour {
 public:
  Ref<Transform> mouse;
  Ref<MouseLabCrossing> currentCrossing;  // the crossing the mouse is heading for
  float triggerCrossingDistance = 0.1f;   // world units
  float speed = 1;                        // world units a second
  Vector3 startDirection{1, 0, 0};
  Ref<BaseLevel> baseLevel;               // restarted at a dead end
  std::vector<Ref<Reciver>> catRecivers;  // each one's completion stops the mouse
  Vector3 _direction;                     // the current running direction, as authored

  /// Sets the mouse running (for a start button).
  void StartGame();

  void Start() override;
  void Update() override;
  static void Describe(Fields<MouseLabGameController> f);

 private:
  void Stop() { SetEnabled(false); }
  /// At the current crossing: takes its way, or restarts the level at a dead end. False when the
  /// mouse stopped.
  bool TurnAtCrossing();
};

}  // namespace MouseLab
