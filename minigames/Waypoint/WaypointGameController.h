#pragma once
// A draw-one-line puzzle: one stroke of one finger (or the mouse) across a set of boxes. A box
// takes `correctColor` when the stroke first enters it; entering a box a second time, lifting the
// finger or opening any popup clears the stroke and every colour. The trigger completes when every
// box but the last one of `colliders` has been entered exactly once and the last one not at all.
// The stroke is drawn by `lineRenderer`, and the boxes are found by 2D ray casts along each piece
// of the stroke. While `removeLine` (a drag) is dragged, drawing pauses.
//
// A box's picture is the Image on its own object, except for the box on `removeLine`'s object,
// whose picture is the Image of its first child; the last box is judged by its first child too.
// Completion does not stop the game: lifting the finger afterwards still clears the drawing.

#include <vector>

#include "game/BaseTrigger.h"

class BoxCollider2D;
class GameWindow;
class Image;
class LineRenderer;
class TapAndMove;

class WaypointGameController : public BaseTrigger {
 public:
  Color originalColor = Color::clear();  // a box not yet entered
  Color correctColor = Color::clear();   // a box entered once
  Ref<LineRenderer> lineRenderer;        // draws the stroke
  Ref<TapAndMove> removeLine;            // while dragged, drawing pauses
  std::vector<Ref<BoxCollider2D>> colliders;
  std::vector<int> tapCounts;             // entries into each box; made at start
  bool _gameBegin = false;                // a stroke is under way
  int _completeCount = 0;                 // boxes entered exactly once
  Vector3 _lastMousePosition;             // screen position of the last stroke point
  Ref<BoxCollider2D> _lastBoxCollider2D;  // the box the stroke is in or last entered
  Vector3 _contactPoint;                  // world point of the last ray hit, z = 0
  std::vector<Vector3> _points;           // the stroke, world points
  Ref<GameWindow> _gameWindow;

  void Start() override;
  void Update() override;
  /// The stroke entered `box` (null: something that is not a box).
  void AddTapForCollider(BoxCollider2D* box);
  /// Clears the stroke, the counts and the colours.
  void OnError();

  static void Describe(Fields<WaypointGameController> f);

 private:
  /// Screen position of the primary pointer, or false when none is down.
  static bool PointerPosition(Vector3& screen);
  void AddPoint(Vector3 screen);
  /// Casts along the stroke's newest piece, from _lastMousePosition to `pointer`.
  void TraceTo(Vector3 pointer);
  Image* PictureOf(size_t box) const;
  Image* LastBoxChildPicture() const;
};
