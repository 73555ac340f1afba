#pragma once
// A simple particle emitter and its renderer. While playing it emits rateOverTime particles a
// second plus the bursts of each cycle of `duration` seconds (repeating when looping); each
// particle starts inside a circle of shapeRadius moving outwards at startSpeed, falls with
// gravityModifier times 9.81 units/s², lives startLifetime seconds and, with
// colorOverLifetimeEnabled, fades from colorOverLifetimeStart to colorOverLifetimeEnd
// (multiplying startColor). Particles live in the object's space (Local) or stay where they
// were emitted (World). Simulated in Update with the scaled frame time; randomness comes from a
// stream seeded from the engine's Random at Play, so runs repeat.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/RenderResources.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

struct ParticleBurst {
  float time = 0.0f;  // seconds into the cycle
  int count = 30;
  static void Describe(Fields<ParticleBurst> f) {
    f("time", &ParticleBurst::time);
    f("count", &ParticleBurst::count);
  }
};

enum class ParticleSimulationSpace { Local, World };
constexpr auto EnumNames(ParticleSimulationSpace) {
  return std::array{std::pair{ParticleSimulationSpace::Local, "Local"}, std::pair{ParticleSimulationSpace::World, "World"}};
}
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

class ParticleSystem : public Renderer {
 public:
  float duration = 5.0f;
  bool looping = true;
  bool playOnAwake = true;
  float startDelay = 0.0f;
  float startLifetime = 5.0f;
  float startSpeed = 5.0f;
  float startSize = 1.0f;
  Color startColor = Color::white();
  float gravityModifier = 0.0f;
  int maxParticles = 1000;
  float rateOverTime = 10.0f;
  std::vector<ParticleBurst> bursts;
  float shapeRadius = 1.0f;
  bool colorOverLifetimeEnabled = false;
  Color colorOverLifetimeStart = Color::white();
  Color colorOverLifetimeEnd{1, 1, 1, 0};
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  std::shared_ptr<Sprite> sprite;  // null: a soft white circle

  struct Particle {
    Vector2 position;  // in the simulation space
    Vector2 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 1.0f;
  };

  /// Starts emitting (from the beginning of a cycle when stopped); with children, every
  /// particle system below this object too.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  /// Emits `count` particles at once, playing or not.
  void Emit(int count);

  bool isEmitting() const { return emitting_; }
  /// Emitting, or particles still alive after Stop.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isStopped() const { return !isPlaying(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// Seconds into the current cycle.
  float time() const { return cycleTime_; }
  const std::vector<Particle>& particles() const { return particles_; }

  /// Advances the simulation by `dt` seconds (Update does it with the frame time).
  void Simulate(float dt);

  void OnEnable() override;
  void Update() override;
  Bounds bounds() const override;
  void PopulateMesh(MeshBuilder& mesh, const DrawContext& context) override;

  static void Describe(Fields<ParticleSystem> f) {
    Renderer::Describe(f);
    f("duration", &ParticleSystem::duration);
    f("looping", &ParticleSystem::looping);
    f("playOnAwake", &ParticleSystem::playOnAwake);
    f("startDelay", &ParticleSystem::startDelay);
    f("startLifetime", &ParticleSystem::startLifetime);
    f("startSpeed", &ParticleSystem::startSpeed);
    f("startSize", &ParticleSystem::startSize);
    f("startColor", &ParticleSystem::startColor);
    f("gravityModifier", &ParticleSystem::gravityModifier);
    f("maxParticles", &ParticleSystem::maxParticles);
    f("rateOverTime", &ParticleSystem::rateOverTime);
    f("bursts", &ParticleSystem::bursts);
    f("shapeRadius", &ParticleSystem::shapeRadius);
    f("colorOverLifetimeEnabled", &ParticleSystem::colorOverLifetimeEnabled);
    f("colorOverLifetimeStart", &ParticleSystem::colorOverLifetimeStart);
    f("colorOverLifetimeEnd", &ParticleSystem::colorOverLifetimeEnd);
    f("simulationSpace", &ParticleSystem::simulationSpace);
    f("sprite", &ParticleSystem::sprite);
    f.method("Play", &ParticleSystem::Play);
  }

 private:
  std::vector<ParticleSystem*> Family(bool withChildren);
  float NextRandom();  // [0, 1)
  void FireBursts();

  std::vector<Particle> particles_;
  std::vector<bool> burstFired_;
  float cycleTime_ = 0.0f;
  float delayLeft_ = 0.0f;
  float emitCarry_ = 0.0f;
  bool emitting_ = false;
  uint32_t rng_ = 1;
};
