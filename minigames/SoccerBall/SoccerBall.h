#pragma once
// A ball that the right picture kicks. It watches `recivers`: when one completes and the picture
// (Image sprite) of its target is `correctSprite`, the ball's rigid body gets a push of
// (-1000, 0) (world units, kg·units/s²) for one physics step, to the left. Any other picture
// starts the roll: the ball goes out along x by up to `velocity` (in the level's units: canvas
// units on the game's canvas, CanvasUnitScale) while turning to `angularVelocity` degrees about
// z, over one second, and comes back over the next. StartRotation starts the roll directly.
// A roll started during a roll begins again from the start. While a roll runs its position
// writes override the physics motion in x; the push leaves the roll alone.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/Fields.h"

class Reciver;
class Rigidbody2D;
class Sprite;

class SoccerBall : public Behaviour {
 public:
  float velocity = 0;         // how far the roll goes along x, canvas units
  float angularVelocity = 0;  // z angle at the far end of the roll, degrees
  std::vector<Ref<Reciver>> recivers;
  std::shared_ptr<Sprite> correctSprite;

  float _iterator = 0;  // roll phase, 0..1
  bool _forwardRotation = false;
  float _startPositionX = 0;  // world
  Ref<Rigidbody2D> _rigidBody;

  void Start() override;
  void Update() override;

  void OnRecive(Reciver* reciver);
  void StartRotation();

  static void Describe(Fields<SoccerBall> f);
};
