#pragma once
// The endless roll stack. A receiver watches the newest piece; each time the piece reaches it the
// spawner puts the next piece on top of the last one (a random picture, the next colour of the
// cycle) and points the receiver at it. The stack never ends by itself: a separate final trigger
// of the level (a counter, a timer) ends the game; then a final object is put on top and the
// whole stack floats upward.
//
// - SpawnRoll: marks a piece and where the next one goes.
// - InfiniteSpawner: stacks the pieces and ends the game.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/BaseTrigger.h"

class Reciver;
class Sprite;

namespace VurureDovaz {

// A piece of the stack: `fixPoint` is where the next piece is put.
class SpawnRoll : public Behaviour {
 public:
  Ref<Transform> fixPoint;

  static void Describe(Fields<SpawnRoll> f) { f("fixPoint", &SpawnRoll::fixPoint); }
};

// Stacks a new piece each time the receiver takes the newest one; ends, floating the stack away,
// when `finalTrigger` completes. Pictures are drawn with the engine's random generator.
class InfiniteSpawner : public BaseTrigger {
 public:
  Ref<SpawnRoll> prefab;
  Ref<Reciver> reciver;
  Ref<SpawnRoll> startObject;  // already in place at start: the bottom of the stack
  Ref<Transform> parent;       // the stack: new pieces become its children; carries a 2D rigid body
  std::vector<std::shared_ptr<Sprite>> sprites;
  std::vector<Color> colors;  // cycle; the first new piece takes the second colour
  Ref<BaseTrigger> finalTrigger;
  Ref<GameObject> finalObject;  // put on top at the end
  Ref<SpawnRoll> _lastObject;   // the top piece
  int _colorIndex = 0;          // the last colour used

  /// The receiver took the newest piece: the next one goes on top (nothing once complete).
  void OnRecive();
  /// Puts the final object on top and lets the stack rise (once), then the base completion.
  void SetComplete() override;

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<InfiniteSpawner> f);

 private:
  /// A copy of `original` at the top piece's fix point, unrotated, under `parent`, active.
  GameObject* PutOnTop(GameObject* original);
  void FloatAway();
  bool ended_ = false;  // the final object is on top; a repeated completion adds no second one
};

}  // namespace VurureDovaz
