// 2D physics step cost: 200 dynamic bodies (half circles, half boxes) dropped into a canvas-sized
// box and stepped at 50 Hz through their fall, their collisions and their settling.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
// Gives the box a collider but no Rigidbody2D, unlike the dropped bodies.
void Wall(Vector2 at, Vector2 size) {
  auto* box = GameObject::Create("wall")->AddComponent<BoxCollider2D>();
  box->transform()->SetPosition(at);
  box->size = size;
}

void BM_Physics200Bodies(benchmark::State& state) {
  constexpr int kBodies = 200, kSteps = 150;
  std::vector<double> steps;
  std::unique_ptr<World> world;
  for (auto _ : state) {
    state.PauseTiming();
    // Destroys the old world before the next is built; assignment alone would construct the new
    // one while the old still lived.
    world.reset();  // the teardown is not a step
    world = std::make_unique<World>();
    PhysicsWorld2D& physics = PhysicsWorld2D::Current();
    physics.SetGravity({0, -2000});
    // Positions are centres: the floor's top lies at y = 0 and the side walls' inner faces at x =
    // 0 and x = 1080.
    Wall({540, -10}, {1080, 20});
    Wall({-10, 960}, {20, 1920});
    Wall({1090, 960}, {20, 1920});
    for (int i = 0; i < kBodies; ++i) {
      GameObject* o = GameObject::Create("body");
      // Rows of 20, with odd rows shifted by 20: body 21 is column 1 of row 1, at x = 60 + 50 + 20
      // = 130, y = 260. The 50 spacing keeps the 36-wide shapes apart at the start.
      o->transform()->SetPosition({60.0f + (i % 20) * 50.0f + (i / 20 % 2) * 20.0f, 200.0f + (i / 20) * 60.0f});
      o->AddComponent<Rigidbody2D>();
      if (i % 2) o->AddComponent<CircleCollider2D>()->radius = 18;
      else o->AddComponent<BoxCollider2D>()->size = {36, 36};
    }
    state.ResumeTiming();
    for (int s = 0; s < kSteps; ++s) {
      auto start = std::chrono::steady_clock::now();
      // 150 steps of 0.02 s simulate 3 seconds per iteration.
      physics.PhysicsStep(0.02f);
      steps.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
  }
  world.reset();
  // Only the middle element needs its sorted place; one iteration gives 150 samples, so index 75
  // is reported.
  std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() / 2), steps.end());
  state.counters["median_step_us"] = steps[steps.size() / 2];
  state.counters["steps"] = static_cast<double>(steps.size());
}
BENCHMARK(BM_Physics200Bodies)->Unit(benchmark::kMillisecond);
}  // namespace
