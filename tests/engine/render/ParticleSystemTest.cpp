/*
 * Checks emission, lifetimes, play state and particle motion by stepping systems by hand. System
 * returns an emptied system with no emission rate, the test sets what it needs and calls Play or
 * Emit, and Run advances it in sixtieths of a second before the counts are read.
 */
#include "engine/render/ParticleSystem.h"

#include "tests/engine/render/RenderFixture.h"

namespace {
class ParticleSystemTest : public RenderFixture {
 protected:
  // A system stopped and emptied right after creation, to be set up and played by the test.
  ParticleSystem* System(const std::string& name = "Particles", Transform* parent = nullptr) {
    auto* ps = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
    ps->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->rateOverTime = 0;
    // Longer than the runs that keep this value, so there the particle count equals the number
    // emitted.
    ps->startLifetime = 10;
    return ps;
  }
  static void Run(ParticleSystem* ps, float seconds) {
    // Rounded, because a product that falls just short of a whole number would otherwise lose a
    // step.
    for (int i = 0, n = int(std::lround(seconds * 60)); i < n; ++i) ps->Simulate(1.0f / 60);
  }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndBurstsInEveryCycle) {
  ParticleSystem* rate = System("Rate");
  rate->rateOverTime = 10;
  rate->Play();
  Run(rate, 1.0f);
  EXPECT_NEAR(rate->particleCount(), 10, 1);

  ParticleSystem* bursts = System("Bursts");
  bursts->duration = 1;
  bursts->bursts = {{0.0f, 4}, {0.5f, 5}};
  bursts->Play();
  EXPECT_EQ(bursts->particleCount(), 4) << "a burst at 0 fires on Play";
  // Cycles of one second fire at 0, 1 and 2 and at 0.5, 1.5 and 2.5, giving 12 + 15 = 27. Ending
  // at 2.6 keeps clear of the last burst.
  Run(bursts, 2.6f);
  EXPECT_EQ(bursts->particleCount(), 3 * 4 + 3 * 5);
}

TEST_F(ParticleSystemTest, ParticlesDieAfterTheirLifetimeAndOneShotSystemsEnd) {
  ParticleSystem* ps = System();
  ps->looping = false;
  ps->duration = 1;
  ps->startLifetime = 0.5f;
  ps->rateOverTime = 20;
  ps->Play();
  Run(ps, 0.9f);
  EXPECT_TRUE(ps->isEmitting());
  EXPECT_LE(ps->particleCount(), 11) << "only the last half second's particles live";
  Run(ps, 0.2f);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying()) << "its last particles are still alive";
  // Now at 1.7 seconds. Emission ended at 1 and particles live for 0.5, so the last are gone by
  // about 1.5.
  Run(ps, 0.6f);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildrenAndStopCanKeepOrClearParticles) {
  ParticleSystem* parent = System("Parent");
  ParticleSystem* child = System("Child", parent->transform());
  for (ParticleSystem* ps : {parent, child}) ps->rateOverTime = 30;
  parent->Play();
  EXPECT_TRUE(child->isEmitting());
  Run(parent, 0.5f);
  Run(child, 0.5f);
  parent->Stop();
  EXPECT_FALSE(child->isEmitting());
  EXPECT_GT(child->particleCount(), 0) << "stopping lets the particles live on";
  // The parent has already stopped, but the call must still reach the child and clear it.
  parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(child->particleCount(), 0);
  child->Play(false);
  EXPECT_FALSE(parent->isEmitting());
  EXPECT_TRUE(child->isEmitting());
}

TEST_F(ParticleSystemTest, GravityPullsAndColourFadesOverLife) {
  ParticleSystem* ps = System();
  // With no radius and no speed the particle starts at the origin at rest, so gravity alone moves
  // it.
  ps->shapeRadius = 0;
  ps->startSpeed = 0;
  ps->gravityModifier = 1;
  ps->startLifetime = 2;
  ps->colorOverLifetimeEnabled = true;
  ps->colorOverLifetimeStart = Color::white();
  ps->colorOverLifetimeEnd = {1, 1, 1, 0};
  ps->Emit(1);
  Run(ps, 1.0f);
  ASSERT_EQ(ps->particleCount(), 1);
  EXPECT_NEAR(ps->particles()[0].position.y, -4.9f, 0.2f);  // half of g t², in steps

  MeshBuilder mesh;
  ps->PopulateMesh(mesh, {});
  ASSERT_FALSE(mesh.vertices().empty());
  // Alpha fades from 255 to 0 over 2 seconds, so after 1 second it is about 128.
  EXPECT_NEAR(mesh.vertices()[0].color.a, 128, 2) << "halfway through its life";
}
}  // namespace
