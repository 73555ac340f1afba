#pragma once
// Drawing a figure in one stroke through a set of dots. The finger slides from dot to dot; each
// dot entered joins the stroke with a straight segment, and a rubber band (a `DrawLine`) runs from
// the last dot to the finger. Going straight back, jumping to a dot that is not a neighbour, using
// a dot for more segments than it has neighbours, or lifting the finger before the figure is done
// restarts the level. A finger already down when the level appears is ignored until it lifts.
//
// - DotMotor: one dot, with its neighbours and a `Tap` (authored with useEnter and useUnTap, so
//   that it fires when the sliding finger enters the dot).
// - DotLineGameController: the stroke; completes once `lines` (one segment picture per segment)
//   is used up. Each segment made lays its picture from dot to dot.
// - DotLineModifiedGameController: completes only when the stroke has traced one of its closed
//   paths with exactly `requiredNumLines` segments, closing on a dot already visited.

#include <vector>

#include "game/BaseTrigger.h"

class DrawLine;
class DotLineGameController;
class GameObject;
class RectTransform;
class Tap;

class DotMotor : public Behaviour {
 public:
  std::vector<Ref<DotMotor>> nearDotMotors;  // the dots joined to this one by an allowed segment
  int linkCount = 0;                         // segments drawn at this dot so far
  Ref<GameObject> blackDot;                  // the unvisited picture
  Ref<GameObject> redDot;                    // the visited picture
  Ref<Tap> tap;                              // fires when the finger reaches the dot
  bool _needUntap = false;                   // a finger was already down when the dot started
  bool state = false;                        // set when the dot is visited
  Ref<DotLineGameController> _dotLineGameController;

  bool IsRed() const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTap();
  /// Restarts the level when more segments meet here than the dot has neighbours.
  void CheckLinkCount();

  static void Describe(Fields<DotMotor> f);

 private:
  bool IsNeighbour(const DotMotor* other) const;
  void MarkVisited();
};

class DotLineGameController : public BaseTrigger {
 public:
  Ref<DrawLine> drawLine;                 // the rubber band
  std::vector<Ref<RectTransform>> lines;  // one picture per segment; their count is the figure's
  std::vector<Ref<DotMotor>> dotMotors;   // all dots
  Ref<DotMotor> lastParentDotMotor;       // the dot before the current one
  Ref<DotMotor> parentDotMotor;           // the current (last entered) dot
  Ref<Transform> fingerTransform;         // follows the finger; the rubber band's loose end
  int _indexLine = -1;                    // segments drawn; -1 before the first dot
  bool _gameStarted = false;              // the finger has been down during this attempt
  bool _needUntap = false;                // a finger was already down when the game started

  void Start() override;
  void Update() override;
  /// One more dot entered: a segment is made, or the figure completes.
  virtual void NextIndex(DotMotor* activated);
  /// Completes the trigger (for level templates to bind).
  void CheckForComplete();

  static void Describe(Fields<DotLineGameController> f);

 protected:
  /// Ends the rubber band at the current dot and lays the segment picture under it.
  void CloseSegment();
  /// Hands `lines[_indexLine]` to the rubber band and stretches it from the current dot to the finger.
  void OpenSegment();

 private:
  void SetDotsEnabled(bool enabled);
  void TrackFinger();
};

/// One accepted closed path of a `DotLineModifiedGameController`, read as a cycle.
struct RequiredPointList {
  std::vector<Ref<DotMotor>> requiredPoints;

  static void Describe(Fields<RequiredPointList> f) { f("requiredPoints", &RequiredPointList::requiredPoints); }
};

class DotLineModifiedGameController : public DotLineGameController {
 public:
  int requiredNumLines = 0;                               // exact segments of a correct figure
  std::vector<RequiredPointList> requiredPointsVariants;  // the accepted closed paths
  bool _neighborRule = true;                              // some variant still fits the stroke
  Ref<DotMotor> _lastMotorActivated;                      // the dot entered before the current one
  std::vector<int> _possibleVariants;                     // variants the stroke still follows
  bool _firstFrame = true;                                // the first segment has not begun yet

  void Start() override;
  void NextIndex(DotMotor* activated) override;
  /// Judges the stroke after `activated`; restarts the level past `requiredNumLines` segments.
  bool CheckIfComplete(DotMotor* activated);
  /// Drops the variant unless the last two dots entered are neighbours on its cycle.
  void CheckNeighborRule(int variantIndex, DotMotor* activated);

  static void Describe(Fields<DotLineModifiedGameController> f);

 private:
  bool SomeVariantAllRed() const;
};
