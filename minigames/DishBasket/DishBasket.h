#pragma once
// The dish basket: balls thrown at dishes, in two variants that share the dish.
//
// - Basket: a press on the basket hands out a copy of `ballPrefab` under the finger, already
//   dragged by it; letting go drops the ball into the scene and offers it to every dish of
//   `dishRecivers`. One ball at a time: a second finger makes none, and only the finger that took
//   the ball lets it go.
// - Ball: the basket's ball, dragged by the TapAndMove on its object, that spins and shrinks for a
//   second once let go, then completes and hides. It spins by `rotationSpeed` degrees a second
//   and shrinks toward `_scaleThreshold` at `scaleSpeed` full shrinks a second (above 1 it stops
//   shrinking early; the fall still takes a second).
// - DishReciver: a dish that breaks (shows `brokenDish`, hides `normalDish`, completes) when a
//   ball let go within `radius` world units of it ends its fall or flight. Overlapping dishes all
//   break.
// - Pokeball: the launch pad's ball, that flies in a straight line to its end point, `speed`
//   flights a second, scaling from 1 to `endScale` (x and y), then lands there, hides and
//   completes.
// - PokemonLaunchPad: a press on the pad makes a copy of `prefab` under the finger, which follows
//   it; letting go launches the ball past the release point by `launchStrength` times the way
//   from the lowest point of the pull, and offers it to every dish of `recivers`.
//
// Touch points are the main camera's world points on the plane of the basket or the pad (the
// level's canvas), so balls and dishes compare in one plane. Every press makes a new ball; balls
// are never reused. Distances are world units.

#include <vector>

#include "engine/core/Routine.h"
#include "engine/input/EventSystem.h"
#include "game/BaseTrigger.h"

class TapAndMove;

namespace DishBasket {

class Ball;
class Pokeball;

class DishReciver : public BaseTrigger {
 public:
  float radius = 1;  // world units
  Ref<GameObject> normalDish;
  Ref<GameObject> brokenDish;

  /// Within `radius` of the dish, the edge included.
  bool CheckPositionInRange(Vector3 point) const;
  /// A ball let go over the dish breaks it when its fall ends.
  void OnBallRelease(Ball* ball);
  /// A ball launched to land on the dish breaks it when its flight ends.
  void OnBallRelease(Pokeball* ball);
  /// Shows the broken dish, hides the whole one, then completes. A dish breaks once; later hits
  /// only show the same look again.
  void SetComplete() override;

  static void Describe(Fields<DishReciver> f);
};

class Ball : public BaseTrigger {
 public:
  float rotationSpeed = 1;  // degrees a second, during the fall
  float scaleSpeed = 1;     // full shrinks a second
  Ref<TapAndMove> _tapAndMove;
  Ref<Transform> _transform;
  float _scaleThreshold = 0.5f;  // the scale the fall shrinks to, on every axis
  float _iterator = 0;           // seconds into the fall

  /// Takes the TapAndMove on its own object and readies it.
  void Init();
  /// Hands a press to the ball's drag.
  void Take(PointerEventData& eventData);
  /// Ends the drag and starts the fall.
  void Release(PointerEventData& eventData);

  static void Describe(Fields<Ball> f);

 private:
  Routine RotateAndScaleDown();
};

class Basket : public BaseControl, public IPointerDownHandler, public IPointerUpHandler {
 public:
  Ref<Ball> ballPrefab;
  std::vector<Ref<DishReciver>> dishRecivers;
  Ref<Ball> _currentBall;  // the ball held by the tracked finger

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

  static void Describe(Fields<Basket> f);
};

class Pokeball : public BaseTrigger {
 public:
  float speed = 0;     // flights a second
  float endScale = 0;  // x and y scale on landing
  float _iterator = 0;  // progress of the flight, 0..1
  Vector3 _startPosition;
  Vector3 _endPosition;
  Ref<Transform> _transform;

  /// Where the flight lands (world).
  Vector3 EndPosition() const { return _endPosition; }
  /// Flies from where it is to `end`.
  void Launch(Vector3 end);

  void Start() override;
  void Update() override;
  static void Describe(Fields<Pokeball> f);
};

class PokemonLaunchPad : public BaseControl, public IPointerDownHandler, public IPointerUpHandler {
 public:
  float launchStrength = 0;  // how far past the release point, per unit of flick
  Ref<Pokeball> prefab;
  std::vector<Ref<DishReciver>> recivers;
  Ref<Pokeball> _currentBall;
  Vector3 _minPosition;  // the lowest touch point of the pull

  /// The main camera's world point of the tracked finger, on the pad's plane.
  Vector3 GetTouchWorldPosition() const;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void Update() override;
  static void Describe(Fields<PokemonLaunchPad> f);
};

}  // namespace DishBasket
