#pragma once
// Particles simulated in the component's frame tick, drawn by the renderer as camera-facing
// quads: smoke, steam, rain, snow, sparks. Emission goes along the shape's axis, the object's
// local +y (a negative start speed emits the other way, as rain does). While nothing is drawn
// (headless) the frame tick only counts the time; the first drawn frame makes up the last
// particle lifetime of it, so the system looks as if it had run all along.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/material.h"

namespace engine {

enum class ParticleShape { Cone, Box };
enum class SimulationSpace { World, Local };

struct Particle {
    Vector3 position;  // world or the object's local space, as the system simulates
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color = Color::white;
};

class ParticleSystem : public Component {
  public:
    struct Burst {
        float time;  // seconds into each cycle
        int count;
    };

    bool playOnAwake = true;
    bool looping = true;
    float duration = 5;  // one emission cycle, seconds

    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::white;
    // Each start value varies by up to this fraction either way.
    float startLifetimeRandomness = 0;
    float startSpeedRandomness = 0;
    float startSizeRandomness = 0;
    float gravityModifier = 0;  // times 9.81 m/s^2 downwards
    float drag = 0;             // per second; smoke slows as it rises
    int maxParticles = 1000;    // before the quality level's particle budget
    SimulationSpace simulationSpace = SimulationSpace::World;

    float emissionRate = 10;  // particles per second
    std::vector<Burst> bursts;

    ParticleShape shape = ParticleShape::Cone;
    float coneAngle = 25;  // degrees off the axis
    float coneRadius = 0.5f;
    Vector3 boxSize = Vector3::one;

    // Multipliers from birth (x) to death (y); colour from birth to death.
    Vector2 sizeOverLifetime{1, 1};
    Color colorOverLifetimeStart = Color::white;
    Color colorOverLifetimeEnd = Color::white;

    BlendMode blend = BlendMode::Alpha;
    // Seconds of motion a quad is stretched along its velocity (rain streaks, sparks); 0 keeps
    // quads square.
    float velocityStretch = 0;
    std::string texture;      // resource path; empty draws a soft round dot
    uint32_t randomSeed = 0;  // 0 picks a different seed per system

    void Play();
    // Stops emitting; living particles run out their lives.
    void Stop();
    void Clear();
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // maxParticles scaled by the quality level's budget.
    int effectiveMaxParticles() const;

    // Advances by dt seconds: ageing, motion, then emission.
    void Simulate(float dt);
    // Simulates the time the frame ticks have counted but not simulated.
    void CatchUp();

    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    static const std::vector<ParticleSystem*>& allSystems();

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    float Random01();
    float Vary(float value, float randomness);
    void Spawn();
    void AdvanceCycle(float dt);
    void FireBursts(float from, float to);
    // Moves the emission cycle on by dt seconds without emitting.
    void SkipCycle(double dt);
    // Longest a particle can live, seconds.
    float LongestLifetime() const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycle_time_ = 0;
    double emission_debt_ = 0;
    uint32_t rng_ = 0;
    double unsimulated_ = 0;  // seconds counted while nothing was drawn
};

}  // namespace engine
