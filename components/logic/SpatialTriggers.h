#pragma once
// Triggers that complete when objects reach a place or an orientation.
//
// - ConnectorTrigger: every target sits at one of its allowed angles (pipe pieces, dials), and
//   the parent connector, when set, is complete. Evaluated one frame after any target completes
//   and after every change of the parent; the tolerance is 0.1 degree.
// - AngleTrigger: one object's z rotation is within deltaAngle of targetAngle; progress follows
//   how close it is.
// - CheckForCanvasBorder: the object has been moved out of (or, Inside, into) the screen.
// - Zone2dTrigger: the object's 2D trigger collider touches `target`; it can then move under
//   the target and glide to its origin. The glide runs on the level controller, so it goes on
//   when this object is disabled, and ends quietly once this trigger is gone.
//
// Angles are degrees.

#include <vector>

#include "engine/core/Routine.h"
#include "game/BaseTrigger.h"

class RectTransform;

/// The allowed angles of one connector target.
struct ConnectorUnit {
  std::vector<float> correctAngles;  // degrees, local z
  static void Describe(Fields<ConnectorUnit> f) { f("correctAngles", &ConnectorUnit::correctAngles); }
};

class ConnectorTrigger : public BaseTrigger {
 public:
  Ref<ConnectorTrigger> parentConnector;
  std::vector<Ref<BaseTrigger>> targets;  // usually turn components
  std::vector<ConnectorUnit> targetAngle;  // one per target, same order
  int _counter = 0;         // conditions to meet
  int _currentCounter = 0;  // conditions met

  /// Evaluates one frame later.
  void Check();

  void Start() override;
  void OnDestroy() override;
  static void Describe(Fields<ConnectorTrigger> f);

 private:
  Routine Evaluate();
  bool AtAllowedAngle(size_t i) const;
};

class AngleTrigger : public BaseTrigger {
 public:
  Ref<Transform> target;
  float targetAngle = 0;
  float deltaAngle = 0.1f;
  bool useReset = false;  // keep watching after completion; reset when the angle is left
  bool dontDisableTapAndRotate = false;
  bool disableDeltaInProgress = false;  // progress against 180 degrees only
  bool checkTapAndRotateNotActive = false;  // complete only once no finger turns the target
  bool useLocalAngles = false;

  /// The angular distance of `z` from `wanted`, 0..180.
  static float Distance(float z, float wanted);

  void Update() override;
  static void Describe(Fields<AngleTrigger> f);
};

enum class CheckBorderTypes { Outside = 0, Inside = 1 };
constexpr auto EnumNames(CheckBorderTypes) {
  return std::array{std::pair{CheckBorderTypes::Outside, "Outside"}, std::pair{CheckBorderTypes::Inside, "Inside"}};
}

/// The screen is the window canvas's rectangle, seen in the space the object is placed in
/// (its parent's), so a level laid out about the screen's centre measures against the edges.
/// Outside completes on reaching or passing an edge, and with fixOnBorder puts the object back
/// on it; Inside completes once the object is strictly within the edges.
class CheckForCanvasBorder : public BaseTrigger {
 public:
  CheckBorderTypes checkBorderType = CheckBorderTypes::Outside;
  bool fixOnBorder = false;
  Ref<RectTransform> _rectTransform;  // the window canvas
  Ref<BaseLevel> _baseLevel;
  Ref<RectTransform> _rootRectTransform;  // the current level's parent

  void Start() override;
  void LateUpdate() override;
  static void Describe(Fields<CheckForCanvasBorder> f);
};

class Zone2dTrigger : public BaseTrigger {
 public:
  Ref<Transform> target;
  bool resetOnExit = false;
  bool changeParentToTarget = false;
  Ref<Transform> customParent;  // the new parent instead of the target
  bool magnetToParent = false;
  float magnetSpeed = 10;        // fraction of the way per second
  float magnetMinRadius = 0.1f;  // local units: the glide ends this close to the origin

  void OnTriggerEnter2D(Collider2D* other) override;
  void OnTriggerExit2D(Collider2D* other) override;
  static void Describe(Fields<Zone2dTrigger> f);

 private:
  Routine Glide();
};
