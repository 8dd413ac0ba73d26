// A small CPU particle effect: particles born at a rate over time and in timed bursts, from a
// point, sphere, hemisphere or cone, with random lifetime, speed, size and colour, gravity, drag
// and spin, fading to an end colour and size. Drawn as camera-facing quads in one draw call.
// Update ages the effect (headless runs too): births, bursts and deaths; where a particle is follows
// from its age, worked out only when it is drawn or asked for.
//
//   auto& dust = obj.AddComponent<ParticleSystem>();
//   dust.rateOverTime = 10;           // particles per second
//   dust.bursts = {{0.f, 20}};        // 20 at the start of every cycle
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

enum class ParticleShape { Point, Sphere, Hemisphere, Cone };

struct ParticleBurst {
    float time = 0.f;  // seconds into the cycle
    int count = 0;
};

struct Particle {
    Vec3 position{0.f};
    Vec3 velocity{0.f};
    Color color{1.f};
    float size = 0.1f;
    float rotation = 0.f;  // degrees
    float spin = 0.f;      // degrees per second
    float age = 0.f;       // seconds
    float lifetime = 1.f;  // seconds
};

class ParticleSystem : public Renderer {
public:
    ParticleSystem();

    float duration = 1.f;  // seconds per cycle
    bool loop = true;
    bool playOnAwake = true;
    int maxParticles = 256;
    bool worldSpace = true;        // false: particles move with the object
    Vec2 startLifetime{1.f, 1.f};  // seconds, random in [x, y]
    Vec2 startSpeed{1.f, 1.f};     // units per second
    Vec2 startSize{0.1f, 0.1f};    // units across
    Color startColorA{1.f};        // each particle is a random mix of the two
    Color startColorB{1.f};
    Vec2 startSpin{0.f, 0.f};   // degrees per second
    float gravity = 0.f;        // units per second squared, downwards
    float drag = 0.f;           // fraction of speed lost per second
    float rateOverTime = 10.f;  // particles per second
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float radius = 0.f;                  // units: particles start this far from the centre at most
    float coneAngle = 25.f;              // degrees from the object's up axis
    Color endColor{1.f, 1.f, 1.f, 0.f};  // multiplies the colour at the end of life
    float endSize = 1.f;                 // multiplies the size at the end of life

    void Play();
    // Stops emitting; living particles carry on unless `clear`.
    void Stop(bool clear = false);
    void Clear() {
        births_.clear();
        looks_.clear();
        endsAt_.clear();
        first_ = 0;
    }
    // Emits `count` particles now.
    void Emit(int count);
    // Emits `count` particles now as if this system stood at `position` (world space, or this
    // system's own space when it is not in world space): one system can dust a whole crowd.
    void EmitAt(Vec3 position, int count);
    // Emitting, or particles still alive.
    bool IsPlaying() const { return playing_ || first_ < births_.size(); }
    bool IsEmitting() const { return playing_; }
    size_t ParticleCount() const;
    // The living particles as they are now, gathered when asked (tests, tools).
    const std::vector<Particle>& Particles() const;
    // Moves the effect on by `seconds` (Update does this each frame).
    void Simulate(float seconds);

    // Soft round particles, alpha blended; the material every new system starts with.
    static std::shared_ptr<Material> DefaultMaterial();

    void Awake() override;
    void Update() override;
    std::shared_ptr<const Mesh> MeshFor(const Camera& camera, Mat4& localToWorld) override;

private:
    // Up to `count` new particles from the emitter's centre, or from `at` when given.
    void Spawn(const Vec3* at, int count);

    // A particle as it was born, and how it looks (its turn follows from its age).
    struct Birth {
        Vec3 position;
        Vec3 velocity;
        double bornAt;  // on clock_
        float lifetime;
    };
    struct Look {
        Color color;
        float size;
        float rotation;  // degrees, at birth
        float spin;
    };
    // Where particle `i` is, and how fast it goes, now.
    void Motion(size_t i, Vec3& position, Vec3& velocity) const;
    Particle Gather(size_t i) const;
    bool Alive(size_t i) const { return endsAt_[i] > clock_; }
    int Kept() const { return int(births_.size() - first_); }  // alive, and dead behind the oldest alive
    // Drops every dead particle kept.
    void Compact();

    // One of each for every particle from first_ on, oldest first. A particle that dies before
    // an older one stays until the oldest alive is younger: finding the dead takes no search.
    std::vector<Birth> births_;
    std::vector<Look> looks_;
    std::vector<double> endsAt_;
    size_t first_ = 0;  // the oldest particle alive, or births_.size() when none is
    std::vector<std::pair<float, uint32_t>> order_;  // drawing's, kept for its room
    std::vector<Vec3> positions_;                    // drawing's, kept for its room
    double clock_ = 0.0;                             // seconds simulated
    mutable std::vector<Particle> gathered_;
    std::shared_ptr<Mesh> mesh_;
    float time_ = 0.f;
    float emitDebt_ = 0.f;
    size_t nextBurst_ = 0;
    bool playing_ = false;
};

}  // namespace engine
