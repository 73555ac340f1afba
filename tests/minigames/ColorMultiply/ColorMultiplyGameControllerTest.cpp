#include "minigames/ColorMultiply/ColorMultiplyGameController.h"

#include <algorithm>
#include <set>

#include "foundation/URandom.h"
#include "tests/support/LevelFixture.h"

namespace {
class ColorMultiplyTest : public LevelFixture {
 protected:
  struct Layout {
    std::vector<std::string> children;  // per point, the name of its child ("" when none)
    std::vector<bool> active;           // per object of both lists, in authored order
  };
  /// `points` points (the ones in `taken` already hold a child), `main` main and `extra`
  /// additional objects, laid out with `seed`.
  Layout Run(int points, std::set<int> taken, int main, int extra, int seed) {
    URandom::Init(seed);
    GameObject* o = Object("Scatter");
    o->SetActive(false);
    auto* scatter = o->AddComponent<ColorMultiplyGameController>();
    std::vector<Transform*> places;
    for (int i = 0; i < points; ++i) {
      places.push_back(Object("Point")->transform());
      if (taken.count(i)) GameObject::Create("Authored", places.back());
      scatter->points.push_back(places.back());
    }
    std::vector<GameObject*> objects;
    for (int i = 0; i < main + extra; ++i) {
      objects.push_back(Object((i < main ? "Main" + std::to_string(i) : "Extra" + std::to_string(i - main)).c_str()));
      (i < main ? scatter->mainObjects : scatter->additionalObjects).push_back(objects.back());
    }
    o->SetActive(true);
    Step();
    Layout out;
    for (Transform* p : places) out.children.push_back(p->childCount() ? p->GetChild(0)->gameObject()->name : "");
    for (GameObject* g : objects) out.active.push_back(g->activeSelf());
    for (Transform* p : places) {
      if (p->childCount()) {
        EXPECT_EQ(p->GetChild(0)->localPosition(), Vector3::zero());
      }
    }
    EXPECT_FALSE(scatter->Complete);
    Object::Destroy(o);
    for (Transform* p : places) Object::Destroy(p->gameObject());
    for (GameObject* g : objects) Object::Destroy(g);
    Step();
    return out;
  }
};
}  // namespace

TEST_F(ColorMultiplyTest, MainObjectsArePlacedFirstAndAdditionalOnesFillTheRest) {
  std::set<std::vector<std::string>> layouts;
  for (int seed = 1; seed <= 20; ++seed) {
    const Layout l = Run(4, {}, 2, 3, seed);
    const std::multiset<std::string> placed(l.children.begin(), l.children.end());
    EXPECT_EQ(placed.count("Main0") + placed.count("Main1"), 2u);
    EXPECT_EQ(placed.count(""), 0u);
    EXPECT_EQ(std::count(l.active.begin(), l.active.end(), true), 4) << "one additional object stays out";
    layouts.insert(l.children);
  }
  EXPECT_GT(layouts.size(), 5u) << "the places are chosen at random";
  EXPECT_EQ(Run(4, {}, 2, 3, 9).children, Run(4, {}, 2, 3, 9).children) << "and repeat with the seed";
}

TEST_F(ColorMultiplyTest, AuthoredChildrenAndLeftoversAreRespected) {
  // Point 1 holds a child of its own and is never filled; three main objects for two free points:
  // the third stays inactive, and no additional object is placed.
  const Layout l = Run(3, {1}, 3, 2, 4);
  EXPECT_EQ(l.children[1], "Authored");
  const std::multiset<std::string> placed(l.children.begin(), l.children.end());
  EXPECT_EQ(placed.count("Main0") + placed.count("Main1"), 2u);
  EXPECT_EQ(l.active, (std::vector<bool>{true, true, false, false, false}));
  // Fewer objects than points: everything is placed, the rest stays free.
  const Layout few = Run(4, {}, 1, 1, 4);
  EXPECT_EQ(std::count(few.children.begin(), few.children.end(), ""), 2);
}
