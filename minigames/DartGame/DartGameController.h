#pragma once
// The dart game: a row of darts waits between two border points and a round target turns about
// its centre, reversing its sense at random moments. Each completion of `launchTap` throws the
// dart in play: it flies up to the bottom rim of the target and sticks there, turning with it.
// A dart landing close to one already stuck may fall off, and the level restarts; when every
// dart has stuck, the trigger completes.
//
// Distances: `radius`, `fallDist` and `instantFallDist` are in the target's own unscaled units,
// and the flight compares the dart's local position with the target's, so the target is a child
// of the controller's object (the flying dart is too). `dartSpeed` and `fallAcceleration` are
// in world units. The darts are copies of `dartPrefab`, whose Tap is only the ready flag: the
// dart in play is ready to throw exactly while that Tap is enabled.
//
// The routines run on the controller and end with their dart; the fall goes on until the
// restart reloads the level.

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class Sprite;
class Tap;

/// Darts thrown at a turning target; a dart landing next to another may fall and restart the level.
class DartGameController : public BaseTrigger {
 public:
  Ref<Tap> launchTap;  // each completion throws the current dart
  Ref<GameObject> dartPrefab;
  Ref<Transform> startPosition;  // where a dart is thrown from
  int dartCount = 8;
  float dartSpeed = 20;               // world units a second
  float minChangeDirectionTime = 1;   // seconds between two reversals, at least
  float maxChangeDirectionTime = 3;   // and at most
  Ref<Transform> dartParent;          // parent of the waiting darts
  Ref<Transform> leftBorder;          // the row of waiting darts runs from here
  Ref<Transform> rightBorder;         // to here
  Ref<Transform> target;
  float targetSpeed = 30;             // degrees a second
  float radius = 30;                  // in the target's own unscaled units
  float hideTime = 0.3f;              // seconds of the shrink, and again of the grow, at the start
  std::vector<std::shared_ptr<Sprite>> sprites;  // dart pictures, handed out in turn
  float instantFallDist = 2;          // a dart this close to a stuck one always falls
  float fallDist = 7;                 // this close, it falls by chance
  float fallPercent = 0.5f;           // the chance of that fall, 0..1
  float fallAcceleration = 10;        // world units a second squared

  std::vector<Ref<GameObject>> _dartList;  // the waiting darts, left to right
  Ref<Tap> _currentDart;                   // the dart in play
  std::vector<Ref<Transform>> _readyDartList;  // the darts stuck in the target
  float _currentSpeed = 0;          // of a falling dart; never reset
  bool _dartDirection = false;      // true: the target's z angle grows
  float _changeDirectionTime = 0;   // seconds to the next reversal
  float _currentRadius = 0;         // `radius` times the target's local x scale
  bool _stop = false;               // a dart fell: throws are ignored

  /// Judges the dart that has just stuck (when one has) and takes the next waiting dart to the
  /// start; false when no dart was left to take.
  bool GetOneDart();
  /// Handler of `launchTap`'s completion: throws the current dart when it is ready.
  void OnDartActivate();
  Routine MoveDartToStart(Tap* dart);
  Routine DartMove(Tap* dart);
  Routine FallDart(Transform* dart);

  void Start() override;
  /// Turns the target and keeps the stuck darts at their size.
  void Update() override;
  void OnDestroy() override;
  static void Describe(Fields<DartGameController> f);

 private:
  void LayOutRow();
  /// True when the dart that has just landed falls off: it lies within `fallDist` of a stuck
  /// dart and the draw says so, or within `instantFallDist` of one.
  bool Falls(const Transform* dart);
};
