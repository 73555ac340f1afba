/*
 * Derives one object's position from another's, afresh in each frame, so no rounding error builds
 * up over time. SliderAgent depends on Start having recorded both start points before Update calls
 * RecalculatePositions. RectangleSliderAgent records nothing and reads its transforms live, so its
 * corner marks may move during play.
 */
#include "components/motion/SliderAgent.h"

#include "engine/core/Core.h"
#include "engine/render/RectTransform.h"

namespace {
Vector3 Flat(Vector3 v) { return {v.x, v.y, 0}; }
}  // namespace

void SliderAgent::Start() {
  // The cast gives null when this object's transform is not a RectTransform; RecalculatePositions
  // then returns early and the target stays put.
  _agentRectTransform = dynamic_cast<RectTransform*>(transform());
  if (RectTransform* agent = _agentRectTransform.get()) _agentStartPosition = Flat(agent->anchoredPosition3D());
  if (RectTransform* moved = target.get()) _targetStartPosition = Flat(moved->anchoredPosition3D());
}

void SliderAgent::RecalculatePositions() {
  RectTransform* agent = _agentRectTransform.get();
  RectTransform* moved = target.get();
  if (!agent || !moved) return;
  const float travelled = (agent->anchoredPosition3D() - _agentStartPosition).magnitude();
  const float length = (agentEndPosition - _agentStartPosition).magnitude();
  // With a path 200 long and the agent 50 from its start, t is 0.25, so a target going from x 10
  // to 110 is placed at 35. The length test avoids a division by zero.
  const float t = length > 0 ? Mathf::Clamp01(travelled / length) : 0.0f;
  moved->SetAnchoredPosition({_targetStartPosition.x + (targetEndPosition.x - _targetStartPosition.x) * t,
                              _targetStartPosition.y + (targetEndPosition.y - _targetStartPosition.y) * t});
}

void SliderAgent::Describe(Fields<SliderAgent> f) {
  f("targetEndPosition", &SliderAgent::targetEndPosition);
  f("target", &SliderAgent::target);
  f("agentEndPosition", &SliderAgent::agentEndPosition);
  f("_agentStartPosition", &SliderAgent::_agentStartPosition);
  f("_targetStartPosition", &SliderAgent::_targetStartPosition);
  f("_agentRectTransform", &SliderAgent::_agentRectTransform);
}

void RectangleSliderAgent::Update() {
  if (!agent || !target || !leftBottomAgentBound || !rightTopAgentBound || !leftBottomTargetBound || !rightTopTargetBound)
    return;
  const Vector3 a = agent->position(), a0 = leftBottomAgentBound->position(), a1 = rightTopAgentBound->position();
  const Vector3 t0 = leftBottomTargetBound->position(), t1 = rightTopTargetBound->position();
  Vector3 p = target->position();
  // With agent bounds 0 to 4, target bounds 10 to 18 and the agent at 5, x becomes 10 + 5 / 4 * 8
  // = 20, past the far mark.
  if (a1.x != a0.x) p.x = t0.x + (a.x - a0.x) / (a1.x - a0.x) * (t1.x - t0.x);
  if (a1.y != a0.y) p.y = t0.y + (a.y - a0.y) / (a1.y - a0.y) * (t1.y - t0.y);
  target->SetPosition(p);
}

void RectangleSliderAgent::Describe(Fields<RectangleSliderAgent> f) {
  f("agent", &RectangleSliderAgent::agent);
  f("target", &RectangleSliderAgent::target);
  f("leftBottomAgentBound", &RectangleSliderAgent::leftBottomAgentBound);
  f("rightTopAgentBound", &RectangleSliderAgent::rightTopAgentBound);
  f("leftBottomTargetBound", &RectangleSliderAgent::leftBottomTargetBound);
  f("rightTopTargetBound", &RectangleSliderAgent::rightTopTargetBound);
}
