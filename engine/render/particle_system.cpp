/*
 * Turns elapsed time into moving particles. Update hands the frame's time to Simulate, or banks it
 * in unsimulated_ when no frame was drawn lately, and CatchUp later pays the bank off in short
 * steps. Simulate ages, removes and moves the living, then lets AdvanceCycle turn the step into
 * bursts and steady emission, both of which go through Emit and Spawn. Play, Stop, Clear and Emit
 * settle the banked time before they change anything.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/quality_settings.h"
#include "engine/render/registry.h"
#include "engine/render/render_stats.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
// Step of the make-up simulation when drawing starts after a stretch of nothing drawn.
constexpr float kCatchUpStep = 1.0f / 30.0f;

// The product wraps modulo 2^32, as unsigned arithmetic may. The lowest bit is forced on because
// xorshift started from zero yields only zeros.
uint32_t NextSeed() {
    static uint32_t counter = 0x9e3779b9u;
    counter = counter * 1664525u + 1013904223u;
    return counter | 1u;
}

}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::allSystems() {
    return Registry<ParticleSystem>::All();
}

void ParticleSystem::Awake() {
    rng_ = randomSeed != 0 ? randomSeed : NextSeed();
    if (playOnAwake)
        Play();
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    if (!RenderStats::DrawnLately()) {
        if (dt > 0)
            unsimulated_ += dt;
    } else if (unsimulated_ > 0) {
        unsimulated_ += std::max(dt, 0.0f);
        CatchUp();
    } else {
        Simulate(dt);
    }
}

void ParticleSystem::CatchUp() {
    if (unsimulated_ <= 0)
        return;
    const double pending = unsimulated_;
    // Emptied before stepping: Simulate can reach Emit, which calls CatchUp again and must find
    // nothing left.
    unsimulated_ = 0;
    // Only the last lifetime's emission is still alive: the rest moves the cycle on.
    const double longest = static_cast<double>(LongestLifetime());
    // After 60 s with a longest life of 5 s, the old particles are all dead, the cycle skips 55 s
    // and the last 5 s run in about 150 steps.
    if (pending > longest) {
        particles_.clear();
        SkipCycle(pending - longest);
    }
    double left = std::min(pending, longest);
    while (left > 0) {
        const double dt = std::min(left, static_cast<double>(kCatchUpStep));
        Simulate(static_cast<float>(dt));
        left -= dt;
    }
}

void ParticleSystem::SkipCycle(double dt) {
    if (!playing_)
        return;
    const double end = static_cast<double>(cycle_time_) + dt;
    if (end < static_cast<double>(duration)) {
        cycle_time_ = static_cast<float>(end);
    } else if (looping && duration > 0) {
        cycle_time_ = static_cast<float>(std::fmod(end, static_cast<double>(duration)));
    } else {
        cycle_time_ = duration;
        playing_ = false;
    }
}

float ParticleSystem::LongestLifetime() const {
    return std::max(startLifetime * (1 + std::max(startLifetimeRandomness, 0.0f)), 1e-4f);
}
void ParticleSystem::OnEnable() {
    Registry<ParticleSystem>::Add(this);
}
void ParticleSystem::OnDisable() {
    Registry<ParticleSystem>::Remove(this);
}

void ParticleSystem::Play() {
    if (playing_)
        return;
    CatchUp();  // the stopped cycle's particles age first
    playing_ = true;
    cycle_time_ = 0;
    emission_debt_ = 0;
}

void ParticleSystem::Stop() {
    // Runs while playing_ is still set, so that the banked time still emits.
    CatchUp();
    playing_ = false;
}

int ParticleSystem::effectiveMaxParticles() const {
    if (maxParticles <= 0)
        return 0;
    // A budget of 0.25 turns 1000 into 250; a maximum of 1 would round to 0, so at least one stays
    // allowed.
    float scaled = static_cast<float>(maxParticles) * QualitySettings::current().particleBudget;
    return std::max(1, static_cast<int>(std::lround(scaled)));
}

float ParticleSystem::Random01() {
    // xorshift32: cheap, and the same seed gives the same smoke in tests.
    if (rng_ == 0)
        rng_ = randomSeed != 0 ? randomSeed : NextSeed();
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

float ParticleSystem::Vary(float value, float randomness) {
    if (randomness <= 0)
        return value;
    return value * (1 + randomness * (2 * Random01() - 1));
}

void ParticleSystem::Spawn() {
    Vector3 position, direction = Vector3::up;
    if (shape == ParticleShape::Cone) {
        // Points further out on the base disc lean further out, up to the cone angle.
        float azimuth = 2 * Mathf::kPi * Random01();
        // The square root spreads points evenly over the disc's area; without it they would crowd
        // the centre.
        float reach = std::sqrt(Random01());
        float c = std::cos(azimuth), s = std::sin(azimuth);
        position = Vector3{c, 0, s} * (reach * coneRadius);
        float tilt = coneAngle * Mathf::Deg2Rad * reach;
        direction = {std::sin(tilt) * c, std::cos(tilt), std::sin(tilt) * s};
    } else {
        position = Vector3{(Random01() - 0.5f) * boxSize.x, (Random01() - 0.5f) * boxSize.y,
                           (Random01() - 0.5f) * boxSize.z};
    }
    Particle p;
    p.velocity = direction * Vary(startSpeed, startSpeedRandomness);
    p.position = position;
    if (simulationSpace == SimulationSpace::World) {
        p.position = transform().TransformPoint(position);
        p.velocity = transform().TransformDirection(p.velocity);
    }
    // The floor keeps age / lifetime finite, even when a randomness above 1 makes the varied value
    // negative.
    p.lifetime = std::max(Vary(startLifetime, startLifetimeRandomness), 1e-4f);
    p.size = Vary(startSize, startSizeRandomness);
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Clear() {
    SkipCycle(unsimulated_);
    unsimulated_ = 0;
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    CatchUp();  // the new particles are born now, after the time counted so far
    // Room is negative when the budget has shrunk below the living count; then nothing spawns and
    // nothing is removed. Particles beyond the room are dropped, not postponed.
    int room = effectiveMaxParticles() - particleCount();
    for (int i = 0; i < std::min(count, room); ++i)
        Spawn();
}

// The range includes from but not to, so a burst on the border between two steps fires once.
void ParticleSystem::FireBursts(float from, float to) {
    for (const Burst& b : bursts)
        if (b.time >= from && b.time < to)
            Emit(b.count);
}

void ParticleSystem::AdvanceCycle(float dt) {
    float start = cycle_time_, end = start + dt;
    float emitting = dt;
    // From 4.9 s with a step of 0.2 s in a 5 s loop, bursts from 4.9 to 5 fire here and those from
    // 0 to 0.1 after the wrap.
    FireBursts(start, std::min(end, duration));
    if (end >= duration) {
        if (looping && duration > 0) {
            end = std::fmod(end, duration);
            FireBursts(0, end);
        } else {
            emitting = std::max(duration - start, 0.0f);
            end = duration;
            playing_ = false;
        }
    }
    cycle_time_ = end;
    // The debt carries fractions between steps: 10 particles a second at 0.02 s a step owe 0.2
    // each time, so every fifth step spawns one.
    emission_debt_ += static_cast<double>(emissionRate) * emitting;
    // A hair of slack so that steps like 0.02 s, a little short in binary, still add up.
    auto due = static_cast<int>(std::floor(emission_debt_ + 1e-4));
    emission_debt_ -= due;
    Emit(due);
}

// Emission comes last, so newborn particles are neither aged nor moved in the step that makes
// them.
void ParticleSystem::Simulate(float dt) {
    if (dt <= 0)
        return;
    for (Particle& p : particles_)
        p.age += dt;
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    Vector3 gravity{0, -kGravity * gravityModifier, 0};
    // Turned into the object's space, so that particles still fall downwards in the world when the
    // object is tilted.
    if (simulationSpace == SimulationSpace::Local)
        gravity = transform().InverseTransformDirection(gravity);
    // Stays between 0 and 1 for a drag of 0 or more, where 1 - drag * dt would turn negative on a
    // long step.
    float damping = 1 / (1 + drag * dt);
    for (Particle& p : particles_) {
        p.velocity = (p.velocity + gravity * dt) * damping;
        p.position += p.velocity * dt;
    }
    if (playing_)
        AdvanceCycle(dt);
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return p.size * Mathf::Lerp(sizeOverLifetime.x, sizeOverLifetime.y, p.age / p.lifetime);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    return p.color * Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, p.age / p.lifetime);
}

}  // namespace engine
