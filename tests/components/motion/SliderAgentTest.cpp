/*
 * Checks two components that turn an agent's position into a target's position: one by the share
 * of a straight path the agent has covered, the other by mapping one rectangle onto another. The
 * tests wire the fields, then move the agent and step a frame before reading the target, because
 * the target is expected to follow in the frame after a move.
 */
#include "components/motion/SliderAgent.h"

#include "engine/render/RectTransform.h"
#include "tests/support/WorldFixture.h"

namespace {
class SliderAgentTest : public WorldFixture {
 protected:
  static RectTransform* Rect(const char* name, Vector2 anchored) {
    GameObject* o = GameObject::CreateWith<RectTransform>(name);
    auto* rect = static_cast<RectTransform*>(o->transform());
    rect->SetAnchoredPosition(anchored);
    return rect;
  }
};
}  // namespace

TEST_F(SliderAgentTest, TheTargetFollowsTheShareOfThePathTravelled) {
  RectTransform* agent = Rect("agent", {100, 0});
  RectTransform* target = Rect("target", {0, 50});
  auto* slider = agent->gameObject()->AddComponent<SliderAgent>();
  slider->target = target;
  slider->agentEndPosition = {500, 0, 0};
  slider->targetEndPosition = {0, 250, 0};
  // The start positions are not assigned as fields. This frame passes with both objects still at
  // their starts, {100, 0} and {0, 50}, before the agent moves.
  Step();
  struct Case {
    Vector2 agent, target;
  };
  // The agent's path is 400 long, so at x 300 its share is 200 / 400 = 0.5 and the target's y is
  // 50 + 0.5 * 200 = 150. The share comes from the distance without a sign: -300 is also 400 away
  // and counts as a full path.
  const Case cases[] = {
      {{300, 0}, {0, 150}},   // half way
      {{900, 0}, {0, 250}},   // past the end
      {{-300, 0}, {0, 250}},  // as far the other way
      {{100, 0}, {0, 50}},    // back at the start
  };
  for (const Case& c : cases) {
    agent->SetAnchoredPosition(c.agent);
    Step();
    EXPECT_NEAR(target->anchoredPosition().x, c.target.x, 1e-3f) << c.agent.x;
    EXPECT_NEAR(target->anchoredPosition().y, c.target.y, 1e-3f) << c.agent.x;
  }
  slider->SetAgentEndPosition({100, 0, 0});  // a path of no length: the target stays at its start
  agent->SetAnchoredPosition({300, 0});
  Step();
  EXPECT_NEAR(target->anchoredPosition().y, 50, 1e-3f);
}

TEST_F(SliderAgentTest, TheRectangleMapsCornerToCornerUnclamped) {
  auto at = [](const char* name, Vector3 p) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition(p);
    return o->transform();
  };
  auto* map = GameObject::Create("map")->AddComponent<RectangleSliderAgent>();
  map->agent = at("agent", {});
  map->target = at("target", {0, 0, 5});
  map->leftBottomAgentBound = at("a0", {0, 0, 0});
  map->rightTopAgentBound = at("a1", {2, 4, 0});
  map->leftBottomTargetBound = at("t0", {10, 10, 0});
  map->rightTopTargetBound = at("t1", {20, 30, 0});
  struct Case {
    Vector3 agent, target;
  };
  // Each axis has its own share and z stays the target's own 5. In the last case x is 3 / 2 = 1.5,
  // giving 10 + 1.5 * 10 = 25, and y is -4 / 4 = -1, giving 10 - 20 = -10.
  const Case cases[] = {{{0, 0, 0}, {10, 10, 5}}, {{2, 4, 0}, {20, 30, 5}}, {{1, 1, 0}, {15, 15, 5}}, {{3, -4, 0}, {25, -10, 5}}};
  for (const Case& c : cases) {
    map->agent->SetPosition(c.agent);
    Step();
    EXPECT_EQ(map->target->position(), c.target) << c.agent.x << " " << c.agent.y;
  }
}
