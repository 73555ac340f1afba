#pragma once
// Slider agents tie where one object (the target) is to how far another (the agent) has
// travelled, every frame. The agent is moved by something else (the player's drag, a tray).
//
// - SliderAgent, on the agent (a UI element): the agent's distance from its start, over the
//   length of its path to agentEndPosition, clamped to 0..1, places the target that far from its
//   start toward targetEndPosition (anchored positions, x and y). The direction of travel does
//   not count. A path of zero length leaves the target at its start.
// - RectangleSliderAgent: maps the agent's world position in one rectangle (two corner marks)
//   onto another, unclamped; the target keeps its own z. An axis of zero width or height leaves
//   the target's coordinate on that axis alone.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"

class RectTransform;

class SliderAgent : public Behaviour {
 public:
  Vector3 targetEndPosition;
  Ref<RectTransform> target;
  Vector3 agentEndPosition;
  Vector3 _agentStartPosition;   // z = 0
  Vector3 _targetStartPosition;  // z = 0
  Ref<RectTransform> _agentRectTransform;

  // The properties of the two end fields; the new values take effect in the next frame.
  Vector3 TargetEndPosition() const { return targetEndPosition; }
  void SetTargetEndPosition(Vector3 v) { targetEndPosition = v; }
  Vector3 AgentEndPosition() const { return agentEndPosition; }
  void SetAgentEndPosition(Vector3 v) { agentEndPosition = v; }

  /// Places the target for where the agent is now.
  void RecalculatePositions();

  void Start() override;
  void Update() override { RecalculatePositions(); }
  static void Describe(Fields<SliderAgent> f);
};

class RectangleSliderAgent : public Behaviour {
 public:
  Ref<Transform> agent;
  Ref<Transform> target;
  Ref<Transform> leftBottomAgentBound;
  Ref<Transform> rightTopAgentBound;
  Ref<Transform> leftBottomTargetBound;
  Ref<Transform> rightTopTargetBound;

  void Update() override;
  static void Describe(Fields<RectangleSliderAgent> f);
};
