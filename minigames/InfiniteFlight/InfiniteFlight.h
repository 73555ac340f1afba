#pragma once
// An endless vertical scroll for a flight: the own object slides down at `speed` while a few
// tiles (`objects`, usually its children, listed from the top down) are recycled, one every
// `delta` / `speed` seconds: the tile furthest behind moves to the marker `newPosition`, and the
// marker moves up by one tile height `delta`. The first recycling comes on the first frame, as
// the clock runs from the start of the app. Speed and height are in the level's units (canvas
// units on the game's canvas, CanvasUnitScale).
// `moonDelay` seconds after the start the moon (hidden until then) is moved under the scrolling
// object, keeping its world position, and shown; when its receiver completes, the scroll and
// the recycling stop where they are.
// Each completion of the optional `triggerToInvert` turns the flight over: the speed changes
// sign, the next tile to recycle is the one after, recycling runs the other way round, and the
// marker is reflected through the world origin (so lay the strip out centred there). Only the
// first turn changes the direction of the marker's steps; a second turn flips the speed back
// and reflects the marker again, while the steps keep going down.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"

class BaseTrigger;
class Reciver;

class InfiniteFlight : public Behaviour {
 public:
  std::vector<Ref<Transform>> objects;  // the recycled tiles, in order
  Ref<Transform> newPosition;           // where the next recycled tile goes
  float speed = 0;                      // level units per second, downwards
  float delta = 0;                      // tile height, level units
  Ref<BaseTrigger> triggerToInvert;     // optional
  Ref<Reciver> moon;
  float moonDelay = 0;  // seconds

  Ref<Transform> _transform;
  float _lastTimeMoving = 0;  // Time::time of the last recycling
  float _movePeriod = 0;      // seconds
  int _objectToMove = 0;      // index into objects
  bool _inverted = false;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ReplaceObjects();
  void Next();
  void Invert();
  void OnHit();

  static void Describe(Fields<InfiniteFlight> f);

 private:
  Routine ShowMoonDelayed();
  void MoveTransform();
};
