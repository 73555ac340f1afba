/*
 * Emits, moves and draws particles. Play resets the cycle and starts emission, Update passes the
 * frame time to Simulate, and Simulate ages the living particles before it adds new ones through
 * Emit and FireBursts. The cycle time, the fired flags and the fraction carried over between steps
 * together decide what is emitted next. Stopping ends emission only, so living particles go on
 * until their lifetime ends unless they are cleared.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Shapes.h"

namespace {
constexpr float kGravity = 9.81f;
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  if (!withChildren) return {this};
  return GetComponentsInChildren<ParticleSystem>(false);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren)) {
    // A system already emitting is left alone, so a repeated Play doesn't restart its cycle.
    if (ps->emitting_) continue;
    ps->emitting_ = true;
    ps->cycleTime_ = 0.0f;
    ps->delayLeft_ = std::max(ps->startDelay, 0.0f);
    ps->emitCarry_ = 0.0f;
    ps->burstFired_.assign(ps->bursts.size(), false);
    // The lowest bit is set because the generator in NextRandom would give 0 forever from a state
    // of 0.
    ps->rng_ = Random::NextUInt() | 1u;
    // Bursts at time 0 go off at once; with a delay, Simulate fires them when it runs out.
    if (ps->delayLeft_ <= 0) ps->FireBursts();
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  for (ParticleSystem* ps : Family(withChildren)) {
    ps->emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->particles_.clear();
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* ps : Family(withChildren)) ps->particles_.clear();
}

// A xorshift step. The top 24 bits fit a float exactly, so the result can't round up to 1.
float ParticleSystem::NextRandom() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return float(rng_ >> 8) / float(1u << 24);
}

void ParticleSystem::Emit(int count) {
  // 1 is the state before any Play, so Emit on a system never played still gets a seed.
  if (rng_ == 1) rng_ = Random::NextUInt() | 1u;
  // Particles beyond maxParticles are dropped, not put off until there is room.
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
    float angle = NextRandom() * 2.0f * Mathf::PI;
    // The square root spreads particles evenly over the area: a random 0.25 gives half the radius,
    // and that inner circle holds a quarter of the area. Without it they would crowd the centre.
    float radius = std::sqrt(NextRandom()) * shapeRadius;
    Vector2 dir{std::cos(angle), std::sin(angle)};
    Particle p;
    p.position = dir * radius;
    p.velocity = dir * startSpeed;
    // Keeps the lifetime above zero, as PopulateMesh divides by it.
    p.lifetime = std::max(startLifetime, 1e-3f);
    p.size = startSize;
    // World particles are converted once, at birth, so moving the object later doesn't drag them
    // along.
    if (simulationSpace == ParticleSimulationSpace::World) {
      p.position = Vector2(transform()->TransformPoint(p.position));
      p.velocity = Vector2(transform()->TransformDirection(p.velocity));
    }
    particles_.push_back(p);
  }
}

void ParticleSystem::FireBursts() {
  burstFired_.resize(bursts.size());  // bursts set by code after Play start unfired
  for (size_t i = 0; i < bursts.size(); ++i) {
    // The flag lets a burst go off once per cycle, however many steps follow its time.
    if (burstFired_[i] || bursts[i].time > cycleTime_) continue;
    burstFired_[i] = true;
    Emit(bursts[i].count);
  }
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  // Age and move first, so that particles emitted in this step start where they are emitted.
  const Vector2 gravity{0, -kGravity * gravityModifier};
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so gravity already acts on the movement of the same step.
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    // The part of the step left after the delay goes to emission: 0.1 s of delay and a step of
    // 0.25 s leave 0.15 s.
    dt = -delayLeft_;
    FireBursts();
  }
  const float cycle = std::max(duration, 1e-3f);
  float remaining = dt;
  while (remaining > 0 && emitting_) {
    // Steps stop at the end of the cycle, so a long frame is split and can run through several
    // cycles without losing their bursts.
    float step = std::min(remaining, cycle - cycleTime_);
    remaining -= step;
    cycleTime_ += step;
    emitCarry_ += rateOverTime * step;
    // The fraction is kept for later steps. At 10 a second, steps of 0.25 s make 2.5 each: the
    // first emits 2 and carries 0.5, the second emits 3. Without the carry, short frames would
    // emit nothing at all.
    int whole = static_cast<int>(emitCarry_);
    emitCarry_ -= float(whole);
    Emit(whole);
    FireBursts();
    if (cycleTime_ >= cycle) {
      if (!looping) {
        emitting_ = false;
        break;
      }
      cycleTime_ = 0.0f;
      burstFired_.assign(bursts.size(), false);
      // Bursts at time 0 of the new cycle fire here, even if the step ends exactly at its start.
      FireBursts();
    }
  }
}

void ParticleSystem::OnEnable() {
  // Only this system is started, as each child's own OnEnable decides by its own playOnAwake.
  if (playOnAwake) Play(false);
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

Bounds ParticleSystem::bounds() const {
  const bool world = simulationSpace == ParticleSimulationSpace::World;
  auto toWorld = [&](Vector2 p) { return world ? Vector3(p) : transform()->TransformPoint(p); };
  if (particles_.empty()) return Bounds(transform()->position(), Vector3::zero());
  Bounds b(toWorld(particles_[0].position), Vector3::zero());
  for (const Particle& p : particles_) b.Encapsulate(toWorld(p.position));
  // Positions are particle centres, so half a particle's size is added around them.
  b.extents += Vector3{startSize * 0.5f, startSize * 0.5f, 0};
  return b;
}

void ParticleSystem::PopulateMesh(MeshBuilder& mesh, const DrawContext& context) {
  if (particles_.empty()) return;
  std::shared_ptr<Sprite> picture = sprite ? sprite : Shapes::Get(ShapeKind::Circle, Color::white(), 64);
  // World positions need the world map; local ones use the matrix the builder already has.
  if (simulationSpace == ParticleSimulationSpace::World) mesh.SetMatrix(context.worldToTarget);
  mesh.SetTexture(picture->texture.get());
  const Rect uv = picture->uvRect();
  for (const Particle& p : particles_) {
    Color c = startColor;
    // The ratio stays below 1 because Simulate removes particles that reach their lifetime.
    if (colorOverLifetimeEnabled) c = c * Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, p.age / p.lifetime);
    float h = p.size * 0.5f;
    mesh.AddQuad(Rect{p.position.x - h, p.position.y - h, p.size, p.size}, uv, c);
  }
}
